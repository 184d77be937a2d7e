#pragma once
#include <string>
#include <vector>

#include "battle/flow/ICFSM.h"
#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class TankAvatar;

// An area of the level that runs its actions when a tank of the right kind enters it or when one of its
// events is broadcast: messages to other scene objects (spawn points, triggers, computer tanks), event
// broadcasts, or state-machine triggers for the computer tank that entered.
class PVETrigger : public engine::Component {
public:
    enum class TriggerType { TT_ONLY_PLAYER = 0, TT_ONLY_AI = 1, TT_ALL = 2 };

    // Level fields. The actions are level text: a JSON list of {"trigger", "param", "param2", "object"}.
    std::string triggerInfosText;
    std::vector<std::string> messageTrigger;
    engine::Ref<engine::GameObject> triggerBody;
    bool isDefaultShow = true;
    int triggerType = static_cast<int>(TriggerType::TT_ALL);

    // The actions, in order, as read from the level text when the trigger is created.
    std::vector<CFSM::FSMTriggerParam> triggerInfos;

    PVETrigger();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Another trigger's spawn action: the area shows again.
    void FSM_TRIGGER_SPAWN(std::string param);
    // A child's trigger collider reports a collider entering it.
    void msgOnTriggerEnter(engine::Collider* other);
    void _trigger();
    void _triggerByTank(TankAvatar* tank);

    static void describe(engine::TypeBuilder<PVETrigger>& t);

private:
    void listen(bool on);
    engine::GameObject* receiverOf(std::size_t action);
    std::string name() const;

    std::vector<std::string> objectPaths_;
    Callback<> fire_;
    bool listening_ = false;
    bool enabledOnce_ = false;
};

}  // namespace game
