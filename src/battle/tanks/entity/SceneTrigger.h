#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class TankAvatar;

// A pick-up the room placed on the battlefield. It shows itself, may carry a minimap marker and, when a
// tank that this client drives enters it, hides at once and asks the room to give it to that tank. It
// is never shown again, whatever the room answers; the room's removal hides it on every client.
class SceneTrigger : public ObjectCache {
public:
    // The next locally made marker or trigger id; they count down from -90000.
    static inline std::int64_t sLocalSceneTrigger = -90000;

    std::string triggerId_;
    std::string _itemno;
    bool isHide_ = false;
    std::int64_t curTriggerId = 0;  // the minimap marker; 0 = none
    engine::Ref<engine::Animator> aniamtor;
    engine::Ref<engine::Collider> mCollider;

    SceneTrigger();

    void triggerInit(bool attachToMinimap, const std::string& triggerId, const std::string& itemno);
    static std::int64_t getNewTriggerId();
    // Contacts of the trigger volume, relayed from its child object.
    void msgOnTriggerEnter(engine::Collider* other);
    void msgOnTriggerStay(engine::Collider* other);
    // Whether the tank may take this pick-up: a live tank this client drives, and no second
    // temporary weapon.
    bool isValidTrigger(const TankAvatar* tank) const;
    // Hides the pick-up, at most once.
    void impHide();
    void hideAnimationFinished();
    void showAnimationFinished() {}
    void onTest(int i);

    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void OnDestroy() override;

    static void describe(engine::TypeBuilder<SceneTrigger>& t);

private:
    void listen(bool on);
    void msgTriggerRemove(std::string triggerId);
    void msgBattleOver(std::int64_t mvpId);

    bool listening_ = false;
    Callback<std::string> triggerRemove_;
    Callback<std::int64_t> battleOver_;
};

}  // namespace game
