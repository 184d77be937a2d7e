#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Ref.h"

namespace engine::ui {
class Image;
}

namespace game::results {

// Sprites that arrive later: each is set and its image shown on arrival, and dropped when the image
// is gone by then. The image is hidden first where `hideFirst` says so.
void loadSprite(const engine::Ref<engine::ui::Image>& image, const std::string& bundle,
                const std::string& name, bool hideFirst = false);
void loadFlag(const engine::Ref<engine::ui::Image>& image, const std::optional<std::string>& country);
// The icon of the military rank reached with `militaryrank` points, from "icon_military".
void loadMilitaryIcon(const engine::Ref<engine::ui::Image>& image, std::int64_t militaryrank);

}  // namespace game::results
