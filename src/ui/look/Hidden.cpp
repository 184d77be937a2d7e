#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

bool isPicture(const Shown& o) {
    return dynamic_cast<const engine::ui::Image*>(o.item->graphic) ||
           dynamic_cast<const engine::ui::RawImage*>(o.item->graphic);
}

// How many of the letters lie under `o` (each over two fifths of its box).
int lettersUnder(const std::vector<const Ink*>& letters, const Shown& o) {
    int n = 0;
    for (const Ink* letter : letters) n += area(letter->box.intersect(o.seen)) > 0.4f * area(letter->box);
    return n;
}

}  // namespace

// Letters of a text that a picture or plate of the window drawn after it covers, whichever of the two the
// template puts first: a player does not read them. What another window lays over this one is the screen's
// stacking, not this window's fault; a letter or two under a corner is a cut, not a hidden text.
void findHiddenTexts(const Drawn& drawn, const std::vector<TextLook>& looks, Findings& out) {
    for (const auto& look : looks) {
        std::vector<const Ink*> hidden;
        for (const auto& l : look.letters)
            if (l.hidden) hidden.push_back(l.ink);
        if (hidden.empty()) continue;
        const Shown& s = *look.text->s;
        const Shown* cover = nullptr;
        int covered = 0;
        for (const auto& o : drawn.shown())
            if (o.order > s.order && isPicture(o))
                if (const int n = lettersUnder(hidden, o); n > covered) cover = &o, covered = n;
        const int letters = static_cast<int>(look.letters.size());
        if (!cover || covered * 4 < letters) continue;
        out.add(s, "hidden",
                fmt::format("{} of the {} letters of '{}' lie under {}, drawn after it", covered, letters,
                            shortText(look.text->text->text()), cover->path));
    }
}

}  // namespace game::look
