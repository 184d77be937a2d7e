#include "ui/TipHelper.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void TipHelper::settip(int index) {
    if (index < 0 || index >= static_cast<int>(tiplist.size())) return;
    const tipgroup& tip = tiplist[index];
    if (text) text->setColor(tip.textcolor);
    if (image) image->setSprite(tip.imagesprite);
}

void ContentPop::onClick() {
    for (engine::Component* line : {ci.get(), cli.get()})
        if (auto* translatable = dynamic_cast<TranslatableLine*>(line)) translatable->TriggerTranslate();
}

}  // namespace game
