/*
 * Pins the numbering of the event enum through its name lookup: sampled values must give their
 * names, and the whole range must give distinct, non-empty ones.
 */
#include "core/GameEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

TEST(GameEvents, NamesFollowTheValueOrder) {
    const std::pair<int, std::string_view> samples[] = {
        {0, "EVT_GLOBAL_GAME_START"},
        {12, "EVT_GP_RELEASE"},
        {108, "EVT_BATTLE_KILL"},
        {171, "EVT_UI_MESSAGE_POP"},
        {248, "EVT_FRIEND_LIST"},
        {309, "EVT_TIME_NOTICE_SYSTEM_TIME_OVER"},
        {339, "EVT_MOD_CAPTURE_CURAREA_UPDATE"},
        {340, "EVT_MOD_CAPTURE_AREA_UPDATE"},
    };
    for (const auto& [value, name] : samples) EXPECT_EQ(gameEventName(static_cast<GameEvents>(value)), name);
    EXPECT_EQ(gameEventKey(GameEvents::EVT_BATTLE_BORN), "EVT_BATTLE_BORN");

    // A set drops repeats, so two values sharing a name would leave fewer than 341; an empty name
    // would still count as an entry and needs its own check.
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < GameEventsCount; ++i) names.insert(gameEventName(static_cast<GameEvents>(i)));
    EXPECT_EQ(names.size(), 341u);
    EXPECT_FALSE(names.contains(""));
}

}  // namespace
}  // namespace game
