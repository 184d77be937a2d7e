/*
 * Keeps the entities in registration order as engine::Ref entries, which can turn null, so the
 * walks here test or prune them. An entity joins through pushEntity when it wakes and leaves
 * through popEntity, destroyEntity or release. createEntitySync adds an entity component to an
 * object and hands over to a coroutine that waits for the entity to enter the world. The visible
 * ids are a separate static list, usable without an instance.
 */
#include "battle/tanks/entity/EntityManager.h"

#include <algorithm>
#include <string>

#include "battle/tanks/entity/Entity.h"
#include "core/Logger.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

void EntityManager::Awake() {
    // A second manager destroys its own object and leaves instance_ alone; the test in OnDestroy
    // then keeps its end from clearing the first one's pointer.
    if (instance_ && instance_ != this) {
        Logger::Log("Entity Manager have exist.", "red");
        engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = this;
}

void EntityManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

bool EntityManager::idTaken(std::int64_t id) const {
    return std::any_of(entities_.begin(), entities_.end(),
                       [id](const engine::Ref<Entity>& e) { return e && e->entityId() == id; });
}

void EntityManager::pushEntity(std::int64_t& entityId, Entity& entity) {
    // Buildings and bosses take their negative room ids, so a counted id may already be in use.
    do {
        // Counting before the test makes the first id -1; with -1 and -2 held by live entities the
        // loop ends at -3. The counter does not go back when an entity leaves, only in release.
        --s_identify_id;
    } while (idTaken(s_identify_id));
    entityId = s_identify_id;
    entities_.emplace_back(&entity);
}

void EntityManager::popEntity(Entity& entity) {
    // The entry is matched as this very entity: after a release a new entity may already hold the id
    // of one whose destruction is still due.
    for (auto i = entities_.size(); i-- > 0;) {
        Entity* entry = entities_[i].get();
        // Walking from the back lets dead entries be erased without shifting the ones still to
        // visit.
        if (!entry) {
            entities_.erase(entities_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry != &entity) continue;
        // Stored under the id before the entry goes; a later entity with the same id overwrites
        // it.
        destroyEntityPosMap_[entry->entityId()] = entry->lastPosition();
        entities_.erase(entities_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

Entity* EntityManager::getEntity(std::int64_t id) {
    for (auto i = entities_.size(); i-- > 0;) {
        Entity* entry = entities_[i].get();
        if (!entry) {
            entities_.erase(entities_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry->entityId() == id) return entry;
    }
    return nullptr;
}

bool EntityManager::destroyEntity(std::int64_t id) {
    for (auto it = entities_.begin(); it != entities_.end(); ++it) {
        Entity* entry = it->get();
        if (!entry || entry->entityId() != id) continue;
        // Erased first, so the popEntity call from the entity's OnDestroy finds no entry for it.
        // The iterator is not used after this.
        entities_.erase(it);
        engine::Object::Destroy(entry->gameObject());
        return true;
    }
    return false;
}

std::vector<std::int64_t> EntityManager::getAllEntities() {
    const std::int64_t frame = engine::Engine::current().clock().frameCount();
    // An entity registered after the first call of a frame shows up in the next frame's list.
    if (frame != allEntitiesUpdate) {
        allEntitiesUpdate = frame;
        std::erase_if(entities_, [](const engine::Ref<Entity>& e) { return !e; });
        allEntities.clear();
        for (const auto& e : entities_) allEntities.push_back(e->entityId());
    }
    return allEntities;
}

void EntityManager::release() {
    Logger::Log("EntityManager::release --> " + std::to_string(entities_.size()), "white");
    visibleEntitys_.clear();
    // Ids restart at -1 while the old objects may still await destruction, which is why popEntity
    // compares addresses instead of ids.
    s_identify_id = 0;
    // Destroying an entity unregisters it; the walk goes over a copy.
    const auto registered = std::move(entities_);
    entities_.clear();
    allEntities.clear();
    for (const auto& e : registered) {
        if (!e) continue;
        Logger::Log(e->gameObject()->name(), "white");
        engine::Object::Destroy(e->gameObject());
    }
}

engine::GameObject* EntityManager::createEntity(const engine::GameObject& original,
                                                engine::Transform* parent) {
    auto* copy = engine::Object::Instantiate(original, parent);
    copy->transform()->setLocalPosition(glm::vec3(0.0f));
    copy->transform()->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return copy;
}

void EntityManager::createEntitySync(engine::GameObject* dummy, std::string_view typeName,
                                     Callback<Entity*> callback) {
    const auto* type = engine::TypeRegistry::global().find(typeName);
    if (!type) {
        Logger::LogError("createEntitySync: no component type " + std::string(typeName), "red");
        return;
    }
    createEntitySync(dummy, *type, std::move(callback));
}

void EntityManager::createEntitySync(engine::GameObject* dummy, const engine::TypeInfo& type,
                                     Callback<Entity*> callback) {
    if (!dummy) dummy = engine::GameObject::Create();
    auto* entity = dynamic_cast<Entity*>(dummy->AddComponent(type));
    if (!entity) {
        Logger::LogError("createEntitySync: " + type.name + " is no entity", "red");
        return;
    }
    StartCoroutine(enterWorld(entity, std::move(callback)));
}

// Holding the entity as a Ref ends the wait, without a callback, if the entity is gone before it
// enters the world.
engine::Routine EntityManager::enterWorld(engine::Ref<Entity> entity, Callback<Entity*> callback) {
    // Never in the call that made the entity: at the end of the frame it entered the world in.
    co_await engine::WaitForEndOfFrame{};
    while (entity && !entity->isEnterWorld()) co_await engine::WaitForEndOfFrame{};
    if (entity && callback) callback(entity.get());
}

void EntityManager::PushVisibleEntity(std::int64_t id) {
    if (!isVisible(id)) visibleEntitys_.push_back(id);
}

void EntityManager::PopVisibleEntity(std::int64_t id) {
    std::erase(visibleEntitys_, id);
}

bool EntityManager::isVisible(std::int64_t id) {
    return std::find(visibleEntitys_.begin(), visibleEntitys_.end(), id) != visibleEntitys_.end();
}

}  // namespace game
