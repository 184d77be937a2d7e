#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rows.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

// How many of the letters `r` covers (each over two fifths of its box).
int lettersUnder(const std::vector<Ink>& ink, const Rect& r) {
    int n = 0;
    for (const auto& i : ink) n += area(i.box.intersect(r)) > 0.4f * area(i.box);
    return n;
}

// A text is reported once, over the first text it covers. Copies of one notice (the same path: damage
// figures, score pops) rise and fade over each other for a moment; that is how they show.
void textsOverTexts(const std::vector<Lettered>& texts, Findings& out) {
    for (std::size_t j = 1; j < texts.size(); ++j)
        for (std::size_t i = 0; i < j; ++i) {
            if (texts[i].s->path == texts[j].s->path || !texts[i].all.overlaps(texts[j].all)) continue;
            int n = 0;
            for (const auto& ink : texts[j].ink) n += lettersUnder(texts[i].ink, ink.box) > 0;
            if (n == 0) continue;
            out.add(*texts[j].s, "overlap",
                    fmt::format("'{}' is drawn over '{}' ({})", shortText(texts[j].text->text()),
                                shortText(texts[i].text->text()), texts[i].s->path));
            break;
        }
}

// A small picture (up to 128 units) drawn after a text over its letters; a text inside the picture's
// object is its own.
void picturesOverTexts(const Drawn& drawn, Findings& out) {
    for (const auto& s : drawn.shown()) {
        if (!dynamic_cast<const engine::ui::Image*>(s.item->graphic)) continue;
        const Rect r = s.seen;
        if (r.empty() || std::max(r.width, r.height) / s.item->scale > 128) continue;
        for (const auto& t : drawn.texts()) {
            if (t.s->order > s.order || !t.all.overlaps(r) || isUnder(t.s->item->object, *s.item->object))
                continue;
            if (const int n = lettersUnder(t.ink, r); n > 0)
                out.add(
                    s, "overlap",
                    fmt::format("covers {} letter(s) of '{}' ({})", n, shortText(t.text->text()), t.s->path));
        }
    }
}

// The share of what `under` draws that `over` changes: `under`'s own pixels are where the screen without
// `over` differs from the screen without either.
float coveredShare(const Drawn& drawn, const Shown& under, const Shown& over) {
    engine::ui::Graphic* a = under.item->graphic;
    engine::ui::Graphic* b = over.item->graphic;
    const glm::vec4 ca = a->color(), cb = b->color();
    b->setColor({glm::vec3(cb), 0});
    const Region without = drawn.drawAgain(under.seen);
    a->setColor({glm::vec3(ca), 0});
    const Region neither = drawn.drawAgain(under.seen);
    a->setColor(ca);
    b->setColor(cb);
    const auto differ = [](glm::vec3 p, glm::vec3 q) {
        return glm::any(glm::greaterThan(glm::abs(p - q), glm::vec3(0.04f)));
    };
    int own = 0, covered = 0;
    for (int y = static_cast<int>(without.at.y); y < static_cast<int>(without.at.yMax()); ++y)
        for (int x = static_cast<int>(without.at.x); x < static_cast<int>(without.at.xMax()); ++x) {
            if (!differ(without.colour(x, y), neither.colour(x, y))) continue;
            ++own;
            covered += differ(pixelAt(drawn.picture(), x, y), without.colour(x, y));
        }
    return own == 0 ? 0.0f : static_cast<float>(covered) / static_cast<float>(own);
}

bool isPicture(const Drawn& drawn, const Shown& o) {
    return !dynamic_cast<const engine::ui::Text*>(o.item->graphic) && drawn.tellsSomething(o);
}

// A picture of a list's row drawn over half of what another picture of that row draws (an icon moved over
// the currency beside a price): a player sees neither whole.
void picturesOverPictures(const Drawn& drawn, Findings& out) {
    const auto& shown = drawn.shown();
    for (const auto& over : shown) {
        if (!isPicture(drawn, over)) continue;
        const auto row = rowOf(*over.item->object, drawn.window(), 2);
        if (!row) continue;
        for (const auto& under : shown) {
            if (under.order >= over.order || !isPicture(drawn, under) ||
                !isUnder(under.item->object, *row->row) || namesPlate(under.item->object->name()) ||
                area(under.seen.intersect(over.seen)) < 0.3f * area(under.seen) ||
                isUnder(over.item->object, *under.item->object) ||
                isUnder(under.item->object, *over.item->object))
                continue;
            if (const float share = coveredShare(drawn, under, over); share > 0.5f)
                out.add(over, "overlap",
                        fmt::format("covers {:.0f}% of what {} draws in its row", 100 * share, under.path));
        }
    }
}

}  // namespace

void findOverlaps(const Drawn& drawn, Findings& out) {
    textsOverTexts(drawn.texts(), out);
    picturesOverTexts(drawn, out);
    picturesOverPictures(drawn, out);
}

}  // namespace game::look
