#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// The listeners of a tween value: created on the first listener and shared by every copy of the value,
// so the copy a runner animates reports to the caller's listeners.
template <class V>
class TweenListeners {
public:
    using Listener = std::function<void(V value, float percentage)>;

    void add(Listener listener) {
        if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
        listeners_->push_back(std::move(listener));
    }
    void clear() {
        if (listeners_) listeners_->clear();
    }
    bool exists() const { return listeners_ != nullptr; }
    void invoke(const V& value, float percentage) const {
        if (!listeners_) return;
        auto copy = *listeners_;  // a listener may add another
        for (auto& l : copy) l(value, percentage);
    }

private:
    std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace game
