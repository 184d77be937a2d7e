#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

// Goes up whenever any transform's change count does (Transform::changeCount): while it stands still,
// no transform has moved since it was read, and a reader can skip looking at each one.
extern std::atomic<std::uint64_t> g_transformMoves;

inline std::uint64_t transformMoves() {
    return g_transformMoves.load(std::memory_order_relaxed);
}

}  // namespace engine
