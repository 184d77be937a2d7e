#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace game {

// One entry of the area and country lists: "area" or "country" and its language key.
struct SelectCountryData {
    std::string type;
    std::string countryString;
};

// The areas of "country.differentiation" in their order, each with its countries in order.
using CountryAreas = std::vector<std::pair<std::string, std::vector<std::string>>>;
CountryAreas readCountryAreas();

// The same table as an area list in order and each area's countries.
void readCountryChoice(std::vector<std::string>& areas,
                       std::map<std::string, std::vector<std::string>>& countries);
// The height of a scroll view's own rectangle; 0 without one.
float viewHeight(const engine::Ref<engine::ui::ScrollRect>& scroll);

class ItemPanel;
// Fills a choice list with one row of `type` per key; `done` runs when the rows are laid out.
void fillCountryChoice(const engine::Ref<ItemPanel>& list, const std::string& type,
                       const std::vector<std::string>& keys, std::function<void()> done);
// The choice list's more-below arrow: hidden while the content fits the view's height, else shown while
// the list is not scrolled to its end. Returns the content height.
float showMoreBelow(const engine::Ref<engine::ui::ScrollRect>& scroll,
                    const engine::Ref<engine::GameObject>& arrow, float viewHeight);

}  // namespace game
