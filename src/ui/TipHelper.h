#pragma once
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// Colours a tip's text and swaps its icon by the tip's kind.
class TipHelper : public engine::Component {
public:
    struct tipgroup {
        glm::vec4 textcolor{1.0f};
        std::string imagesprite;
    };

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> image;
    std::vector<tipgroup> tiplist;
    // The looks as a template gives them, one text colour and one sprite a look; they fill `tiplist`
    // when nothing else has. A look without a sprite keeps the image's sprite.
    std::vector<glm::vec4> textcolors;
    std::vector<std::string> imagesprites;

    // An index outside the list changes nothing.
    void settip(int index);

    static void describe(engine::TypeBuilder<TipHelper>& t) {
        t.field("text", &TipHelper::text)
            .field("image", &TipHelper::image)
            .field("textcolors", &TipHelper::textcolors)
            .field("imagesprites", &TipHelper::imagesprites)
            .method("settip", &TipHelper::settip);
    }
};

// A chat line that can show or hide its translation bar.
class TranslatableLine {
public:
    virtual ~TranslatableLine() = default;
    virtual void TriggerTranslate() = 0;
};

// A click on a chat text toggles the translation bar of its chat line and of its legion chat line.
class ContentPop : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<engine::Component> ci, cli;

    void onClick();
    void OnPointerClick(engine::ui::PointerEventData&) override { onClick(); }

    static void describe(engine::TypeBuilder<ContentPop>& t) {
        t.field("ci", &ContentPop::ci).field("cli", &ContentPop::cli).method("onClick", &ContentPop::onClick);
    }
};

}  // namespace game
