#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// The icons of the ranking screens, shared by the panel's own strip and its rows.
namespace rank_icons {

// A legion emblem is the sprite its photo key names ("0" shows "1"); a flag is a two-letter country
// code. A key that is no plain asset name, and an emblem the asset folder does not hold, shows the
// default ("1", or the unknown flag). The image is enabled once its sprite is set.
void loadRankIcon(const engine::Ref<engine::ui::Image>& image, bool legion,
                  const std::optional<std::string>& code);
// The emblem name a photo key shows: the key itself, "1" for "0" and for a key that is no plain asset
// name.
std::string legionIconName(const std::optional<std::string>& photo);

// The VIP badge for a level of 1 or more; hidden otherwise.
void showVip(const engine::Ref<engine::ui::Image>& image, std::int32_t vip);

// The icon and text of a reward: each line of the reward (of type `onlyType` when one is given) is
// described in turn and the last one wins; an empty description when no line matches.
struct RewardLook {
    std::string bundle = "icon_item";
    std::optional<std::string> icon, des;
};
RewardLook rewardLook(const std::string& rewardId, const std::optional<std::string>& onlyType);

// The base reward id of a place: the legion table for the legion rankings, else the player table.
std::string placeReward(const std::string& type, std::int32_t place);

// The reward of `rewardId` as a count (its description less the leading "x") in `count` and its icon in
// `icon`; false, and nothing shown, when the reward has no matching line.
bool showRewardCount(const engine::Ref<engine::ui::Text>& count, const engine::Ref<engine::ui::Image>& icon,
                     const std::string& rewardId, const std::optional<std::string>& onlyType);

// The term score's band icon: the challenger icon `challenger` at the top band's minimum with a call
// level of 1 or more, else the icon of the band the score falls in (empty when none).
std::string scoreIcon(std::int32_t score, std::int32_t calllv, const std::string& challenger);

}  // namespace rank_icons
}  // namespace game
