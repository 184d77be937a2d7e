#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/tanks/entity/IEntity.h"
#include "data/DataAnimation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "resources/ModelInfo.h"

namespace engine {
class Transform;
}

namespace game {

namespace PaperdollSpace {
class PaperdollCaster;
}

// A battle object: registers with the entity registry for its id, owns a model-part loader and the
// table of the models it wears. The registry only refers to it; its scene object owns it.
class Entity : public engine::Component, public IEntity {
public:
    Entity();
    ~Entity() override;

    std::int64_t entityId() const { return entityId_; }
    bool isEnterWorld() const { return isEnterWorld_; }
    const std::string& id() const { return masterId; }
    void setId(std::string value) { masterId = std::move(value); }

    // The life-cycle steps the engine callbacks run; subclasses that override a callback call its base.
    void chmOnAwake();
    void chmOnStart();
    void chmOnDestroy();
    void chmOnUpdate() {}
    engine::GameObject* chmGetPaperdollActiveObj() const { return curPaperdollObj.get(); }
    PaperdollSpace::PaperdollCaster* chmGetPaperdollHandle() const { return paperdollHandle.get(); }
    bool isHideModel() const { return isHide; }

    bool chrSetModel(int partId, const std::string& modelPath, bool isUpdate);
    bool chrSetModel(int partId, std::shared_ptr<PaperdollSpace::ModelInfo> model, bool isUpdate);
    std::string chrGetModelPath(int partId) const;
    std::shared_ptr<PaperdollSpace::ModelInfo> chrGetModel(int partId) const;
    std::vector<std::shared_ptr<PaperdollSpace::ModelInfo>> chrGetModels() const;
    void chrCleanModel();

    virtual engine::Transform* getTransform() const { return mTrans; }
    virtual glm::vec3 getHpPoint() const { return lastPosition(); }
    // The world position while the entity has its transform, else the last one stored.
    virtual glm::vec3 lastPosition() const;
    virtual void setLastPosition(const glm::vec3& position) { mLastPosition_ = position; }
    virtual std::string chrGetType() const { return {}; }
    void chrOnEnterWorld() override { isEnterWorld_ = true; }
    void chrOnLeaveWorld() override { isEnterWorld_ = false; }
    void avtActionHandleSet(engine::Animator*) override {}
    std::optional<std::vector<std::string>> chrGetModelPaths() override { return std::nullopt; }
    // Subclasses make their network definition here.
    virtual void entInitNetDefine() {}
    virtual void chrUpdatePaperdoll() {}
    virtual void chrOnBecameVisible() {}
    virtual void chrOnBecameInvisible() {}
    void avtSyncMovement(const std::any&, bool) override {}

    void Awake() override { chmOnAwake(); }
    void Start() override { chmOnStart(); }
    void OnDestroy() override { chmOnDestroy(); }

    static void describe(engine::TypeBuilder<Entity>& t);

    std::string masterId;
    AnimState defaultAnimState = AnimState::IDLE;
    bool isDead = false;
    bool isHide = false;

protected:
    friend class EntityManager;  // writes the id it hands out

    std::int64_t entityId_ = 0;
    bool isEnterWorld_ = false;
    engine::Transform* mTrans = nullptr;
    std::unique_ptr<PaperdollSpace::PaperdollCaster> paperdollHandle;
    engine::Ref<engine::GameObject> curPaperdollObj;
    std::map<int, std::shared_ptr<PaperdollSpace::ModelInfo>> padPaths;
    glm::vec3 mLastPosition_{0.0f};
};

}  // namespace game
