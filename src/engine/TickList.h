#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// The callbacks the engine runs from a list per callback; a component joins the list of each one its
// type overrides, so the frame loop never visits components that would do nothing.
enum class TickList : std::uint8_t { FixedUpdate, Update, LateUpdate, ApplicationPause, ApplicationQuit };
inline constexpr std::size_t kTickListCount = 5;
inline constexpr std::uint8_t kAllTickLists = (1u << kTickListCount) - 1;

constexpr std::uint8_t tickListBit(TickList list) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(list));
}

}  // namespace engine
