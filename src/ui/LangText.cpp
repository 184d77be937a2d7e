/*
 * Fills the label's Text once, in Awake; without a Text, or with an empty key, nothing changes.
 */
#include "ui/LangText.h"

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void LangText::Awake() {
    if (auto* text = gameObject()->GetComponent<engine::ui::Text>(); text && !key.empty())
        text->setText(Localization::Get(key));
}

}  // namespace game
