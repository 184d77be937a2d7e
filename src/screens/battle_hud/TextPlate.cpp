/*
 * Each late update compares the plate with its text again, because nothing reports a change of
 * wording, colour or scale.
 */
#include "screens/battle_hud/TextPlate.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void TextPlate::describe(engine::TypeBuilder<TextPlate>& t) {
    t.field("text", &TextPlate::text).field("padding", &TextPlate::padding);
}

void TextPlate::LateUpdate() {
    fit();
}

void TextPlate::fit() {
    auto* image = GetComponent<engine::ui::Image>();
    auto* plate = dynamic_cast<engine::ui::RectTransform*>(transform());
    if (!image || !plate) return;
    const engine::ui::Text* label = text.get();
    const bool shown =
        label && label->isActiveAndEnabled() && !label->text().empty() && label->color().a > 0.0f;
    // Only the image is switched off, so this component keeps running and can bring the plate
    // back.
    image->setEnabled(shown);
    if (!shown) return;
    if (auto* box = label->rectTransform()) {
        plate->setAnchorMin(box->anchorMin());
        plate->setAnchorMax(box->anchorMax());
        plate->setPivot(box->pivot());
        plate->setAnchoredPosition(box->anchoredPosition());
    }
    plate->setLocalScale(label->transform()->localScale());
    // Padding is the total per axis, not per side: a 100 by 30 text gets a 116 by 34 plate.
    plate->setSizeDelta({label->preferredWidth() + padding.x, label->preferredHeight() + padding.y});
}

}  // namespace game
