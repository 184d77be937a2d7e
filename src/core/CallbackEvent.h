#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/EventBinding.h"

namespace game {

// An event without arguments, bound in scene data or by code.
using CallBackEvent = engine::EventBinding;

// An event raised with a text and a notice callback (the refresh of a pooled pane). Scene data binds
// calls of at most one argument, so its listeners are added by code.
class CallBackEvent_S_Mb {
public:
    using Listener = Callback<std::string, Callback<bool>>;

    void Invoke(const std::string& parameter, const Callback<bool>& notice) const {
        const auto listeners = listeners_;  // a listener may change the list
        for (const auto& listener : listeners) listener(parameter, notice);
    }
    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveListener(const Listener& listener) {
        auto it = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace game
