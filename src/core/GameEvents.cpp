/*
 * Expands the event list into a table of names indexed by enum value, so an event's messenger key
 * is its own spelling in the list.
 */
#include "core/GameEvents.h"

#include <array>

namespace game {
namespace {

constexpr std::array<std::string_view, GameEventsCount> kNames = {
#define GAME_EVENT_NAME(name) #name,
    GAME_EVENTS_LIST(GAME_EVENT_NAME)
#undef GAME_EVENT_NAME
};

}  // namespace

std::string_view gameEventName(GameEvents event) {
    const auto index = static_cast<std::size_t>(event);
    // A value outside the table gives an empty name.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::string gameEventKey(GameEvents event) {
    return std::string(gameEventName(event));
}

}  // namespace game
