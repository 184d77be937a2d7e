/*
 * Runs a list of actions taken from level text, started either by a tank's collider or by a
 * broadcast event. Both ways meet in _triggerByTank, which gets the tank that entered, or null for
 * an event, and hides the trigger body when the list is done. Awake must have read the actions and
 * registered the events first; OnDestroy takes the events back. The action list and the list of
 * object paths are parallel, so an index means the same action in both.
 */
#include "battle/flow/PVETrigger.h"

#include <utility>

#include "base/Errors.h"
#include "battle/flow/FSMCaster.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "net/Player.h"

namespace game {

// Bound once and kept, so that listen removes the same handler it added.
PVETrigger::PVETrigger() : fire_(Callback<>::bind(this, &PVETrigger::_trigger)) {}

void PVETrigger::describe(engine::TypeBuilder<PVETrigger>& t) {
    t.field("triggerInfos", &PVETrigger::triggerInfosText)
        .field("messageTrigger", &PVETrigger::messageTrigger)
        .field("triggerBody", &PVETrigger::triggerBody)
        .field("isDefaultShow", &PVETrigger::isDefaultShow)
        .field("triggerType", &PVETrigger::triggerType)
        .method("FSM_TRIGGER_SPAWN", &PVETrigger::FSM_TRIGGER_SPAWN)
        .method("msgOnTriggerEnter", &PVETrigger::msgOnTriggerEnter)
        .method("_trigger", &PVETrigger::_trigger);
}

std::string PVETrigger::name() const {
    return "trigger " + (gameObject() ? gameObject()->name() : std::string("?"));
}

// The flag makes a repeated call harmless, so handlers are not added twice. Each event has its own
// try block, so one refused name does not keep the rest from being registered.
void PVETrigger::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    for (const auto& event : messageTrigger) {
        try {
            if (on)
                Messenger::AddListener(event, fire_);
            else
                Messenger::RemoveListener(event, fire_);
        } catch (const GameError& e) {
            // A name another part uses with arguments cannot take this handler.
            engine::Debug::LogWarning(name() + ": event '" + event + "': " + e.what());
        }
    }
    on ? CFSM::FSMLevelMessages::add(messageTrigger) : CFSM::FSMLevelMessages::remove(messageTrigger);
}

// If the text is malformed both lists stay empty, but the events are still registered; firing then
// only hides the body.
void PVETrigger::Awake() {
    triggerInfos.clear();
    objectPaths_.clear();
    try {
        for (auto& entry : CFSM::fsmTriggersFromText(triggerInfosText, name())) {
            triggerInfos.push_back(std::move(entry.param));
            objectPaths_.push_back(std::move(entry.objectPath));
        }
    } catch (const MalformedInputError& e) {
        engine::Debug::LogWarning(name() + ": " + e.what() + "; it has no actions");
    }
    listen(true);
}

void PVETrigger::OnEnable() {
    // Only the first enabling may show the body, so a later one does not bring back an area that
    // has already fired.
    if (std::exchange(enabledOnce_, true)) return;
    if (isDefaultShow)
        if (engine::GameObject* body = triggerBody.get()) body->SetActive(true);
}

void PVETrigger::OnDestroy() {
    listen(false);
}

void PVETrigger::FSM_TRIGGER_SPAWN(std::string) {
    if (engine::GameObject* body = triggerBody.get()) body->SetActive(true);
}

void PVETrigger::msgOnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()) return;
    // The collider may sit on a child object of the tank, hence the search through its parents.
    auto* tank = other->gameObject()->GetComponentInParent<TankAvatar>();
    if (!tank) return;
    const Player* player = Player::current();
    // False also when there is no current player; TT_ONLY_PLAYER then accepts no tank and
    // TT_ONLY_AI accepts each one.
    const bool own = player && tank->entityId() == player->getPlayerEntityId();
    switch (static_cast<TriggerType>(triggerType)) {
        case TriggerType::TT_ONLY_PLAYER:
            if (!own) return;
            break;
        case TriggerType::TT_ONLY_AI:
            if (own) return;
            break;
        case TriggerType::TT_ALL:
            break;
        // The type is a plain number from level data; one outside the enum, such as 7, triggers
        // nothing.
        default:
            return;
    }
    _triggerByTank(tank);
}

void PVETrigger::_trigger() {
    _triggerByTank(nullptr);
}

// Looks the path up when the action runs and keeps the object in triggerInfos for the next run. An
// object not found is searched for again next time.
engine::GameObject* PVETrigger::receiverOf(std::size_t action) {
    if (action >= triggerInfos.size()) return nullptr;
    auto& param = triggerInfos[action];
    if (!param.triggerObj && action < objectPaths_.size() && !objectPaths_[action].empty())
        param.triggerObj = engine::Ref<engine::GameObject>(engine::GameObject::Find(objectPaths_[action]));
    return param.triggerObj.get();
}

void PVETrigger::_triggerByTank(TankAvatar* tank) {
    using CFSM::FSMTriggerType;
    // An action may destroy or change this trigger; the list runs as it stood.
    const auto actions = triggerInfos;
    // Turns false once this trigger is destroyed, which ends the loop before a member is touched
    // again.
    engine::Ref<PVETrigger> self(this);
    for (std::size_t i = 0; i < actions.size() && self; ++i) {
        const auto& action = actions[i];
        const bool named = action.triggerObj || (i < objectPaths_.size() && !objectPaths_[i].empty());
        if (named) {
            engine::GameObject* target = receiverOf(i);
            if (!target) {
                const std::string path = i < objectPaths_.size() ? objectPaths_[i] : std::string();
                engine::Debug::LogWarning(name() + ": the object '" + path + "' of action " +
                                          std::to_string(i + 1) + " is not in the level; skipped");
                continue;
            }
            target->SendMessage(CFSM::fsmTriggerName(action.fsmTriggerId), action.fsmTriggerParam);
        } else if (action.fsmTriggerId == FSMTriggerType::FSM_TRIGGER_MESSAGE) {
            if (!CFSM::FSMCaster::isAllowedMessage(action.fsmTriggerParam)) {
                engine::Debug::LogWarning(name() + ": message action '" + action.fsmTriggerParam +
                                          "' is no event level data may raise; dropped");
            } else if (action.fsmTriggerParam2.empty()) {
                // Without a second parameter the event goes out with no arguments, otherwise with
                // that one string, so listeners must have registered with the matching form.
                Messenger::Broadcast(action.fsmTriggerParam, false);
            } else {
                Messenger::Broadcast<std::string>(action.fsmTriggerParam, action.fsmTriggerParam2, false);
            }
        } else if (auto* unit = dynamic_cast<CFSM::ICFSM*>(tank)) {
            // Reached only with a tank that implements ICFSM; when an event fired the trigger the
            // tank is null, the cast gives null and the action is passed over.
            unit->FSMTrigger(action.fsmTriggerId, action.fsmTriggerParam);
        }
    }
    if (!self) return;
    // The area stays hidden until FSM_TRIGGER_SPAWN shows it, but the event handlers remain
    // registered, so a broadcast can still run the actions.
    if (engine::GameObject* body = triggerBody.get()) body->SetActive(false);
}

}  // namespace game
