/*
 * Listens for finished tutorial steps from Awake to OnDestroy and, when the key matches its own,
 * broadcasts the key of the following step.
 */
#include "battle/flow/TutorialEventTrigger.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"

namespace game {

TutorialEventTrigger::TutorialEventTrigger()
    : finished_(Callback<std::string>::bind(this, &TutorialEventTrigger::msgReceiveTriggerFinished)) {}

void TutorialEventTrigger::Awake() {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGERFINISHED), finished_);
    listening_ = true;
}

void TutorialEventTrigger::OnDestroy() {
    // Removes the listener only if Awake added it.
    if (listening_)
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGERFINISHED), finished_);
    listening_ = false;
}

void TutorialEventTrigger::msgReceiveTriggerFinished(std::string key) {
    // The event reaches each listening marker, so the exact key match selects those that react.
    if (key == receiveTriggerKey) onFinished();
}

void TutorialEventTrigger::onFinished() {
    if (!finishedTriggerKey.empty())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_EVENTTRIGGER), finishedTriggerKey, false);
}

}  // namespace game
