#pragma once
#include "core/GameEvents.h"
#include "core/Messenger.h"

namespace game {

// Adds the handler to the game event when `on`, else removes it: the components that subscribe a list
// of handlers and later unsubscribe the same list do both with one walk over it.
template <class... T>
void listenGameEvent(bool on, GameEvents event, const Callback<T...>& handler) {
    Messenger::SetListener(on, gameEventKey(event), handler);
}

}  // namespace game
