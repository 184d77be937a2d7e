#pragma once
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Ref.h"
#include "screens/garage/GarageUi.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class Accessory_Caster;
class ItemPanel;
struct AccessoryClient;
struct MoneyItemData;

// The small steps every accessory pane shares.
namespace accessory_ui {

using garage_ui::eventKey;
using garage_ui::setActive;
using garage_ui::setText;

inline constexpr const char* kStarCell = "Prefab/UI/Panel/AccessoryStartItem";
inline constexpr const char* kIconBundle = "icon_accessory";
inline const glm::vec4 kWhite{1, 1, 1, 1};
inline const glm::vec4 kGreen{0, 1, 0, 1};
inline const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};
inline const glm::vec4 kUnselected{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1};

// The accessory service of the logged-in player, or null.
Accessory_Caster* caster();
// What a configuration read gives, or `fallback` (logged with the key's error) when its JSON is broken.
template <class T, class Read>
T configOr(Read&& read, T fallback);
// The slot types of "accessory.slot.type", in slot order.
std::vector<std::string> slotTypes();
// The 1-based slot of an accessory type; none for a type the slot list does not hold.
std::optional<int> slotOf(const std::string& type);
// Whether an equipment number names a coating (the accessory panes ignore those).
bool isCoating(const std::string& equipno);
// The tank being tried on, else the worn turret.
std::string triedEquipNo();

// The badge of one accessory: its stars, icon, suite icon and level. Without a base row the stars and
// level stay as they were; without a suite row the suite icon stays off.
struct Badge {
    engine::Ref<ItemPanel> stars;
    engine::Ref<engine::ui::Image> icon, suiteIcon;
    engine::Ref<engine::ui::Text> lv;
};
void drawBadge(const Badge& badge, const AccessoryClient& accessory);
// The star cells of a star grade; a grade of 0 leaves the cells as they were.
void drawStars(const engine::Ref<ItemPanel>& stars, int star);

// Adds the entries [n, type, amount] of a price or reward table to `sum`: an entry of a type already
// there adds to it, others are appended; entries of fewer than three fields add nothing.
void addAmounts(std::vector<MoneyItemData>& sum, const std::vector<std::vector<std::string>>& entries);

void showAccessoryWindow(const std::string& name, const std::string& accessoryid);
// Both accessory detail panes hidden, as when another window opens over the tab.
void hideDetailPanes();
void messagePop(const std::string& text);

void logBrokenConfig(const std::exception& error);

template <class T, class Read>
T configOr(Read&& read, T fallback) {
    try {
        return read();
    } catch (const std::exception& error) {
        logBrokenConfig(error);
        return fallback;
    }
}

}  // namespace accessory_ui
}  // namespace game
