/*
 * Applies one of several prepared looks to a text and an icon, and passes a click on to whichever
 * of two linked components can toggle a translation.
 */
#include "ui/TipHelper.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void TipHelper::settip(int index) {
    // Built on first use, as long as the longer template list: three colours and one sprite give
    // three looks, the last two without a sprite.
    if (tiplist.empty())
        for (std::size_t i = 0; i < std::max(textcolors.size(), imagesprites.size()); ++i)
            tiplist.push_back({i < textcolors.size() ? textcolors[i] : glm::vec4(1.0f),
                               i < imagesprites.size() ? imagesprites[i] : std::string()});
    if (index < 0 || index >= static_cast<int>(tiplist.size())) return;
    const tipgroup& tip = tiplist[index];
    if (text) text->setColor(tip.textcolor);
    if (image && !tip.imagesprite.empty()) image->setSprite(tip.imagesprite);
}

void ContentPop::onClick() {
    for (engine::Component* line : {ci.get(), cli.get()})
        if (auto* translatable = dynamic_cast<TranslatableLine*>(line)) translatable->TriggerTranslate();
}

}  // namespace game
