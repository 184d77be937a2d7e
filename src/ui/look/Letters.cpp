#include "ui/look/Letters.h"

#include <algorithm>
#include <optional>

#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace game::look {
namespace {

using engine::ui::Text;

// A text drawn again where its letters are, every other text clear as on the picture behind the texts:
// once black and once white. Their difference is what of the letters gets through the elements drawn
// after them; the black one shows what those elements add.
struct Probes {
    Region black, white;
};

Probes probe(const Drawn& drawn, const Lettered& t) {
    std::vector<std::pair<Text*, std::pair<glm::vec4, glm::vec4>>> saved;
    for (const auto& s : drawn.shown())
        if (auto* text = dynamic_cast<Text*>(s.item->graphic); text && s.seen.overlaps(t.all))
            saved.push_back({text, {text->color(), text->tint()}});
    auto* own = dynamic_cast<Text*>(t.s->item->graphic);
    saved.push_back({own, {own->color(), own->tint()}});
    for (auto& [text, colours] : saved) text->setColor({glm::vec3(colours.first), 0});
    const glm::vec4 colour = saved.back().second.first, tint = saved.back().second.second;
    own->setColor({0, 0, 0, colour.a});
    own->setTint({0, 0, 0, tint.a});
    Probes out;
    out.black = drawn.drawAgain(t.all);
    own->setColor({1, 1, 1, colour.a});
    own->setTint({1, 1, 1, tint.a});
    out.white = drawn.drawAgain(t.all);
    for (auto& [text, colours] : saved) {
        text->setColor(colours.first);
        text->setTint(colours.second);
    }
    return out;
}

// Whether an element of the window drawn after the text lies over its letters.
bool coveredLater(const Drawn& drawn, const Lettered& t) {
    return std::any_of(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
        return o.order > t.s->order && !dynamic_cast<const Text*>(o.item->graphic) && o.seen.overlaps(t.all);
    });
}

float strongest(glm::vec3 c) {
    return std::max({c.r, c.g, c.b});
}

// The pixels sampled in a letter's box.
template <class Each>
void eachPixel(const Rect& r, Each each) {
    for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.yMax()); y += 2)
        for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.xMax()); x += 2) each(x, y);
}

// A letter under nothing drawn after it: its colour over the pixels behind it. It changes no pixel,
// although it differs from what is behind, when another window lies over it.
LetterLook uncovered(const Drawn& drawn, const Ink& letter, const Rect& r, float a,
                     std::vector<double>& ratios) {
    LetterLook look{&letter, 0, 0, false};
    bool changed = false;
    double expected = 0;
    eachPixel(r, [&](int x, int y) {
        const glm::vec3 bg = pixelAt(drawn.behind(), x, y);
        const double c = contrast(glm::mix(bg, glm::vec3(letter.colour), a), bg);
        ratios.push_back(c);
        expected = std::max(expected, c);
        changed = changed ||
                  glm::any(glm::greaterThan(glm::abs(pixelAt(drawn.picture(), x, y) - bg), glm::vec3(0.02f)));
    });
    look.hidden = !changed && expected > 1.5;
    return look;
}

// A letter under elements drawn after it: at the pixel where most of it gets through, how much does
// (`through`) and what the elements add there; its strokes are then its colour let through over what
// they add, against the pixels as they are drawn.
LetterLook covered(const Drawn& drawn, const Probes& p, const Ink& letter, const Rect& r, float a,
                   std::vector<double>& ratios) {
    LetterLook look{&letter, 0, 0, false};
    float through = -1;
    glm::ivec2 best{0};
    eachPixel(r, [&](int x, int y) {
        const float d = strongest(p.white.colour(x, y) - p.black.colour(x, y));
        if (d > through) through = d, best = {x, y};
    });
    if (through < 0) return look;  // too small a box to sample
    const float lit = strongest(letter.lit);
    // A letter tagged black tells nothing through the probes: it is taken as let through whole.
    through = lit < 0.15f ? 1.0f : std::clamp(through / (a * lit), 0.0f, 1.0f);
    look.hidden = through < 0.15f;
    if (look.hidden) return look;
    const glm::vec3 bgBest = pixelAt(drawn.behind(), best.x, best.y);
    const glm::vec3 added = glm::clamp(bgBest - (bgBest - p.black.colour(best.x, best.y)) / a, 0.0f, 1.0f);
    const glm::vec3 stroke = added + through * glm::vec3(letter.colour);
    eachPixel(r, [&](int x, int y) {
        const glm::vec3 bg = pixelAt(drawn.behind(), x, y);
        ratios.push_back(contrast(glm::mix(bg, glm::clamp(stroke, 0.0f, 1.0f), a), bg));
    });
    return look;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

}  // namespace

std::vector<TextLook> lookAtLetters(const Drawn& drawn) {
    std::vector<TextLook> out;
    for (const auto& t : drawn.texts()) {
        TextLook look{&t, {}, {}};
        const std::optional<Probes> probes =
            coveredLater(drawn, t) ? std::optional(probe(drawn, t)) : std::nullopt;
        for (const auto& letter : t.ink) {
            const Rect r = letter.box.intersect(drawn.screen());
            const float a = std::min(letter.colour.a * t.s->item->alpha, 1.0f);
            if (r.empty() || a <= 0.05f) continue;
            std::vector<double> ratios;
            LetterLook l = probes ? covered(drawn, *probes, letter, r, a, ratios)
                                  : uncovered(drawn, letter, r, a, ratios);
            if (ratios.empty() && !l.hidden) continue;
            if (!ratios.empty()) {
                l.ratio = median(ratios);
                l.faintShare = static_cast<double>(std::count_if(ratios.begin(), ratios.end(),
                                                                 [](double r) { return r < kReadable; })) /
                               static_cast<double>(ratios.size());
            }
            if (!l.hidden) look.ratios.insert(look.ratios.end(), ratios.begin(), ratios.end());
            look.letters.push_back(l);
        }
        if (!look.letters.empty()) out.push_back(std::move(look));
    }
    return out;
}

}  // namespace game::look
