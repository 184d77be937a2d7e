#pragma once
#include <initializer_list>
#include <string>

#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One tab of the social windows: its button image, its label and the page it shows (may be null).
struct SocialTab {
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::GameObject> page;
};

// Tab `selected` gets the sprite `on` (or the selected tint where the template names no sprite) and a
// black label, the others `off` and white labels; only the selected page is shown.
void showTabs(std::initializer_list<SocialTab> tabs, int selected, const std::string& on,
              const std::string& off);

}  // namespace game
