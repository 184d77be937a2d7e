#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Entity;

// The registry of the battle's entities: hands out ids to entities that have none of their own,
// answers look-ups by id, and keeps which entities some camera sees and where destroyed ones were.
// One instance at a time; it refers to the entities, their scene objects own them.
class EntityManager : public engine::Component {
public:
    EntityManager();
    ~EntityManager() override;

    static EntityManager* instance() { return instance_; }

    // Writes the next free id (-1, -2, ... skipping ids a live entity holds) and registers the entity.
    void pushEntity(std::int64_t& entityId, Entity& entity);
    // Unregisters this entity and records where it was; nothing when it is not registered.
    void popEntity(Entity& entity);
    Entity* getEntity(std::int64_t id);
    // Unregisters the entity of that id and destroys its scene object; false when there is none.
    bool destroyEntity(std::int64_t id);
    // The registered ids in order, rebuilt at most once a frame.
    std::vector<std::int64_t> getAllEntities();
    // Destroys every registered entity's object and restarts the ids.
    void release();

    // A copy of the template under `parent`, placed at the parent's origin.
    engine::GameObject* createEntity(const engine::GameObject& original, engine::Transform* parent);
    // Adds an entity of that type to `dummy` (a new object when null) and calls back at the end of the
    // frame in which the entity entered the world. An unknown type or one that is no entity is logged and
    // never calls back.
    void createEntitySync(engine::GameObject* dummy, const engine::TypeInfo& type,
                          Callback<Entity*> callback);
    void createEntitySync(engine::GameObject* dummy, std::string_view typeName, Callback<Entity*> callback);
    template <class T>
    void createEntitySync(engine::GameObject* dummy, Callback<Entity*> callback) {
        createEntitySync(dummy, engine::TypeRegistry::global().of<T>(), std::move(callback));
    }

    static void PushVisibleEntity(std::int64_t id);
    static void PopVisibleEntity(std::int64_t id);
    static std::vector<std::int64_t> VisibleEntities() { return visibleEntitys_; }
    static bool isVisible(std::int64_t id);

    const std::vector<engine::Ref<Entity>>& entities() const { return entities_; }
    const std::map<std::int64_t, glm::vec3>& DestroyEntityPosMap() const { return destroyEntityPosMap_; }

    void Awake() override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<EntityManager>& t) {
        t.method("release", &EntityManager::release);
    }

private:
    engine::Routine enterWorld(engine::Ref<Entity> entity, Callback<Entity*> callback);
    bool idTaken(std::int64_t id) const;

    static inline EntityManager* instance_ = nullptr;
    static inline std::vector<std::int64_t> visibleEntitys_;

    std::int64_t s_identify_id = 0;
    std::vector<std::int64_t> allEntities;
    std::vector<engine::Ref<Entity>> entities_;
    std::map<std::int64_t, glm::vec3> destroyEntityPosMap_;
    std::int64_t allEntitiesUpdate = -1;
};

}  // namespace game
