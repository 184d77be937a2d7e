/*
 * Runs an entity's life cycle and keeps the table of models it wears, keyed by part id. Waking
 * registers the entity, calls the subclass hook and seeds the table; starting enters the world;
 * destruction unregisters before leaving it. Setting a model only edits the table: acting on it is
 * left to the virtual chrUpdatePaperdoll.
 */
#include "battle/tanks/entity/Entity.h"

#include <fmt/format.h>

#include "battle/tanks/entity/EntityManager.h"
#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "engine/Transform.h"
#include "resources/PaperdollCaster.h"

namespace game {

using PaperdollSpace::ModelInfo;

Entity::Entity() = default;
Entity::~Entity() = default;

void Entity::describe(engine::TypeBuilder<Entity>& t) {
    t.field("id", &Entity::masterId)
        .field("isDead", &Entity::isDead)
        .method("chrCleanModel", &Entity::chrCleanModel)
        .method("chrUpdatePaperdoll", &Entity::chrUpdatePaperdoll)
        .method("chrOnBecameVisible", &Entity::chrOnBecameVisible)
        .method("chrOnBecameInvisible", &Entity::chrOnBecameInvisible);
}

void Entity::chmOnAwake() {
    mTrans = transform();
    curPaperdollObj = gameObject();
    // pushEntity writes entityId_ through the reference, so entInitNetDefine already sees the id;
    // without a registry it stays as it was.
    if (auto* registry = EntityManager::instance()) registry->pushEntity(entityId_, *this);
    entInitNetDefine();
    paperdollHandle = std::make_unique<PaperdollSpace::PaperdollCaster>(gameObject());
    const auto& partIds = ClientConfig::ITM_TYPE_TO_PD_PART_ID();
    // Only kinds that map to a part get a slot, and it starts null, so chrGetModels can return
    // null entries.
    for (const auto& kind : ClientConfig::ITM_TYPE_EQUIPS())
        if (auto part = partIds.find(kind); part != partIds.end()) padPaths[part->second] = nullptr;
}

void Entity::chmOnStart() {
    chrOnEnterWorld();
}

void Entity::chmOnDestroy() {
    if (auto* registry = EntityManager::instance()) registry->popEntity(*this);
    chrOnLeaveWorld();
}

glm::vec3 Entity::lastPosition() const {
    return mTrans ? mTrans->position() : mLastPosition_;
}

bool Entity::chrSetModel(int partId, const std::string& modelPath, bool isUpdate) {
    auto model = modelPath.empty() ? nullptr : std::make_shared<ModelInfo>(modelPath, "", 0);
    return chrSetModel(partId, std::move(model), isUpdate);
}

bool Entity::chrSetModel(int partId, std::shared_ptr<ModelInfo> model, bool isUpdate) {
    Logger::Log(fmt::format("chrSetModel partId = {0}, isUpdate = {1}", partId, isUpdate ? "True" : "False"),
                "white");
    // A null model empties the slot but keeps its key; a part not yet in the table gains one.
    padPaths[partId] = std::move(model);
    if (isUpdate) chrUpdatePaperdoll();
    return true;
}

std::string Entity::chrGetModelPath(int partId) const {
    const auto model = chrGetModel(partId);
    return model ? model->modelPath : std::string();
}

std::shared_ptr<ModelInfo> Entity::chrGetModel(int partId) const {
    // find, unlike operator[], adds no slot for an unknown part.
    const auto found = padPaths.find(partId);
    return found == padPaths.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<ModelInfo>> Entity::chrGetModels() const {
    std::vector<std::shared_ptr<ModelInfo>> models;
    models.reserve(padPaths.size());
    for (const auto& [part, model] : padPaths) models.push_back(model);
    return models;
}

void Entity::chrCleanModel() {
    // Drops the keys as well, and does not call chrUpdatePaperdoll.
    padPaths.clear();
}

}  // namespace game
