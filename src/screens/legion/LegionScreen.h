#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class InputField;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

class LegionCaster;

// What the legion screens share: the legion service, the texts of jobs and join policies, the weighted
// text limits and the icons and flags of legions and members.
namespace legion_screen {

// The legion service of the logged-in player, or null.
LegionCaster* legions();
// A whole-number setting of the game data; 0 when the key is missing or not a number.
std::int64_t configNumber(std::string_view key);
// The player's coins (0 without a logged-in player).
std::int64_t coins();

// The localised label of a job, empty for an unknown job (logged once).
std::string jobLabel(std::int32_t job);
// The localised label of a join policy, empty for an unknown one.
std::string joinLabel(std::int32_t policy);

// The place a list cell shows: the number after the "&" of its name ("item&4" is place 4), or -1.
int cellIndex(const std::string& cellName);

// The text cut where its weight (2 for a three-byte character, 1 for any other) first lies within one
// of `limit`, unless that is at its first or last character; a lighter text stays whole.
std::string textlimit(const std::string& text, std::int64_t limit);
// The text cut before the character that would take its weight above `limit` (never before the first).
std::string cutToWeight(const std::string& text, std::int64_t limit);
// The weight of a whole text.
std::int64_t textWeight(const std::string& text);

// The part of a level's cost that `active` reaches, 0 to 1; an empty bar for a level without a cost.
float levelProgress(std::int64_t active, std::int64_t cost);

// A legion's icon name as the bundle holds it: "0" and anything that is not a plain name read as "1".
std::string iconName(const std::string& photo);
// Loads a legion icon from "icon_legion" into the image; a missing icon shows "1" (logged once).
void loadLegionIcon(const engine::Ref<engine::ui::Image>& image, const std::string& photo);
// Loads a country's flag into the image, hidden until it arrives; an unknown code shows the default flag.
void loadCountryFlag(const engine::Ref<engine::ui::Image>& image, const std::string& country);
// Loads the sprite `name` of `bundle` into the image, hidden until it arrives and left hidden when
// the bundle has no such sprite (logged once).
void loadSprite(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
                const std::string& name);

// Whether the middle of a list row lies inside the list's visible rectangle.
bool rowInView(const engine::ui::RectTransform& row, const engine::ui::RectTransform& view);

// A short message pop-up of the localised `key`.
void toast(std::string_view key);
// The modal inform window with `message` and the "ui_makesure" button running `action`.
void confirm(const std::string& message, std::function<void()> action, bool closeButton);

}  // namespace legion_screen
}  // namespace game
