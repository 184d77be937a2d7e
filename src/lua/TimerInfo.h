#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace game {

// A script timer's bookkeeping: the ticks run, whether it is paused or due for removal, and the object
// and class it was started for.
struct TimerInfo {
    TimerInfo(std::string className, engine::Object* target)
        : target(target), className(std::move(className)) {}

    std::int64_t tick = 0;
    bool stop = false;
    bool delete_ = false;  // "delete", a reserved word here
    engine::Ref<engine::Object> target;
    std::string className;
};

}  // namespace game
