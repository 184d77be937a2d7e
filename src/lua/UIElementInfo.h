#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "lua/LuaValue.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A named set of references to one element of a script-driven template, for the scripts.
struct UIElementInfo {
    std::string name;
    engine::Ref<engine::GameObject> go;
    std::string sprite;  // the image's sprite name
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Transform> transform;

    // The element of an object: its transform, and the text, image and button it carries.
    static UIElementInfo of(std::string name, engine::GameObject* go);
    // The elements of a template: a name and an object each, in the same order.
    static std::vector<UIElementInfo> build(const std::vector<std::string>& names,
                                            const std::vector<engine::Ref<engine::GameObject>>& objects);
    // The field by type, the last entry of that name winning: 0 or 1 the object, 2 the sprite, 3 the
    // text, 4 the image, 5 the button, 6 the transform; nil for another type or no entry.
    static LuaValue find(const std::vector<UIElementInfo>& elements, const std::string& name, int type);
};

}  // namespace game
