/*
 * Reports texts that a player cannot read to the end. Each shown text is laid out again and
 * compared with its own box, once for lines dropped by truncation and once for letters running
 * past the edges. The letters as drawn are then compared with the mask that clips them. The checks
 * are independent, so one text can be reported more than once.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

using engine::ui::Text;

// More lines than a truncating box holds: the last ones are not drawn.
void tooManyLines(const Shown& s, const Text& text, glm::vec2 box, Findings& out) {
    if (text.verticalOverflow() != engine::ui::VerticalWrapMode::Truncate || text.resizeTextForBestFit())
        return;
    const auto laid = text.layout(box);
    // The same width with practically no limit on height gives the full text; fewer glyphs in the
    // real box mean that some were dropped.
    const auto all = text.layout({box.x, 1e6f});
    if (laid.glyphs.size() >= all.glyphs.size()) return;
    const int fit = std::max(0, static_cast<int>(std::floor(box.y / (all.height / std::max(1, all.lines)))));
    out.add(s, "cut-text",
            fmt::format("'{}': {} of its {} lines fit its box {}x{}", shortText(text.text()), fit, all.lines,
                        box.x, box.y));
}

// Wider than its box, or, overflowing, higher than it by half a line.
void beyondItsBox(const Shown& s, const Text& text, glm::vec2 box, Findings& out) {
    const auto laid = text.layout(box);
    const bool wrap = text.horizontalOverflow() == engine::ui::HorizontalWrapMode::Wrap;
    const bool truncate = text.verticalOverflow() == engine::ui::VerticalWrapMode::Truncate;
    const float lineHeight = laid.lines > 0 ? laid.height / laid.lines : 0;
    // The slack is 3% of the width but at least 2: a box of 200 allows 206, a box of 40 allows 42.
    // Height is looked at only when the width passes, and never for a single line. With 3 lines of
    // 20, a box 45 high is reported (60 is over 55), one 50 high is not.
    if (laid.width > box.x + std::max(2.0f, 0.03f * box.x))
        out.add(s, "cut-text",
                fmt::format("'{}' is {:.0f} wide in a box of {:.0f}{}", shortText(text.text()), laid.width,
                            box.x, wrap ? " (a word longer than the line)" : ", and does not wrap"));
    else if (!truncate && laid.height > box.y + 0.5f * lineHeight && laid.lines > 1)
        out.add(s, "cut-text",
                fmt::format("'{}' is {:.0f} high in a box of {:.0f}", shortText(text.text()), laid.height,
                            box.y));
}

// Allows one pixel of overhang on each side, so rounding does not count as a cut.
bool inside(const Rect& r, const Rect& clip) {
    return r.x >= clip.x - 1 && r.y >= clip.y - 1 && r.xMax() <= clip.xMax() + 1 &&
           r.yMax() <= clip.yMax() + 1;
}

// Letters a mask cuts while the part holding the text lies within it: the mask cuts the text, not a row
// scrolled to the list's edge (a name too long for its plate, pushed past its row).
void cutByItsMask(const Drawn& drawn, const Lettered& t, Findings& out) {
    const Rect& clip = t.s->item->clip;
    if (!drawn.isMasked(clip)) return;
    const int cut = static_cast<int>(
        std::count_if(t.ink.begin(), t.ink.end(), [&](const Ink& i) { return !inside(i.whole, clip); }));
    const auto* parent = t.s->item->object->transform()->parent();
    const auto* holder = parent ? dynamic_cast<const engine::ui::RectTransform*>(parent) : nullptr;
    // When the holder itself reaches past the mask, the whole row is being cut, as at the edge of
    // a scrolled list, and nothing is reported.
    if (cut == 0 || !holder || !inside(holder->screenRect(), clip)) return;
    const engine::GameObject* mask = maskAbove(*t.s->item->object);
    out.add(*t.s, "cut-text",
            fmt::format("{} of the {} letters of '{}' are cut by the mask of {}", cut, t.ink.size(),
                        shortText(t.text->text()), mask ? drawn.pathOf(*mask) : std::string("its list")));
}

}  // namespace

void findCutTexts(const Drawn& drawn, Findings& out) {
    for (const auto& s : drawn.shown()) {
        const auto* text = dynamic_cast<const Text*>(s.item->graphic);
        const auto* rt = text ? text->rectTransform() : nullptr;
        // Elements that are not texts have a null rt here and are skipped along with empty texts.
        if (!rt || text->text().empty()) continue;
        tooManyLines(s, *text, rt->rect().size(), out);
        beyondItsBox(s, *text, rt->rect().size(), out);
    }
    for (const auto& t : drawn.texts()) cutByItsMask(drawn, t, out);
}

}  // namespace game::look
