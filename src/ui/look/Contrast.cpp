#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// What is drawn under letters, whatever drew it: the element drawn last over most of them (a picture
// moved under a name, a plate laid over it), or the pixels behind the text.
std::string drawnUnder(const Drawn& drawn, const std::vector<const LetterLook*>& letters, const Shown& text) {
    const Shown* under = nullptr;
    for (const auto& o : drawn.shown()) {
        if (&o == &text || dynamic_cast<const engine::ui::Text*>(o.item->graphic)) continue;
        const auto n = std::count_if(letters.begin(), letters.end(), [&](const LetterLook* l) {
            return area(l->ink->box.intersect(o.seen)) > 0.5f * area(l->ink->box);
        });
        if (2 * n > static_cast<long>(letters.size())) under = &o;
    }
    return under ? under->path : std::string("the pixels behind it");
}

// A letter over a picture of several colours (a flag's stripes under a name) reads on most of its pixels
// and is lost over one stripe: it is faint when a share of its pixels this large is below 3:1, whatever its
// median.
constexpr double kFaintShare = 0.3;

// Letters below 3:1 where the text as a whole reads: a fifth of its letters, two at least.
void faintLetters(const Drawn& drawn, const TextLook& look, Findings& out) {
    std::vector<const LetterLook*> faint;
    int measured = 0;
    for (const auto& l : look.letters) {
        if (l.hidden) continue;
        ++measured;
        if (l.ratio < kReadable || l.faintShare >= kFaintShare) faint.push_back(&l);
    }
    if (faint.size() < 2 || faint.size() * 5 < static_cast<std::size_t>(measured)) return;
    double worst = kReadable * 10, least = 1;
    for (const auto* l : faint) worst = std::min(worst, l->ratio), least = std::min(least, l->faintShare);
    out.add(
        *look.text->s, "contrast",
        fmt::format("{} of the {} letters of '{}' are below 3:1 on {:.0f}% of their pixels or more (their "
                    "median down to {:.1f}:1) against {}",
                    faint.size(), measured, shortText(look.text->text->text()), 100 * least, worst,
                    drawnUnder(drawn, faint, *look.text->s)));
}

}  // namespace

// The contrast of the letters as they are finally drawn against the pixels under them: the median of the
// whole text, and of each letter.
void findFaintTexts(const Drawn& drawn, const std::vector<TextLook>& looks, Findings& out) {
    for (const auto& look : looks) {
        if (look.ratios.empty() || !look.text->text->rectTransform()) continue;
        const double whole = median(look.ratios);
        if (whole < kReadable)
            out.add(
                *look.text->s, "contrast",
                fmt::format("'{}' in {} has a contrast of {:.1f}:1 against what is behind it",
                            shortText(look.text->text->text()), colourName(look.text->text->color()), whole));
        else
            faintLetters(drawn, look, out);
    }
}

}  // namespace game::look
