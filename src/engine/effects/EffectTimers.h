#pragma once
#include <functional>
#include <map>

#include "engine/Engine.h"

namespace engine {

// The effects' shared repeating timers on the game clock: each calls back when its period has passed,
// at most once a frame, before Update. Handles count from 1; removing an unknown handle changes nothing.
class EffectTimers : public Facility {
public:
    explicit EffectTimers(Engine& engine);
    ~EffectTimers() override;
    static EffectTimers& current() { return Engine::current().facility<EffectTimers>(); }

    // A period not above 0 fires once a frame.
    int AddTimer(float period, std::function<void()> callback);
    void RemoveTimer(int handle);

private:
    struct Timer {
        double period;
        double due;
        std::function<void()> callback;
    };
    void tick();

    Engine& engine_;
    Engine::SystemId system_ = 0;
    std::map<int, Timer> timers_;
    int nextHandle_ = 1;
};

}  // namespace engine
