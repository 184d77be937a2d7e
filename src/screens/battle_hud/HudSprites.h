#pragma once
#include <string>

#include "engine/Ref.h"

namespace engine::ui {
class Image;
}

namespace game {

// Hides `image` and shows it (object and component) with the sprite `name` of `bundle` once that
// arrives, a few frames later; a sprite that cannot be loaded leaves it hidden. With `then`, it runs after
// the sprite was set.
void showHudSprite(engine::Ref<engine::ui::Image> image, const std::string& bundle, const std::string& name,
                   void (*then)(engine::ui::Image&) = nullptr);

}  // namespace game
