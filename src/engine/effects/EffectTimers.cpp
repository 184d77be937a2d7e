#include "engine/effects/EffectTimers.h"

#include <vector>

namespace engine {

EffectTimers::EffectTimers(Engine& engine) : engine_(engine) {
    system_ = engine.addSystem(FramePhase::PreUpdate, [this] { tick(); });
}

EffectTimers::~EffectTimers() {
    engine_.removeSystem(system_);
}

int EffectTimers::AddTimer(float period, std::function<void()> callback) {
    const int handle = nextHandle_++;
    timers_[handle] = Timer{period, engine_.clock().time() + period, std::move(callback)};
    return handle;
}

void EffectTimers::RemoveTimer(int handle) {
    timers_.erase(handle);
}

void EffectTimers::tick() {
    const double now = engine_.clock().time();
    // A callback may add or remove timers: walk the handles that were due when the tick began.
    std::vector<int> due;
    for (const auto& [handle, timer] : timers_)
        if (timer.due <= now) due.push_back(handle);
    for (const int handle : due) {
        auto it = timers_.find(handle);
        if (it == timers_.end()) continue;
        Timer& timer = it->second;
        timer.due = timer.period > 0 ? timer.due + timer.period : now;
        if (timer.period > 0 && timer.due <= now) timer.due = now + timer.period;  // a long frame fires once
        auto callback = timer.callback;
        if (callback) callback();
    }
}

}  // namespace engine
