#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
class Shadow;
class Text;
}  // namespace engine::ui

namespace game {

// Colours a text, an image or a text's shadow from a list of colours by index.
class TextHelper : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Shadow> shadow;
    engine::Ref<engine::ui::Image> image;
    std::vector<glm::vec4> colorList;
    int initTextIndex = -1, initImageIndex = -1, initShadowIndex = -1;

    // An index outside the list changes nothing.
    void onSetTextColor(int index);
    void onSetImageColor(int index);
    void onSetShadowColor(int index);

    void Awake() override;

    static void describe(engine::TypeBuilder<TextHelper>& t);

private:
    const glm::vec4* colorAt(int index) const;
};

// Switches its text between dark with a shadow (on) and white without one (bound to a toggle).
class TextColorChange : public engine::Component {
public:
    void ChangeColor(bool on);
    static void describe(engine::TypeBuilder<TextColorChange>& t) {
        t.method("ChangeColor", &TextColorChange::ChangeColor);
    }
};

// Gives its object's canvas its own sorting order, or, off the UI, puts the active renderers of the
// object and its children on the "UI" sorting layer at that order.
class UISort : public engine::Component {
public:
    int order = 0;
    bool isUI = true;
    void Start() override;
    static void describe(engine::TypeBuilder<UISort>& t) {
        t.field("order", &UISort::order).field("isUI", &UISort::isUI);
    }
};

}  // namespace game
