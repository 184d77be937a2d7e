/*
 * Turns a UTF-8 string with optional tags into placed glyphs and paints them. style() strips the
 * tags and gives each character a colour and size, layoutWith() breaks the characters into lines
 * and aligns them in a box, and draw() groups the glyphs into runs, shadows first. The preferred
 * sizes come from the same layout code in a practically unlimited box. The setters mark the layout
 * dirty, and measure() keeps its last result until something it depends on changes.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

// The colour of characters outside colour tags: the graphic's own.
constexpr glm::vec4 kUntagged{-1.0f};

// One visible character with the style in force where it stood; the tags themselves never become
// one.
struct StyledChar {
    char32_t c;
    glm::vec4 colour;
    float size;  // 0: the text's size
};

const std::map<std::string, glm::vec4> kColourNames = {
    {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},      {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"lime", {0, 1, 0, 1}}};

std::optional<glm::vec4> parseColour(const std::string& v) {
    if (auto it = kColourNames.find(v); it != kColourNames.end()) return it->second;
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    // Alpha starts at 1, so the seven-character form is opaque: "#ff0000" fills three channels and
    // leaves the fourth.
    glm::vec4 c(1.0f);
    // Each turn reads two hex digits: lengths 7 and 9 give three and four channels.
    for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
        unsigned n = 0;
        for (char h : v.substr(1 + k * 2, 2)) {
            const int d = std::isdigit(static_cast<unsigned char>(h)) ? h - '0'
                          : (h >= 'a' && h <= 'f')                    ? h - 'a' + 10
                          : (h >= 'A' && h <= 'F')                    ? h - 'A' + 10
                                                                      : -1;
            if (d < 0) return std::nullopt;
            n = n * 16 + static_cast<unsigned>(d);
        }
        c[static_cast<int>(k)] = static_cast<float>(n) / 255.0f;
    }
    return c;
}

// Applies the tags it knows; anything else (an unknown or malformed tag) stays visible as text.
std::vector<StyledChar> style(const std::u32string& text, bool rich) {
    std::vector<StyledChar> out;
    // Open tags stack up here and in sizes. The bottom entry is the default and is never popped,
    // hence the size() > 1 tests below, so back() always has something to return.
    std::vector<glm::vec4> colours{kUntagged};
    std::vector<float> sizes{0.0f};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            const auto end = text.find(U'>', i);
            if (end != std::u32string::npos) {
                std::string tag;
                // Characters outside ASCII become '?', which only keeps the tag from matching; the
                // text shown is taken from the original.
                for (std::size_t k = i + 1; k < end; ++k)
                    tag.push_back(text[k] < 0x80 ? static_cast<char>(text[k]) : '?');
                bool known = true;
                static constexpr std::u32string_view kNoParseEnd = U"</noparse>";
                // Without a closing tag, "noparse" falls through to the unknown tags and is shown
                // as text.
                if (const auto close = text.find(kNoParseEnd, end); tag == "noparse" && close != text.npos) {
                    // Shown exactly as written: the escape for outside text such as player names.
                    for (std::size_t k = end + 1; k < close; ++k)
                        out.push_back({text[k], colours.back(), sizes.back()});
                    // Stops on the last character of the closing tag, since the loop's ++i steps
                    // past it.
                    i = close + kNoParseEnd.size() - 1;
                    continue;
                }
                if (tag.rfind("color=", 0) == 0) {
                    if (auto c = parseColour(tag.substr(6)))
                        colours.push_back(*c);
                    else
                        known = false;
                } else if (tag == "/color" && colours.size() > 1) {
                    colours.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    char* stop = nullptr;
                    const float s = std::strtof(tag.c_str() + 5, &stop);
                    // The number must reach the end of the tag: "size=12px" stays visible as text.
                    // Since s must be above 0, an absent number is refused too.
                    if (*stop == 0 && s > 0 && s < 1000)
                        sizes.push_back(s);
                    else
                        known = false;
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else if (tag != "b" && tag != "/b" && tag != "i" && tag != "/i") {
                    // Bold and italic tags don't get here: they are removed from the text but
                    // change nothing.
                    known = false;
                }
                if (known) {
                    i = end;
                    continue;
                }
            }
        }
        // Only this one character is taken, and the rest of an unknown tag is scanned again. In
        // "<x<b>" the "<x" is shown, but the "<b>" is still recognised.
        out.push_back({text[i], colours.back(), sizes.back()});
    }
    return out;
}

}  // namespace

void Text::setText(std::string text) {
    // Set even when the text is the same, whereas the layout is only marked dirty by a real
    // change.
    written_ = true;
    if (text == text_) return;
    text_ = std::move(text);
    markLayoutDirty(*this);
}
void Text::setFont(std::string name) {
    font_ = std::move(name);
    markLayoutDirty(*this);
}
void Text::setFontSize(int size) {
    fontSize_ = size;
    markLayoutDirty(*this);
}
void Text::setBestFit(bool on, int minSize, int maxSize) {
    bestFit_ = on;
    minSize_ = minSize;
    maxSize_ = maxSize;
    markLayoutDirty(*this);
}

// Falls back to the library's spare font after reporting the missing one. The result can still be
// null, so callers test it.
std::shared_ptr<const Font> Text::resolveFont() const {
    FontLibrary& fonts = FontLibrary::of(gameObject()->engine());
    if (auto f = fonts.get(font_)) return f;
    reportMissing(*this, reportedMissing_, "font", font_);
    return fonts.fallbackFont();
}

TextLayout Text::layout(glm::vec2 box) const {
    return layoutWith(box, static_cast<HorizontalWrapMode>(horizontalOverflow_) == HorizontalWrapMode::Wrap,
                      static_cast<VerticalWrapMode>(verticalOverflow_) == VerticalWrapMode::Truncate,
                      bestFit_);
}

float Text::preferredWidth() const {
    // The huge box stands for no limit. Best fit is off, so this is the width at fontSize_ with
    // lines broken only at newlines.
    return layoutWith({1e9f, 1e9f}, false, false, false).width;
}

float Text::preferredHeight() const {
    const float width = rectTransform() ? rectTransform()->rect().width : 1e9f;
    return layoutWith({width, 1e9f},
                      static_cast<HorizontalWrapMode>(horizontalOverflow_) == HorizontalWrapMode::Wrap, false,
                      false)
        .height;
}

// Lays the text out again only when an input of the preferred sizes differs from the last call. A
// new field that affects those sizes must join both the comparison and the stored key, or a stale
// size is returned. Alignment and best fit are left out because the preferred sizes don't depend
// on them.
void Text::measure(LayoutSizes& sizes) const {
    const float width = rectTransform() ? rectTransform()->rect().width : 1e9f;
    const bool wrap = static_cast<HorizontalWrapMode>(horizontalOverflow_) == HorizontalWrapMode::Wrap;
    Measured& m = measured_;
    if (m.text != text_ || m.font != font_ || m.fontSize != fontSize_ || m.width != width ||
        m.lineSpacing != lineSpacing_ || m.wrap != wrap || m.rich != supportRichText_) {
        m = {text_,        font_, fontSize_,        width,
             lineSpacing_, wrap,  supportRichText_, {preferredWidth(), preferredHeight()}};
    }
    // Only raises the preferred size, so a larger one already there stands.
    sizes.preferred = glm::max(sizes.preferred, m.size);
}

// Styles the text once, then build() lays it out at a given size. It first places glyphs along
// their lines with x counted from the line's start, then aligns each line in the box. Best fit
// calls build() repeatedly to search for a size.
TextLayout Text::layoutWith(glm::vec2 box, bool wrap, bool truncate, bool bestFit) const {
    TextLayout out;
    const auto font = resolveFont();
    if (!font) return out;
    const auto chars = style(decodeUtf8(text_, true), supportRichText_);

    auto build = [&](int size, bool keepAll) {
        TextLayout l;
        l.fontSize = size;
        const float base = static_cast<float>(size);
        // Follows the base size, so a size tag makes characters larger but not their line.
        const float lineHeight = font->lineHeight() * base * lineSpacing_;
        struct Line {
            std::size_t begin, end;
            float width;
        };
        std::vector<Line> lines;
        std::vector<TextGlyph> placed;
        std::size_t lineStart = 0, lastSpace = std::string::npos;
        float x = 0;
        // Closes the line before `end` and starts the next at `next`; a space between them is
        // dropped. With advances of 10 and a box 40 wide, "ab cd" overflows at d: the line ends at
        // index 2 with width 20, c moves from 30 to 0, and d goes to 10.
        auto endLine = [&](std::size_t end, std::size_t next) {
            float w = 0;
            for (std::size_t k = lineStart; k < end; ++k)
                w = std::max(w, placed[k].pen.x + placed[k].advance);
            lines.push_back({lineStart, end, w});
            // The next line starts at the left again.
            const float shift = next < placed.size() ? placed[next].pen.x : x;
            for (std::size_t k = next; k < placed.size(); ++k) placed[k].pen.x -= shift;
            x -= shift;
            lineStart = next;
            lastSpace = std::string::npos;
        };
        for (const StyledChar& sc : chars) {
            if (sc.c == U'\n') {
                endLine(placed.size(), placed.size());
                x = 0;
                continue;
            }
            const float size_ = sc.size > 0 ? sc.size : base;
            const Font::Glyph g = font->glyph(sc.c);
            const float adv = g.advance * size_;
            // The 0.01 absorbs rounding. A line takes at least one character, however narrow the
            // box, so no empty line is made here.
            if (wrap && x + adv > box.x + 0.01f && placed.size() > lineStart) {
                // Prefers the last space; without one, the word is split before this character. A
                // space at the very start of the line doesn't count, since breaking there would
                // leave an empty line.
                if (lastSpace != std::string::npos && lastSpace > lineStart)
                    endLine(lastSpace, lastSpace + 1);
                else if (sc.c != U' ')
                    endLine(placed.size(), placed.size());
            }
            // Must follow the wrapping above, which clears lastSpace, and precede the push, as it
            // stores the index this space is about to get.
            if (sc.c == U' ') lastSpace = placed.size();
            placed.push_back({sc.c, g.index, g.face, {x, 0}, size_, adv, sc.colour});
            x += adv;
        }
        // Closes the last line even if nothing is on it, so an empty text is still one line high.
        endLine(placed.size(), placed.size());
        int shown = static_cast<int>(lines.size());
        // Only whole lines are shown: a box 50 high with lines of 20 shows 2. The small addition
        // keeps a line that fits exactly from being lost to rounding.
        if (truncate && !keepAll)
            shown = std::min(shown, static_cast<int>(std::floor(box.y / lineHeight + 0.001f)));
        // Counts the lines that truncation hides as well, and so does the height, which is what
        // best fit compares with the box.
        l.lines = static_cast<int>(lines.size());
        l.height = lineHeight * static_cast<float>(lines.size());
        for (const Line& line : lines) l.width = std::max(l.width, line.width);
        const glm::vec2 align = alignmentOf(alignment_);
        const float shownHeight = lineHeight * static_cast<float>(std::max(shown, 0));
        // Here y runs upwards from the box's bottom. For 40 of text in a box of 100, align.y 0
        // puts the top at 100, 0.5 at 70 and 1 at 40.
        const float top = box.y - (box.y - shownHeight) * align.y;
        for (int i = 0; i < shown; ++i) {
            const Line& line = lines[static_cast<std::size_t>(i)];
            // Negative when a line is wider than the box, unless align.x is 0: a centred line then
            // sticks out on both sides.
            const float left = (box.x - line.width) * align.x;
            const float baseline = top - font->ascender() * base - lineHeight * static_cast<float>(i);
            for (std::size_t k = line.begin; k < line.end; ++k) {
                TextGlyph g = placed[k];
                g.pen = {left + g.pen.x, baseline};
                l.glyphs.push_back(g);
            }
        }
        return l;
    };

    if (!bestFit) return build(fontSize_, false);
    // The largest size in range whose lines fit the height (and, overflowing, the width).
    int lo = std::max(1, minSize_), hi = std::max(lo, maxSize_);
    // The smallest size is the answer even if it doesn't fit either.
    TextLayout best = build(lo, false);
    while (lo < hi) {
        // Rounds up so that lo = mid always advances: with 10 and 11 left it tries 11, whereas
        // rounding down would try 10 forever.
        const int mid = (lo + hi + 1) / 2;
        TextLayout probe = build(mid, true);
        // Wrapped lines have already been broken to the width, so only their height is tested.
        const bool fits = probe.height <= box.y + 0.01f && (wrap || probe.width <= box.x + 0.01f);
        if (fits) {
            lo = mid;
            best = build(mid, false);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void Text::draw(Painter& painter, const DrawContext& ctx) const {
    const auto font = resolveFont();
    if (!font) return drawPlaceholder(painter, ctx.screen);
    const RectTransform* rt = rectTransform();
    // Without a rectangle the screen area is divided by the scale, to get back to the units the
    // layout works in.
    const TextLayout l = layout(rt ? rt->rect().size() : ctx.screen.size() / ctx.scale);
    const glm::vec4 base = drawColour(ctx);
    // Paints the whole layout once, moved by `offset`. With `only` set, as for a shadow, that
    // colour replaces the tag colours too.
    auto paint = [&](glm::vec2 offset, const glm::vec4* only) {
        GlyphRun run;
        glm::vec4 runColour(0.0f);
        auto flush = [&] {
            if (!run.glyphs.empty()) painter.glyphs(run, runColour);
            run.glyphs.clear();
        };
        for (const TextGlyph& g : l.glyphs) {
            if (g.character == U' ') continue;
            glm::vec4 c = only ? *only : base;
            // A tag's colour replaces the graphic's own but still takes the tint, and its alpha is
            // multiplied by the drawn one, so tagged text fades along with the rest.
            if (!only && g.colour != kUntagged)
                c = {glm::vec3(g.colour) * glm::vec3(tint_), g.colour.a * base.a};
            const float px = g.size * ctx.scale;
            // A run has one face, size and colour, so a change in any of them sends off what was
            // gathered so far.
            if (g.face != run.face || px != run.pixelSize || c != runColour) {
                flush();
                run.font = font.get();
                run.face = g.face;
                run.pixelSize = px;
                runColour = c;
            }
            run.glyphs.emplace_back(g.index, ctx.screen.min() + (g.pen + offset) * ctx.scale);
        }
        // The last run has no following change to send it off.
        flush();
    };
    // Shadows are painted first, so the text itself, painted last, lies on top.
    for (const Shadow* effect : gameObject()->GetComponents<Shadow>()) {
        if (!effect->enabled()) continue;
        glm::vec4 c = effect->effectColor;
        // A half-transparent text halves its shadow's alpha: 0.5 becomes 0.25.
        if (effect->useGraphicAlpha) c.a *= base.a;
        for (glm::vec2 offset : effect->offsets()) paint(offset, &c);
    }
    paint({0, 0}, nullptr);
}

void Text::describe(TypeBuilder<Text>& t) {
    t.inherit<Graphic>()
        .field("text", &Text::text_)
        .field("font", &Text::font_)
        .field("fontSize", &Text::fontSize_)
        .field("alignment", &Text::alignment_)
        .field("supportRichText", &Text::supportRichText_)
        .field("horizontalOverflow", &Text::horizontalOverflow_)
        .field("verticalOverflow", &Text::verticalOverflow_)
        .field("resizeTextForBestFit", &Text::bestFit_)
        .field("resizeTextMinSize", &Text::minSize_)
        .field("resizeTextMaxSize", &Text::maxSize_)
        .field("lineSpacing", &Text::lineSpacing_);
}

}  // namespace engine::ui
