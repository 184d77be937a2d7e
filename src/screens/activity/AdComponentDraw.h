#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/DataActive.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Draws the text and button descriptors of an advert or activity component into a parent, reusing
// its children and creating more from the templates when it holds too few.
namespace adcomponent {

// How one kind of panel draws.
struct Style {
    bool ownFonts = false;                   // text and button fonts from the descriptors ("Font/<name>")
    bool disableTransparentEffects = false;  // a transparent shadow or outline colour switches it off
    bool effectsOnButton = false;            // button effects on the button element, not its text
};

// The parent's children in child order: those with a text element, and those with an image element.
struct Children {
    std::vector<engine::GameObject*> texts, images;
};
Children collect(engine::Transform* parent);
void hideAll(const Children& children);

void drawTexts(engine::Transform* parent, engine::GameObject* textprefab, const Children& children,
               const std::vector<DataActive::textInfo>& texts, const Style& style);
// `label` gives a button's text from its descriptor.
void drawButtons(engine::Transform* parent, engine::GameObject* btnprefab, const Children& children,
                 const std::vector<DataActive::buttonInfo>& buttons, const Style& style,
                 const std::function<std::string(const DataActive::buttonInfo&)>& label);
// The text of a card's button: the newcomer bag's own text while its bag waits, else the descriptor's.
std::string cardButtonLabel(const std::string& activeId, const DataActive::buttonInfo& button);

}  // namespace adcomponent
}  // namespace game
