#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "net/PlayerModules.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {
namespace protocol {
class Equip;
class Legion;
class User;
}  // namespace protocol

// What the own profile and the visit screen fill alike from a player's record.
namespace profile_fill {

inline constexpr float kDimmedAlpha = 127.0f / 255.0f;

// A player's text on a label that never reads it as markup.
void setPlain(const engine::Ref<engine::ui::Text>& label, const std::string& text);

// The owned tank parts a profile counts: permanent chassis and turrets. Two parts make a tank; the
// attack total adds up every counted part.
struct TankTally {
    std::vector<std::shared_ptr<protocol::Equip>> parts;
    std::int32_t tanks = 0;
    std::int64_t attack = 0;
};
TankTally tallyTanks(const Records<protocol::Equip>& equips);

// The kill/death value as the profile shows it: one decimal, thousands grouped.
std::string kdText(double value);

// The battle statistics block.
struct StatLabels {
    engine::Ref<engine::ui::Text> total, kill, assists, helpkill, ace, fire;
};
void fillStats(const StatLabels& labels, const protocol::User& user);

// The season rank: the step icon and name of the current band (the challenger's when `calllv` is set)
// and the icon of the best band (the best challenger's when `maxcalllv` is set).
void fillRank(const engine::Ref<engine::ui::Image>& rankImg, const engine::Ref<engine::ui::Text>& rankName,
              const engine::Ref<engine::ui::Image>& bestImg, const protocol::User& user);

// The military rank's icon and name for the military points.
void fillMilitary(const engine::Ref<engine::ui::Image>& icon, const engine::Ref<engine::ui::Text>& name,
                  std::int64_t points);

// The legion's emblem and name, or the default picture and "no legion".
void fillLegion(const engine::Ref<engine::ui::Image>& icon, const std::string& defaultSprite,
                const engine::Ref<engine::ui::Text>& name, const std::shared_ptr<protocol::Legion>& legion);

// Full colour while the cup runs (now below its end, in server seconds), dimmed once it is over.
void showCup(const engine::Ref<engine::ui::Image>& icon, bool running);

// The sign cut to the longest start that weighs no more than `limit` (a three-byte character weighs 2).
std::string cutSign(const std::string& text, std::int32_t limit);

// The server clock in milliseconds, 0 without a player.
std::int64_t serverNowMs();

}  // namespace profile_fill
}  // namespace game
