/*
 * Turns object names, text strings, colours and laid-out glyphs into plain values that the look
 * rules compare. Names are cut into lower-case words and looked up in sets; texts lose their tags
 * before their digits are judged. A text's glyphs become screen boxes clipped to what its masks
 * leave, and those boxes feed the overlap tests and the bounds around a text. Nothing is kept
 * between calls except constant tables and a compiled pattern.
 */
#include "ui/look/Marks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace game::look {

// An empty rectangle counts as zero, so a fully clipped letter never passes a "more than this
// share" test.
float area(const Rect& r) {
    return r.empty() ? 0.0f : r.width * r.height;
}

// Compares addresses while climbing the parents; a null `go` is under nothing.
bool isUnder(const engine::GameObject* go, const engine::GameObject& root) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &root) return true;
    return false;
}

// The climb starts at the parent, so a mask on `go` itself is not returned, and disabled masks are
// passed over.
const engine::GameObject* maskAbove(const engine::GameObject& go) {
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent()) {
        const auto* mask = t->gameObject()->GetComponent<engine::ui::Mask>();
        const auto* rect = t->gameObject()->GetComponent<engine::ui::RectMask2D>();
        if ((mask && mask->enabled()) || (rect && rect->enabled())) return t->gameObject();
    }
    return nullptr;
}

std::string withoutTags(const std::string& text) {
    static const std::regex tags("<[^>]*>");
    return std::regex_replace(text, tags, "");
}

std::string trimmedText(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string shortText(const std::string& s) {
    std::string t = s.substr(0, 40);
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t + (s.size() > 40 ? "..." : "");
}

std::vector<std::string> words(const std::string& name) {
    std::vector<std::string> out;
    std::string w;
    const auto flush = [&] {
        if (!w.empty()) out.push_back(w);
        w.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Digits and punctuation end a word and are dropped: "Icon2_Bg" gives icon, bg.
        if (!std::isalpha(c)) {
            flush();
            continue;
        }
        // Only a capital after a small letter starts a word, so a run of capitals stays joined:
        // "UIIcon" gives the single word uiicon.
        if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) flush();
        w += static_cast<char>(std::tolower(c));
    }
    flush();
    return out;
}

bool hasWord(const std::string& name, const std::set<std::string>& set) {
    const auto list = words(name);
    return std::any_of(list.begin(), list.end(), [&](const std::string& w) { return set.contains(w); });
}

// Whole words must match: "IconBg" counts through bg, but "Background" does not count through
// back.
bool namesPlate(const std::string& name) {
    static const std::set<std::string> plate{"bg",    "back", "backdrop", "frame", "mask", "border",
                                             "light", "glow", "shadow",   "fill",  "bar",  "line",
                                             "split", "btn",  "button",   "plate", "halo"};
    return hasWord(name, plate);
}

bool readsZero(const std::string& text) {
    int zeros = 0, letters = 0;
    for (const unsigned char c : withoutTags(text)) {
        if (c == '0')
            ++zeros;
        else if (std::isdigit(c))
            return false;
        else if (std::isalpha(c) || c >= 0x80)
            ++letters;
    }
    return zeros > 0 && letters <= 3;
}

double luminance(glm::vec3 c) {
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// The order of the colours does not matter. The 0.05 keeps black from dividing by zero; white on
// black gives 1.05 / 0.05 = 21.
double contrast(glm::vec3 a, glm::vec3 b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string colourName(glm::vec4 c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

glm::vec3 pixelAt(const engine::ui::Bitmap& b, int x, int y) {
    // The bitmap's rows run the other way from screen y: at height 100, y = 0 reads row 99.
    return glm::vec3(b.pixel(x, b.height - 1 - y)) / 255.0f;
}

std::vector<Ink> inkOf(const engine::ui::Text& text, const engine::ui::DrawItem& item) {
    static constexpr glm::vec4 untagged{-1.0f};
    std::vector<Ink> out;
    const auto* rt = text.rectTransform();
    // Without a RectTransform the drawn size is divided by the scale, since the layout works in
    // unscaled units.
    const auto laid = text.layout(rt ? rt->rect().size() : item.drawn.size() / item.scale);
    const glm::vec4 base = text.color() * text.tint();
    for (const auto& g : laid.glyphs) {
        if (g.character == U' ' || g.character == U'\t') continue;
        // At size 20 and scale 2 the box reaches 6 pixels below the pen and 28 above it.
        const glm::vec2 lo = item.drawn.min() + glm::vec2(g.pen.x, g.pen.y - 0.15f * g.size) * item.scale;
        const glm::vec2 hi =
            item.drawn.min() + glm::vec2(g.pen.x + g.advance, g.pen.y + 0.7f * g.size) * item.scale;
        // A tag's colour replaces the text's own but still takes the tint, and its alpha is
        // multiplied by the text's.
        const glm::vec4 c = g.colour == untagged ? base
                                                 : glm::vec4(glm::vec3(g.colour) * glm::vec3(text.tint()),
                                                             g.colour.a * base.a);
        const Rect whole = Rect::fromMinMax(lo, hi);
        const glm::vec3 lit = g.colour == untagged ? glm::vec3(1.0f) : glm::vec3(g.colour);
        out.push_back({whole, whole.intersect(item.clip), c, lit});
    }
    return out;
}

Rect bounds(const std::vector<Ink>& ink) {
    if (ink.empty()) return {};
    glm::vec2 lo = ink.front().box.min(), hi = ink.front().box.max();
    for (const auto& i : ink) {
        if (i.box.empty()) continue;
        lo = glm::min(lo, i.box.min());
        hi = glm::max(hi, i.box.max());
    }
    return Rect::fromMinMax(lo, hi);
}

}  // namespace game::look
