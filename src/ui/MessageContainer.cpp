/*
 * Subscribes to the toast event in Start, instantiates the template under its own transform for
 * each message, and unsubscribes in OnDestroy.
 */
#include "ui/MessageContainer.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/MessagePop.h"

namespace game {

void MessageContainer::Start() {
    // Kept in a member so that OnDestroy removes the same callback that was added.
    listener_ = Callback<std::string>::bind(this, &MessageContainer::msgPush);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), listener_);
    listening_ = true;
}

void MessageContainer::OnDestroy() {
    // Still false if Start never ran, and then there is nothing to remove.
    if (!listening_) return;
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), listener_);
    listening_ = false;
}

void MessageContainer::msgPush(const std::string& text) {
    if (!msgPrefabObj) {
        engine::Debug::LogError("MessageContainer without a toast template: " + gameObject()->name());
        return;
    }
    engine::GameObject* toast = engine::Object::Instantiate(*msgPrefabObj, transform());
    // Makes the copy visible even when the template is kept inactive.
    toast->SetActive(true);
    if (auto* pop = toast->GetComponent<MessagePop>())
        pop->show(text);
    else
        engine::Debug::LogError("toast template without MessagePop: " + msgPrefabObj->name());
}

}  // namespace game
