#pragma once
#include <string_view>

#include "core/Callback.h"
#include "core/Messenger.h"

namespace game {

// Adds or removes a member function of `target` as a listener of the event: the pair a component
// runs when it is created and destroyed.
template <class... T, class C, class M>
void listenMember(bool add, std::string_view eventType, C* target, M method) {
    const auto handler = Callback<T...>::bind(target, method);
    if (add)
        Messenger::AddListener(eventType, handler);
    else
        Messenger::RemoveListener(eventType, handler);
}

}  // namespace game
