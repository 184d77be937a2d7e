/*
 * Applies display settings to UI components: colours picked by index from a list, a two-state text
 * style, and a sorting order. The three classes work independently of each other. In TextHelper a
 * setter looks its index up through colorAt and acts only when both the colour and its target
 * exist; Awake uses the same setters for the initial colours.
 */
#include "ui/TextHelper.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace game {

void TextHelper::describe(engine::TypeBuilder<TextHelper>& t) {
    t.field("text", &TextHelper::text)
        .field("shadow", &TextHelper::shadow)
        .field("image", &TextHelper::image)
        .field("colorList", &TextHelper::colorList)
        .field("initTextIndex", &TextHelper::initTextIndex)
        .field("initImageIndex", &TextHelper::initImageIndex)
        .field("initShadowIndex", &TextHelper::initShadowIndex)
        .method("onSetTextColor", &TextHelper::onSetTextColor)
        .method("onSetImageColor", &TextHelper::onSetImageColor)
        .method("onSetShadowColor", &TextHelper::onSetShadowColor);
}

// The pointer refers into colorList, so it must not be kept across a change of the list.
const glm::vec4* TextHelper::colorAt(int index) const {
    return index >= 0 && index < static_cast<int>(colorList.size()) ? &colorList[index] : nullptr;
}

void TextHelper::onSetTextColor(int index) {
    if (const auto* c = colorAt(index); c && text) text->setColor(*c);
}

void TextHelper::onSetImageColor(int index) {
    if (const auto* c = colorAt(index); c && image) image->setColor(*c);
}

void TextHelper::onSetShadowColor(int index) {
    if (const auto* c = colorAt(index); c && shadow) shadow->effectColor = *c;
}

void TextHelper::Awake() {
    // -1 means the component keeps the colour it already has.
    if (initTextIndex != -1) onSetTextColor(initTextIndex);
    if (initImageIndex != -1) onSetImageColor(initImageIndex);
    if (initShadowIndex != -1) onSetShadowColor(initShadowIndex);
}

void TextColorChange::ChangeColor(bool on) {
    constexpr float grey = 44.0f / 255.0f;
    if (auto* text = GetComponent<engine::ui::Text>())
        text->setColor(on ? glm::vec4(grey, grey, grey, 1) : glm::vec4(1));
    // Text and shadow are looked up separately, so a text without a shadow still changes colour.
    if (auto* shadow = GetComponent<engine::ui::Shadow>()) shadow->setEnabled(on);
}

// Renderer sorting (isUI off) has no counterpart in the host layer's renderers.
void UISort::Start() {
    if (!isUI) {
        for (auto* renderer : GetComponentsInChildren<engine::Renderer>()) {
            renderer->sortingLayerName = "UI";
            renderer->sortingOrder = order;
        }
        return;
    }
    auto* canvas = GetComponent<engine::ui::Canvas>();
    // A canvas is added when the object has none, because the order is set on a canvas.
    if (!canvas) canvas = gameObject()->AddComponent<engine::ui::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(order);
}

}  // namespace game
