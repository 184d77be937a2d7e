#pragma once
#include <cstdint>

namespace game {

// Whole seconds from the server time `nowMs` (milliseconds) to the end time `endSeconds` (server
// seconds), a started second counting as a whole one: 95.4 s left is 96, 0.4 s is 1. The countdown text
// and the speed-up price both read this one value.
constexpr std::int32_t secondsLeftCeil(std::int64_t endSeconds, std::int64_t nowMs) {
    const std::int64_t ms = endSeconds * 1000 - nowMs;
    if (ms <= 0) return static_cast<std::int32_t>(ms / 1000);
    return static_cast<std::int32_t>((ms + 999) / 1000);
}

}  // namespace game
