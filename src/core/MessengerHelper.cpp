/*
 * Keeps its object across level loads and clears the bus's non-permanent keys when disabled.
 */
#include "core/MessengerHelper.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"

namespace game {

void MessengerHelper::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void MessengerHelper::OnDisable() {
    Messenger::Cleanup();
}

}  // namespace game
