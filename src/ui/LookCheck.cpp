#include "ui/LookCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "ui/ItemPanel.h"
#include "ui/SliderSP.h"
#include "ui/UIManager.h"
#include "ui/Window.h"

namespace game::look {
namespace {

using engine::ui::Bitmap;
using engine::ui::DrawItem;
using engine::ui::Image;
using engine::ui::Rect;
using engine::ui::Text;

constexpr glm::vec4 kUntagged{-1.0f};

// One element the window shows, in drawing order.
struct Shown {
    const DrawItem* item;
    std::size_t order;
    std::string path;
    Rect seen;  // what is left of it on the screen after the masks
};

struct Ink {
    Rect box;
    glm::vec4 colour;  // before the groups' alpha
};

bool isUnder(const engine::GameObject* go, const engine::GameObject& root) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &root) return true;
    return false;
}

std::vector<std::string> words(const std::string& name) {
    std::vector<std::string> out;
    std::string w;
    auto flush = [&] {
        if (!w.empty()) out.push_back(w);
        w.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            flush();
            continue;
        }
        const bool upper = std::isupper(static_cast<unsigned char>(c));
        const bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        if (upper && prevLower) flush();
        w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    flush();
    return out;
}

bool hasWord(const std::string& name, const std::set<std::string>& set) {
    for (const auto& w : words(name))
        if (set.contains(w)) return true;
    return false;
}

// An image whose name says it shows a picture: an icon, portrait, flag, star, map card or reward. Its
// template leaves the sprite to the code that fills it from data, so drawn without one it is a plain
// square. Names of backgrounds and frames (bg, frame, mask, ...) never count, even beside a picture word
// ("IconBg" is the plate under an icon).
bool namesPicture(const std::string& name) {
    static const std::set<std::string> picture{"icon",    "flag", "star",  "stars",  "portrait", "photo",
                                               "picture", "pic",  "thumb", "emblem", "badge",    "avatar",
                                               "logo",    "img",  "image", "head",   "reward",   "chest"};
    static const std::set<std::string> plate{"bg",     "back",  "backdrop", "frame", "mask",
                                             "border", "light", "shadow",   "fill",  "bar",
                                             "line",   "split", "btn",      "button"};
    // Names written in one word ("scenethumb") still say what they show.
    static const std::vector<std::string> within{"icon", "thumb", "flag", "portrait", "avatar", "emblem"};
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool inside = std::any_of(within.begin(), within.end(),
                                    [&](const std::string& w) { return lower.find(w) != std::string::npos; });
    return (hasWord(name, picture) || inside) && !hasWord(name, plate);
}

bool drawsSomething(const DrawItem& item, bool clipped = true) {
    if (!item.visible || item.clip.empty()) return false;
    if (clipped && !item.clip.overlaps(item.screen)) return false;
    if (!item.graphic) return true;
    const auto* g = item.graphic;
    if (!g->isActiveAndEnabled() || g->cull() || item.alpha <= 0) return false;
    return g->color().a * g->tint().a * item.alpha > 0.05f;
}

double luminance(glm::vec3 c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(glm::vec3 a, glm::vec3 b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

glm::vec3 at(const Bitmap& b, int x, int y) {
    const auto p = b.pixel(x, b.height - 1 - y);
    return glm::vec3(p) / 255.0f;
}

std::string colourName(glm::vec4 c) {
    return fmt::format("#{:02x}{:02x}{:02x}", static_cast<int>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255)),
                       static_cast<int>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255)),
                       static_cast<int>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255)));
}

std::string shortText(const std::string& s) {
    std::string t = s.substr(0, 40);
    std::replace(t.begin(), t.end(), '\n', ' ');
    return t + (s.size() > 40 ? "..." : "");
}

// The boxes of a text's drawn letters on the screen (pixels), each from its baseline up to about the
// height of a capital, with its colour.
std::vector<Ink> inkOf(const Text& text, const DrawItem& item) {
    std::vector<Ink> out;
    const auto* rt = text.rectTransform();
    const auto l = text.layout(rt ? rt->rect().size() : item.drawn.size() / item.scale);
    const glm::vec4 base = text.color() * text.tint();
    for (const auto& g : l.glyphs) {
        if (g.character == U' ' || g.character == U'\t') continue;
        const glm::vec2 lo = item.drawn.min() + glm::vec2(g.pen.x, g.pen.y - 0.15f * g.size) * item.scale;
        const glm::vec2 hi =
            item.drawn.min() + glm::vec2(g.pen.x + g.advance, g.pen.y + 0.7f * g.size) * item.scale;
        const glm::vec4 c = g.colour == kUntagged ? base
                                                  : glm::vec4(glm::vec3(g.colour) * glm::vec3(text.tint()),
                                                              g.colour.a * base.a);
        out.push_back({Rect::fromMinMax(lo, hi).intersect(item.clip), c});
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

// A text as it reads, without its rich-text tags.
std::string withoutTags(const std::string& text) {
    static const std::regex tags("<[^>]*>");
    return std::regex_replace(text, tags, "");
}

std::string trimmedText(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

float area(const Rect& r) {
    return r.empty() ? 0.0f : r.width * r.height;
}

class Looker {
public:
    Looker(engine::ui::UiSystem& ui, engine::GameObject& window, std::string name)
        : ui_(ui), window_(window), name_(std::move(name)) {}

    std::vector<Finding> run() {
        screen_ = {0, 0, static_cast<float>(engine::Screen::width()),
                   static_cast<float>(engine::Screen::height())};
        collect();
        if (shown_.empty()) return {};
        draw();
        screen_ = {0, 0, static_cast<float>(picture_.width), static_cast<float>(picture_.height)};
        findFrame();
        for (const auto& s : shown_) {
            if (!s.item->graphic) {
                add(s, "missing-picture", "a component of its template could not be made");
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(s.item->graphic)) lookAtImage(s, *image);
            if (const auto* raw = dynamic_cast<const engine::ui::RawImage*>(s.item->graphic))
                if (!raw->texture.empty() &&
                    !engine::ui::SpriteLibrary::of(ui_.engine()).texture(raw->texture))
                    add(s, "missing-picture", "texture '" + raw->texture + "' is not in the sample");
            if (const auto* text = dynamic_cast<const Text*>(s.item->graphic)) lookAtText(s, *text);
            lookAtPlace(s);
        }
        overlaps();
        repeats();
        emptyPlaces();
        barsAgainstFigures();
        emptyRows();
        captionsWithoutValues();
        bareButtons();
        return std::move(findings_);
    }

private:
    void add(const Shown& s, std::string kind, std::string detail) {
        findings_.push_back({name_, s.path, std::move(kind), std::move(detail)});
    }

    // An object's path from the window's object down, as findings name it.
    std::string pathOf(const engine::GameObject& go) const {
        const std::string prefix = [&] {
            const auto* parent = window_.transform()->parent();
            return parent ? engine::ui::objectPath(*parent->gameObject()) + "/" : std::string();
        }();
        std::string path = engine::ui::objectPath(go);
        return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    }

    void collect() {
        std::size_t order = 0;
        for (const auto& batch : ui_.batches())
            for (const auto& item : batch.items) {
                ++order;
                if (!isUnder(item.object, window_) || !drawsSomething(item, false)) continue;
                // Cut away by a mask of the window (a row scrolled out of its list) is no fault; wholly
                // past the screen is (the screen is the clip of what no mask holds).
                if (!item.clip.overlaps(item.screen) && (isMasked(item.clip) || item.screen.empty()))
                    continue;
                shown_.push_back({&item, order, pathOf(*item.object), item.screen.intersect(item.clip)});
            }
    }

    // The screen as drawn, and once more with every text clear: the pixels behind each text.
    void draw() {
        picture_ = engine::ui::renderScreen();
        std::vector<std::pair<Text*, glm::vec4>> saved;
        for (const auto& batch : ui_.batches())
            for (const auto& item : batch.items)
                if (auto* text = dynamic_cast<Text*>(item.graphic)) {
                    saved.emplace_back(text, text->color());
                    text->setColor({glm::vec3(text->color()), 0.0f});
                }
        behind_ = engine::ui::renderScreen();
        for (auto& [text, colour] : saved) text->setColor(colour);
    }

    // The window's frame. The templates of dialogs put everything a player reads on a sheet, their child
    // "Frame" (a full-screen mask or dimming image beside it frames nothing); a window without one (a
    // full-screen panel, the HUD, a pop-up of its own) is framed by the screen.
    void findFrame() {
        frame_ = screen_;
        for (const engine::Transform* child : window_.transform()->children()) {
            const auto* rt = dynamic_cast<const engine::ui::RectTransform*>(child);
            if (!rt || child->gameObject()->name() != "Frame" || !child->gameObject()->activeInHierarchy())
                continue;
            frame_ = rt->screenRect();
            framePath_ = window_.name() + "/Frame";
        }
    }

    void lookAtImage(const Shown& s, const Image& image) {
        const std::string& sprite = image.sprite();
        if (!sprite.empty()) {
            if (!engine::ui::SpriteLibrary::of(ui_.engine()).sprite(sprite)) {
                add(s, "missing-picture", "sprite '" + sprite + "' is not in the sample");
                return;
            }
            // A sprite of one colour draws what no sprite draws, and is judged as such.
            if (!isPlainSprite(sprite)) return;
        }
        // Without a sprite (or with a plain one) an image is one colour. That is how the templates draw
        // backgrounds, plates, bars and buttons, which carry texts or pictures of their own: a one-colour
        // panel is no fault. It is a plain square where the template meant a picture:
        //  - the image is named as one (icon, flag, star, portrait, thumb, reward, ...; never a bg, frame,
        //    mask, bar or button), which is how the templates name the images their code fills from data;
        //  - it is a small square tile that nothing covers (isBareTile), which a player can only read as a
        //    missing icon (a slot's empty plate);
        //  - it is a round gauge (isRoundGauge) without its picture: a pie cut from a square.
        if (isRoundGauge(image)) {
            add(s, "plain-square",
                "a round gauge drawn as a plain " + colourName(image.color()) +
                    " square without its picture");
            return;
        }
        if (isLabelled(s)) return;
        const bool named = namesPicture(s.item->object->name());
        const bool bare = isBareTile(s);
        // A plate named as a picture that carries its picture (an image with a sprite over a fifth of it:
        // the default head on a portrait's plate) is that picture's frame.
        const auto sprited = [this](const Shown& o) {
            const auto* over = dynamic_cast<const Image*>(o.item->graphic);
            return over && !over->sprite().empty() && !isPlainSprite(over->sprite());
        };
        if (!bare && named && drawnOver(s, sprited) > 0.2f * area(s.item->screen)) return;
        if (named || bare)
            add(s, "plain-square",
                "drawn as a plain " + colourName(image.color()) + " square without a picture" +
                    (sprite.empty() ? "" : " (its sprite '" + sprite + "' is one colour)"));
    }

    // The sprite fills its rectangle (its rim's smoothing and rounded corners aside) with one colour: a
    // plain square, whatever file it comes from. A shape cut out of one colour (a star, a lock, a dot)
    // is a picture.
    bool isPlainSprite(const std::string& name) {
        const auto [known, fresh] = plainSprites_.try_emplace(name, false);
        if (!fresh) return known->second;
        const auto sprite = engine::ui::SpriteLibrary::of(ui_.engine()).sprite(name);
        if (!sprite || !sprite->texture || sprite->rect.empty()) return false;
        const Bitmap& px = sprite->texture->pixels;
        const Rect& r = sprite->rect;
        std::optional<glm::ivec3> first;
        long shown = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()) && y < px.height; ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()) && x < px.width; ++x) {
                ++all;
                const auto p = px.pixel(x, y);
                if (p.a < 128) continue;
                ++shown;
                const glm::ivec3 c(p.r, p.g, p.b);
                if (!first) first = c;
                if (glm::any(glm::greaterThan(glm::abs(c - *first), glm::ivec3(6)))) return false;
            }
        return known->second = all > 0 && shown >= 0.9 * all;
    }

    // The area of `s` that elements drawn after it cover, of those `counts` takes.
    template <class Counts>
    float drawnOver(const Shown& s, Counts counts) const {
        const Rect& r = s.item->screen;
        float covered = 0;
        for (const auto& o : shown_)
            if (o.order > s.order && counts(o)) covered += area(o.seen.intersect(r));
        return covered;
    }

    // A small square tile (24 to 160 units) that nothing covers beyond a fifth: a notice dot or a count
    // badge does not make it a picture; a label or an icon on it does.
    bool isBareTile(const Shown& s) const {
        const Rect& r = s.item->screen;
        const float units = std::max(r.width, r.height) / s.item->scale;
        const bool square =
            r.width > 0 && r.height > 0 && r.width / r.height > 0.75f && r.width / r.height < 1.34f;
        if (!square || units < 24 || units > 160) return false;
        return drawnOver(s, [](const Shown&) { return true; }) <= 0.2f * area(r);
    }

    // An opaque radial fill; a see-through one is a cooldown's shade over an icon.
    static bool isRoundGauge(const Image& image) {
        return image.type() == engine::ui::ImageType::Filled &&
               image.fillMethod() != engine::ui::FillMethod::Horizontal &&
               image.fillMethod() != engine::ui::FillMethod::Vertical && image.color().a >= 0.9f;
    }

    // A label as large as the image makes it a button or a plate ("SendReward" is a button saying
    // "Send"); a count or a level drawn on an icon is small beside it.
    bool isLabelled(const Shown& s) const {
        const Rect& r = s.item->screen;
        return std::any_of(shown_.begin(), shown_.end(), [&](const Shown& o) {
            const auto* label = dynamic_cast<const Text*>(o.item->graphic);
            return o.order > s.order && label && area(o.seen.intersect(r)) >= 0.5f * area(r) &&
                   !label->text().empty();
        });
    }

    void lookAtText(const Shown& s, const Text& text) {
        if (text.text().empty()) return;
        raw(s, text.text());
        const auto* rt = text.rectTransform();
        if (!rt) return;
        const glm::vec2 box = rt->rect().size();
        const auto laid = text.layout(box);
        const bool wrap = text.horizontalOverflow() == engine::ui::HorizontalWrapMode::Wrap;
        const bool truncate = text.verticalOverflow() == engine::ui::VerticalWrapMode::Truncate;
        if (truncate && !text.resizeTextForBestFit()) {
            const auto all = text.layout({box.x, 1e6f});
            if (laid.glyphs.size() < all.glyphs.size())
                add(s, "cut-text",
                    fmt::format("'{}': {} of its {} lines fit its box {}x{}", shortText(text.text()),
                                std::max(0, static_cast<int>(
                                                std::floor(box.y / (all.height / std::max(1, all.lines))))),
                                all.lines, box.x, box.y));
        }
        const float lineHeight = laid.lines > 0 ? laid.height / laid.lines : 0;
        if (laid.width > box.x + std::max(2.0f, 0.03f * box.x))
            add(s, "cut-text",
                fmt::format("'{}' is {:.0f} wide in a box of {:.0f}{}", shortText(text.text()), laid.width,
                            box.x, wrap ? " (a word longer than the line)" : ", and does not wrap"));
        else if (!truncate && laid.height > box.y + 0.5f * lineHeight && laid.lines > 1)
            add(s, "cut-text",
                fmt::format("'{}' is {:.0f} high in a box of {:.0f}", shortText(text.text()), laid.height,
                            box.y));
        contrastOf(s, text);
    }

    void raw(const Shown& s, const std::string& t) {
        // The placeholders of the language texts ({0}) and those a format leaves unfilled: named ones
        // ({name}, {{name}}, ${name}, #name#) and printf's (%s, %d, %1$s, %.2f, %@; never "20% off").
        static const std::regex placeholder(
            R"((\{\{?\s*[A-Za-z0-9_.]*\s*\}\}?)|(\$\{[A-Za-z0-9_]+\})|(#[A-Za-z_][A-Za-z0-9_]*#))"
            R"(|(%(\d+\$)?[-+0#]?\d*(\.\d+)?(l|ll|h|z)?([sdifuxXeEgGc](?![A-Za-z])|@)))"
            R"(|(\bui_[A-Za-z0-9_]+\b)|(\bnil\b)|(\bNaN\b)|(\bnan\b)|(-2147483648)|(\binf\b))");
        std::smatch m;
        if (std::regex_search(t, m, placeholder)) {
            add(s, "raw-text", "'" + shortText(t) + "' shows '" + m.str() + "'");
            return;
        }
        // A text that is a key of the language table, whatever its prefix, shows the key in place of its
        // text (a text whose key is itself reads as it should).
        const std::string key = trimmedText(t);
        if (const std::string* text = game::Localization::Find(key); text && *text != key) {
            add(s, "raw-text", "shows the language key '" + key + "'");
            return;
        }
        // A key the table lacks is shown as it stands ("item_name_4009"): three or more lowercase words
        // joined by underscores are no text a player is meant to read.
        static const std::regex keyShape(R"(^[a-z][a-z0-9]*(_[a-z0-9]+){2,}$)");
        if (std::regex_match(key, keyShape))
            add(s, "raw-text", "shows '" + key + "', a language key the texts lack");
    }

    // The median contrast of the letters' colour against the pixels behind them, as drawn.
    void contrastOf(const Shown& s, const Text& text) {
        const float groups = s.item->alpha;
        std::vector<double> ratios;
        int letters = 0;
        std::vector<const Ink*> hidden;
        const auto ink = inkOf(text, *s.item);
        for (const auto& letter : ink) {
            const Rect r = letter.box.intersect(screen_);
            const float a = letter.colour.a * groups;
            if (r.empty() || a <= 0.05f) continue;
            bool changed = false;
            double expected = 0;
            const std::size_t before = ratios.size();
            for (int y = static_cast<int>(r.y) + 1; y < static_cast<int>(r.yMax()); y += 2)
                for (int x = static_cast<int>(r.x) + 1; x < static_cast<int>(r.xMax()); x += 2) {
                    const glm::vec3 bg = at(behind_, x, y);
                    const glm::vec3 fg = glm::mix(bg, glm::vec3(letter.colour), std::min(a, 1.0f));
                    const double c = contrast(fg, bg);
                    ratios.push_back(c);
                    expected = std::max(expected, c);
                    if (glm::any(glm::greaterThan(glm::abs(at(picture_, x, y) - bg), glm::vec3(0.02f))))
                        changed = true;
                }
            if (ratios.size() == before) continue;
            ++letters;
            // A letter that changes no pixel although it differs from what is behind lies under something
            // drawn after it.
            if (!changed && expected > 1.5) {
                hidden.push_back(&letter);
                ratios.resize(before);
            }
        }
        if (letters == 0) return;
        if (!hidden.empty()) hiddenUnder(s, text, hidden, letters);
        if (ratios.empty()) return;
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
        const double median = ratios[ratios.size() / 2];
        if (median < 3.0)
            add(s, "contrast",
                fmt::format("'{}' in {} has a contrast of {:.1f}:1 against what is behind it",
                            shortText(text.text()), colourName(text.color()), median));
    }

    // Letters of a text that a picture or plate of the window drawn after it covers, whichever of the two
    // the template puts first: a player does not read them. What another window lays over this one is the
    // screen's stacking, not this window's fault.
    void hiddenUnder(const Shown& s, const Text& text, const std::vector<const Ink*>& hidden, int letters) {
        const Shown* cover = nullptr;
        int covered = 0;
        for (const auto& o : shown_) {
            if (o.order <= s.order || (!dynamic_cast<const Image*>(o.item->graphic) &&
                                       !dynamic_cast<const engine::ui::RawImage*>(o.item->graphic)))
                continue;
            int n = 0;
            for (const Ink* letter : hidden)
                n += area(letter->box.intersect(o.seen)) > 0.4f * area(letter->box);
            if (n > covered) cover = &o, covered = n;
        }
        // A letter or two under a corner is a cut, not a hidden text.
        if (!cover || covered * 4 < letters) return;
        add(s, "hidden",
            fmt::format("{} of the {} letters of '{}' lie under {}, drawn after it", covered, letters,
                        shortText(text.text()), cover->path));
    }

    // A clip narrower than the screen: a mask of the window (a scrolled list) cuts what it holds on purpose.
    bool isMasked(const Rect& clip) const {
        return clip.x > screen_.x + 1 || clip.y > screen_.y + 1 || clip.xMax() < screen_.xMax() - 1 ||
               clip.yMax() < screen_.yMax() - 1;
    }

    void lookAtPlace(const Shown& s) {
        const Rect footprint = roundFootprint(*s.item).value_or(s.item->screen);
        const Rect r = footprint.intersect(s.item->clip);
        if (r.empty()) {
            if (!isMasked(s.item->clip) && !footprint.empty())
                add(s, "spill",
                    fmt::format("lies wholly past the screen's {} edge", edgeName(footprint, screen_)));
            return;
        }
        // Anything as large as the screen is a backdrop: what lies past the edge was never meant to show.
        if (r.width >= screen_.width * 0.95f && r.height >= screen_.height * 0.95f) return;
        // Past the screen's edge: the root canvas's clip is the screen, so what it cuts off is measured on
        // the element as laid out; a mask of the window (a scrolled list) cuts it on purpose.
        const Rect laid = isMasked(s.item->clip) ? r : footprint;
        const float out = std::max({screen_.x - laid.x, laid.xMax() - screen_.xMax(), screen_.y - laid.y,
                                    laid.yMax() - screen_.yMax()});
        if (out > 2) {
            add(s, "spill",
                fmt::format("reaches {:.0f} px past the screen's {} edge", out, edgeName(laid, screen_)));
            return;
        }
        if (outsideOf(s, r, frame_, framePath_, "the window's frame")) return;
        // A pop-up that a window holds (a template of its own, named as a window: a row's action bubble)
        // is framed by its plate: its own image, else the first image among its children.
        for (const engine::Transform* t = s.item->object->transform()->parent();
             t && t->gameObject() != &window_; t = t->parent()) {
            if (!t->gameObject()->name().ends_with("Window")) continue;
            if (const Shown* plate = plateOf(*t->gameObject()))
                outsideOf(s, r, plate->seen, plate->path, "its pop-up's plate");
            break;
        }
    }

    // A finding when `s`, seen at `r`, lies mostly beyond `frame`; false for the frame itself and what
    // holds it.
    bool outsideOf(const Shown& s, const Rect& r, const Rect& frame, const std::string& framePath,
                   const char* what) {
        if (framePath.empty() || s.path == framePath || framePath.rfind(s.path + "/", 0) == 0) return false;
        const float outside = area(r) - area(r.intersect(frame));
        const float beyond =
            std::max({frame.x - r.x, r.xMax() - frame.xMax(), frame.y - r.y, r.yMax() - frame.yMax()});
        if (beyond <= 8 || outside <= 0.2f * area(r)) return false;
        add(s, "spill",
            fmt::format("lies {:.0f} px outside {} {} ({})", beyond, what, framePath, edgeName(r, frame)));
        return true;
    }

    // A turned image whose picture is round (a wheel: nothing drawn outside the circle its square holds)
    // reaches only as far as that circle, whatever its turn; the corners of its turned square are clear.
    // Everything else is measured by its bounds on the screen, the bounds of the turned rectangle.
    std::optional<Rect> roundFootprint(const DrawItem& item) {
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        const Rect& d = item.drawn;
        if (!image || item.turn == 0 || image->sprite().empty() ||
            image->type() != engine::ui::ImageType::Simple || std::abs(d.width - d.height) > 1)
            return std::nullopt;
        const auto [known, fresh] = roundSprites_.try_emplace(image->sprite(), false);
        if (fresh) known->second = isRoundPicture(image->sprite());
        if (!known->second) return std::nullopt;
        const glm::vec2 c = d.center();
        const float radius = d.width / 2;
        return Rect{c.x - radius, c.y - radius, 2 * radius, 2 * radius};
    }

    // No pixel of the sprite outside the circle its rectangle holds shows (a small margin for the rim's
    // smoothing).
    bool isRoundPicture(const std::string& name) {
        const auto sprite = engine::ui::SpriteLibrary::of(ui_.engine()).sprite(name);
        if (!sprite || !sprite->texture || sprite->rect.empty()) return false;
        const Bitmap& px = sprite->texture->pixels;
        const Rect& r = sprite->rect;
        const float cx = r.x + r.width / 2, cy = r.y + r.height / 2, radius = std::min(r.width, r.height) / 2;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()) && y < px.height; ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()) && x < px.width; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                if (dx * dx + dy * dy > radius * radius * 1.04f && px.pixel(x, y).a > 16) return false;
            }
        return true;
    }

    const Shown* plateOf(const engine::GameObject& popup) const {
        const Shown* child = nullptr;
        for (const auto& o : shown_) {
            if (!dynamic_cast<const Image*>(o.item->graphic)) continue;
            if (o.item->object == &popup) return &o;
            const auto* parent = o.item->object->transform()->parent();
            if (!child && parent && parent->gameObject() == &popup) child = &o;
        }
        return child;
    }

    static std::string edgeName(const Rect& r, const Rect& f) {
        const float left = f.x - r.x, right = r.xMax() - f.xMax(), bottom = f.y - r.y,
                    top = r.yMax() - f.yMax();
        const float m = std::max({left, right, bottom, top});
        return m == left ? "left" : m == right ? "right" : m == bottom ? "bottom" : "top";
    }

    // A text the window shows, with its letters.
    struct Lettered {
        const Shown* s;
        const Text* text;
        std::vector<Ink> ink;
        Rect all;  // around every letter
    };

    // Letters of two texts drawn over each other, and a small picture drawn over letters of a text.
    void overlaps() {
        const std::vector<Lettered> texts = lettered();
        textsOverTexts(texts);
        picturesOverTexts(texts);
    }

    std::vector<Lettered> lettered() const {
        std::vector<Lettered> texts;
        for (const auto& s : shown_)
            if (const auto* t = dynamic_cast<const Text*>(s.item->graphic); t && !t->text().empty()) {
                auto ink = inkOf(*t, *s.item);
                if (!ink.empty()) texts.push_back({&s, t, ink, bounds(ink)});
            }
        return texts;
    }

    // How many of the letters `r` covers (each over two fifths of its box).
    static int lettersUnder(const std::vector<Ink>& ink, const Rect& r) {
        int n = 0;
        for (const auto& i : ink)
            if (area(i.box.intersect(r)) > 0.4f * area(i.box)) ++n;
        return n;
    }

    // A text is reported once, over the first text it covers. Copies of one notice (the same path: damage
    // figures, score pops) rise and fade over each other for a moment; that is how they show.
    void textsOverTexts(const std::vector<Lettered>& texts) {
        for (std::size_t j = 1; j < texts.size(); ++j)
            for (std::size_t i = 0; i < j; ++i) {
                if (texts[i].s->path == texts[j].s->path || !texts[i].all.overlaps(texts[j].all)) continue;
                int n = 0;
                for (const auto& ink : texts[j].ink) n += lettersUnder(texts[i].ink, ink.box) > 0;
                if (n == 0) continue;
                add(*texts[j].s, "overlap",
                    fmt::format("'{}' is drawn over '{}' ({})", shortText(texts[j].text->text()),
                                shortText(texts[i].text->text()), texts[i].s->path));
                break;
            }
    }

    // A small picture (up to 128 units) drawn after a text over its letters; a text inside the picture's
    // object is its own.
    void picturesOverTexts(const std::vector<Lettered>& texts) {
        for (const auto& s : shown_) {
            if (!dynamic_cast<const Image*>(s.item->graphic)) continue;
            const Rect r = s.seen;
            if (r.empty() || std::max(r.width, r.height) / s.item->scale > 128) continue;
            for (const auto& t : texts) {
                if (t.s->order > s.order || !t.all.overlaps(r) || isUnder(t.s->item->object, *s.item->object))
                    continue;
                if (const int n = lettersUnder(t.ink, r); n > 0)
                    add(s, "overlap",
                        fmt::format("covers {} letter(s) of '{}' ({})", n, shortText(t.text->text()),
                                    t.s->path));
            }
        }
    }

    // What a player reads or recognises in a place: a text with letters or figures, or a picture (an image
    // with a sprite that is not one plain colour, or a texture).
    bool tellsSomething(const Shown& o) {
        if (const auto* t = dynamic_cast<const Text*>(o.item->graphic))
            return std::any_of(t->text().begin(), t->text().end(),
                               [](unsigned char c) { return std::isalnum(c) || c >= 0x80; });
        if (const auto* image = dynamic_cast<const Image*>(o.item->graphic))
            return !image->sprite().empty() && !isPlainSprite(image->sprite());
        return dynamic_cast<const engine::ui::RawImage*>(o.item->graphic) != nullptr;
    }

    // Places that stay empty where a player expects content: a list that shows no row (and no word saying
    // why), and a box over a third of the window with nothing in it. A window is drawn from its data: an
    // empty list or box means the data did not reach it, or the window was shown before its answer.
    void emptyPlaces() {
        const float windowArea = area(frame_.intersect(screen_));
        std::vector<Rect> lists;
        for (const auto* scroll : window_.GetComponentsInChildren<engine::ui::ScrollRect>()) {
            if (!scroll->isActiveAndEnabled()) continue;
            const auto* place = scroll->viewport()
                                    ? scroll->viewport()
                                    : dynamic_cast<const engine::ui::RectTransform*>(scroll->transform());
            if (!place) continue;
            const Rect r = place->screenRect().intersect(screen_);
            if (area(r) < 0.02f * area(screen_)) continue;
            lists.push_back(r);
            // Its rows, a word saying why there are none, or another pane standing in its place.
            if (std::any_of(shown_.begin(), shown_.end(), [&](const Shown& o) {
                    return area(o.seen.intersect(r)) >= 0.5f * area(o.seen) && tellsSomething(o);
                }))
                continue;
            findings_.push_back(
                {name_, pathOf(*scroll->gameObject()), "empty",
                 fmt::format("the list shows no row in its {:.0f}x{:.0f} place", r.width, r.height)});
        }
        // Lists going down: a scroll's content in its viewport, and a list panel in its parent's place.
        for (const auto* scroll : window_.GetComponentsInChildren<engine::ui::ScrollRect>())
            if (scroll->isActiveAndEnabled() && scroll->vertical && !scroll->horizontal)
                floatingRows(scroll->content(),
                             scroll->viewport()
                                 ? scroll->viewport()
                                 : dynamic_cast<const engine::ui::RectTransform*>(scroll->transform()));
        for (const auto* panel : window_.GetComponentsInChildren<ItemPanel>()) {
            const auto* parent = panel->transform()->parent();
            if (!panel->isActiveAndEnabled() || !parent ||
                panel->GetComponentInParent<engine::ui::ScrollRect>() ||
                !panel->GetComponent<engine::ui::VerticalLayoutGroup>())
                continue;
            floatingRows(dynamic_cast<const engine::ui::RectTransform*>(panel->transform()),
                         dynamic_cast<const engine::ui::RectTransform*>(parent));
        }
        bareSheet();
        for (const auto& s : shown_) {
            const auto* image = dynamic_cast<const Image*>(s.item->graphic);
            if (!image || (!image->sprite().empty() && !isPlainSprite(image->sprite())) ||
                s.path == framePath_)
                continue;
            const Rect& r = s.seen;
            if (area(r) < 0.3f * windowArea ||
                (r.width >= 0.95f * screen_.width && r.height >= 0.95f * screen_.height))
                continue;
            // A list's place is judged as a list.
            if (std::any_of(lists.begin(), lists.end(),
                            [&](const Rect& l) { return area(l.intersect(r)) > 0.5f * area(r); }))
                continue;
            float told = 0;
            for (const auto& o : shown_)
                if (o.order > s.order && tellsSomething(o)) told += area(o.seen.intersect(r));
            if (told < 0.02f * area(r))
                add(s, "empty",
                    fmt::format("a {:.0f}x{:.0f} box, {:.0f}% of the window, with nothing drawn in it",
                                r.width, r.height, 100 * area(r) / windowArea));
        }
    }

    // Where an element tells what it tells: a text over its letters (not over the box it may fill),
    // anything else over what is left of it on the screen.
    static Rect toldPlace(const Shown& o) {
        const auto* text = dynamic_cast<const Text*>(o.item->graphic);
        return text ? bounds(inkOf(*text, *o.item)) : o.seen;
    }

    // A sheet that shows next to nothing: the window's frame, or the opaque plate of a full-screen
    // window, holding no more than a title and a button (two things a player reads, their letters and
    // pictures over less than a twentieth of it). Its data reached none of it; a message under a title
    // is something.
    void bareSheet() {
        Rect sheet = frame_;
        if (framePath_.empty()) {
            const bool plated = std::any_of(shown_.begin(), shown_.end(), [&](const Shown& o) {
                const auto* image = dynamic_cast<const Image*>(o.item->graphic);
                return image && image->sprite().empty() && image->color().a >= 0.95f &&
                       area(o.seen) >= 0.95f * area(screen_);
            });
            if (!plated) return;
        }
        sheet = sheet.intersect(screen_);
        float told = 0;
        int things = 0;
        for (const auto& o : shown_) {
            if (!tellsSomething(o)) continue;
            const Rect place = toldPlace(o).intersect(sheet);
            if (area(place) <= 0) continue;
            ++things;
            told += area(place);
        }
        if (things <= 2 && told < 0.05f * area(sheet))
            findings_.push_back({name_, framePath_.empty() ? window_.name() : framePath_, "empty",
                                 fmt::format("the {:.0f}x{:.0f} sheet shows {} thing(s) a player reads, over "
                                             "{:.1f}% of it",
                                             sheet.width, sheet.height, things, 100 * told / area(sheet))});
    }

    // A button that shows a plate and nothing on it: its word (or picture) did not reach it. A button
    // that draws nothing of its own is a hit area over what it lies on.
    void bareButtons() {
        for (const auto* button : window_.GetComponentsInChildren<engine::ui::Button>()) {
            if (!button->isActiveAndEnabled()) continue;
            const auto plate = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& o) {
                return o.item->object == button->gameObject() && dynamic_cast<const Image*>(o.item->graphic);
            });
            if (plate == shown_.end() || tellsSomething(*plate) || area(plate->seen) < 16) continue;
            const Rect& r = plate->seen;
            // Any mark on it tells: a word, a sign ("+", "<"), a picture or a shape drawn over part of it.
            const bool told = std::any_of(shown_.begin(), shown_.end(), [&](const Shown& o) {
                if (&o == &*plate || o.order < plate->order) return false;
                const auto* text = dynamic_cast<const Text*>(o.item->graphic);
                if (text && trimmedText(text->text()).empty()) return false;
                const Rect place = toldPlace(o);
                if (!text && !tellsSomething(o) && area(place.intersect(r)) >= 0.6f * area(r)) return false;
                return area(place.intersect(r)) >= 0.5f * area(place);
            });
            if (!told)
                add(*plate, "empty",
                    fmt::format("a {:.0f}x{:.0f} button with no word or picture on it", r.width, r.height));
        }
    }

    // A short list of rows going down whose first row stands well below the top of its place, with
    // nothing above it: the rows float in the middle instead of starting at the top.
    void floatingRows(const engine::ui::RectTransform* content, const engine::ui::RectTransform* place) {
        if (!content || !place) return;
        const Rect view = place->screenRect();
        float top = -1e9f, bottom = 1e9f;
        for (const auto& o : shown_)
            if (isUnder(o.item->object, *content->gameObject()) && o.item->object != content->gameObject()) {
                top = std::max(top, o.item->screen.yMax());
                bottom = std::min(bottom, o.item->screen.y);
            }
        if (top < bottom || top - bottom >= view.height) return;
        const float gap = view.yMax() - top;
        if (gap <= 0.25f * view.height) return;
        // Something the window draws in that band (a title, the columns' heads) is what stands above
        // the rows; the plates behind the whole place are not.
        const Rect band{view.x, top, view.width, gap};
        const bool above = std::any_of(shown_.begin(), shown_.end(), [&](const Shown& o) {
            return !isUnder(o.item->object, *content->gameObject()) && area(o.seen.intersect(band)) > 0 &&
                   area(o.seen.intersect(view)) < 0.9f * area(view);
        });
        if (!above)
            findings_.push_back({name_, pathOf(*place->gameObject()), "empty",
                                 fmt::format("its rows start {:.0f} px below the top of its {:.0f} px place",
                                             gap, view.height)});
    }

    // A bar: a fill cut straight (a filled image) or a slider, with how full it is drawn.
    struct Bar {
        const engine::GameObject* object;
        std::string path;
        float fill;
        Rect seen;
    };

    std::vector<Bar> bars() const {
        std::vector<Bar> out;
        for (const auto& s : shown_)
            if (const auto* image = dynamic_cast<const Image*>(s.item->graphic);
                image && image->type() == engine::ui::ImageType::Filled &&
                (image->fillMethod() == engine::ui::FillMethod::Horizontal ||
                 image->fillMethod() == engine::ui::FillMethod::Vertical))
                out.push_back({s.item->object, s.path, image->fillAmount(), s.seen});
        for (const auto* slider : window_.GetComponentsInChildren<engine::ui::Slider>())
            if (const auto* rt = dynamic_cast<const engine::ui::RectTransform*>(slider->transform());
                rt && slider->isActiveAndEnabled() && !isClimbing(*slider))
                out.push_back({slider->gameObject(), pathOf(*slider->gameObject()), slider->normalizedValue(),
                               rt->screenRect()});
        return out;
    }

    // A bar easing towards its goal shows its value only once it is there.
    static bool isClimbing(const engine::ui::Slider& slider) {
        if (const auto* run = dynamic_cast<const UISliderRun*>(&slider)) return !run->isstop;
        if (const auto* sp = dynamic_cast<const SliderSP*>(&slider)) return !sp->valueList.empty();
        return false;
    }

    // A figure a bar stands for: a count out of a whole ("3/10", "Exp 120/300") or a share ("45%"); its
    // part is what the bar fills.
    static std::optional<double> partOf(const std::string& text) {
        static const std::regex outOf(R"((^|[^\d.])(\d+(\.\d+)?)\s*/\s*\d+(\.\d+)?([^\d.]|$))");
        static const std::regex share(R"((^|[^\d.])(\d+(\.\d+)?)\s*%)");
        const std::string plain = withoutTags(text);
        std::smatch m;
        if (std::regex_search(plain, m, outOf) || std::regex_search(plain, m, share))
            return std::stod(m.str(2));
        return std::nullopt;
    }

    static bool touches(const Rect& label, const Rect& bar) {
        const float reach = std::max(8.0f, std::min(bar.width, bar.height));
        return label.overlaps(
            Rect{bar.x - reach, bar.y - reach, bar.width + 2 * reach, bar.height + 2 * reach});
    }

    // A bar and the figure beside it tell one value: an empty bar beside a figure above 0 is a bar the
    // data did not reach, a figure of 0 (or a blank label in its place) beside a filled bar a figure it
    // did not reach. The figure is the only one the bar's row (its parent, or the part holding both, up
    // to three steps up) shows; a row with several figures does not say which is the bar's. A blank label
    // is the bar's when it touches the bar (within the bar's height): a title further off is another's.
    void barsAgainstFigures() {
        for (const Bar& bar : bars()) {
            const Shown* figure = nullptr;
            const Shown* blank = nullptr;
            std::optional<double> part;
            const engine::Transform* row = bar.object->transform()->parent();
            for (int step = 0; step < 3 && row && !figure && row->gameObject() != &window_;
                 ++step, row = row->parent()) {
                int figures = 0;
                for (const auto& s : shown_) {
                    const auto* t = dynamic_cast<const Text*>(s.item->graphic);
                    if (!t || !isUnder(s.item->object, *row->gameObject())) continue;
                    if (const auto p = partOf(t->text()); p && ++figures == 1) figure = &s, part = p;
                    if (step == 0 && !blank && trimmedText(t->text()).empty() && touches(s.seen, bar.seen))
                        blank = &s;
                }
                if (figures > 1) {
                    figure = nullptr;
                    break;
                }
            }
            if (!figure) {
                if (blank && bar.fill >= 0.05f)
                    add(*blank, "empty",
                        fmt::format("a blank label beside a bar filled to {:.0f}% ({})", 100 * bar.fill,
                                    bar.path));
                continue;
            }
            const std::string& t = dynamic_cast<const Text*>(figure->item->graphic)->text();
            if (bar.fill <= 0.001f && *part > 0)
                findings_.push_back(
                    {name_, bar.path, "empty",
                     "the bar is empty beside '" + shortText(t) + "' (" + figure->path + ")"});
            else if (bar.fill >= 0.05f && *part == 0)
                add(*figure, "empty",
                    fmt::format("'{}' reads 0 beside a bar filled to {:.0f}% ({})", shortText(t),
                                100 * bar.fill, bar.path));
        }
    }

    static std::string withoutDigits(std::string name) {
        std::erase_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        return name;
    }

    // A label's place among the rows of a list: the list, the row (the nearest part beside at least
    // `minimumRows` - 1 others made from its template: the same name up to digits) and the path from the
    // row's template down.
    struct RowPlace {
        const engine::Transform* list;
        const engine::GameObject* row;
        std::string label;
    };

    std::optional<RowPlace> rowOf(const engine::GameObject& go, long minimumRows) const {
        std::string below;
        for (const engine::Transform* t = go.transform(); t && t->gameObject() != &window_; t = t->parent()) {
            if (const engine::Transform* list = t->parent(); list && t != go.transform()) {
                const std::string key = withoutDigits(t->gameObject()->name());
                const auto same = std::count_if(list->children().begin(), list->children().end(),
                                                [&](const engine::Transform* c) {
                                                    return withoutDigits(c->gameObject()->name()) == key;
                                                });
                if (same >= minimumRows) return RowPlace{list, t->gameObject(), key + "/" + below};
            }
            below = below.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + below;
        }
        return std::nullopt;
    }

    static const std::string& textOf(const Shown& s) {
        return dynamic_cast<const Text*>(s.item->graphic)->text();
    }

    // A figure that tells nothing: every digit of it a 0 ("0", "+0%", "0/0", "Lv.0", "00:00"), with at
    // most a short unit beside it.
    static bool readsZero(const std::string& text) {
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

    // The labels of the rows of the window's lists (rows that draw a picture or plate besides their
    // texts: a row of nothing but blank texts is a slot the window leaves unused, which a player does not
    // see), by the row and by the label's place in the rows' template.
    struct RowLabels {
        std::map<const engine::GameObject*, std::vector<const Shown*>> byRow;
        std::map<std::pair<const engine::Transform*, std::string>, std::vector<const Shown*>> byPlace;
    };

    // Whether anything but a text is drawn under `row` (with `picture`, only what a player recognises).
    bool drawsBesideTexts(const engine::GameObject& row, bool picture = false) {
        return std::any_of(shown_.begin(), shown_.end(), [&](const Shown& o) {
            return !dynamic_cast<const Text*>(o.item->graphic) && isUnder(o.item->object, row) &&
                   (!picture || tellsSomething(o));
        });
    }

    RowLabels rowLabels() {
        RowLabels out;
        for (const auto& s : shown_) {
            if (!dynamic_cast<const Text*>(s.item->graphic)) continue;
            // A row stands beside one other at least; a place in the rows is compared over three.
            if (const auto row = rowOf(*s.item->object, 2); row && drawsBesideTexts(*row->row))
                out.byRow[row->row].push_back(&s);
            if (const auto place = rowOf(*s.item->object, 3); place && drawsBesideTexts(*place->row))
                out.byPlace[{place->list, place->label}].push_back(&s);
        }
        return out;
    }

    // Rows whose labels the data did not reach:
    //  - a label left blank in one row while most rows made from its template show a text in it;
    //  - a row whose every label is blank or reads 0, and that shows no picture: a row is drawn for an
    //    entry of the data, which has a name, a picture or a figure;
    //  - a label that reads 0 in every one of three or more rows, while the rows show texts elsewhere.
    void emptyRows() {
        const RowLabels rows = rowLabels();
        for (const auto& [where, list] : rows.byPlace) {
            std::vector<const Shown*> blank;
            const Shown* told = nullptr;
            for (const Shown* s : list)
                if (trimmedText(textOf(*s)).empty())
                    blank.push_back(s);
                else
                    told = s;
            if (!told || list.size() < 3) continue;
            if (blank.size() * 2 < list.size())
                for (const Shown* s : blank)
                    add(*s, "empty",
                        fmt::format("a blank label where {} of the {} rows beside it show a text ('{}')",
                                    list.size() - blank.size(), list.size(), shortText(textOf(*told))));
            if (blank.empty() &&
                std::all_of(list.begin(), list.end(), [](const Shown* s) { return readsZero(textOf(*s)); }))
                add(*list.front(), "empty",
                    fmt::format("reads '{}' in every one of the {} rows of its list",
                                shortText(textOf(*told)), list.size()));
        }
        for (const auto& entry : rows.byRow) {
            const engine::GameObject& row = *entry.first;
            const std::vector<const Shown*>& labels = entry.second;
            // A row with a picture names its entry by it (an item's icon over its count of 0).
            if (drawsBesideTexts(row, true)) continue;
            const auto zero = std::find_if(labels.begin(), labels.end(),
                                           [](const Shown* s) { return readsZero(textOf(*s)); });
            if (zero == labels.end() || !std::all_of(labels.begin(), labels.end(), [](const Shown* s) {
                    return trimmedText(textOf(*s)).empty() || readsZero(textOf(*s));
                }))
                continue;
            add(**zero, "empty",
                "the row's labels read only '" + shortText(textOf(**zero)) +
                    "' and blanks: no name or figure");
        }
    }

    // A caption that leads into a value ("Resets in ", "Level:") with a blank label right after it on its
    // line: the value the data gives did not reach the label.
    void captionsWithoutValues() {
        for (const auto& c : shown_) {
            const auto* caption = dynamic_cast<const Text*>(c.item->graphic);
            if (!caption) continue;
            const std::string& t = caption->text();
            const std::string trimmed = trimmedText(t);
            if (trimmed.empty() ||
                !(trimmed.back() == ':' || std::isspace(static_cast<unsigned char>(t.back()))))
                continue;
            const auto ink = inkOf(*caption, *c.item);
            const Rect letters = bounds(ink);
            if (letters.empty()) continue;
            for (const auto& v : shown_) {
                if (&v == &c || !dynamic_cast<const Text*>(v.item->graphic) ||
                    !trimmedText(textOf(v)).empty())
                    continue;
                const Rect& r = v.seen;
                const float rise = std::min(r.yMax(), letters.yMax()) - std::max(r.y, letters.y);
                if (r.x >= letters.xMax() - 2 && r.x <= letters.xMax() + 2 * letters.height &&
                    rise >= 0.5f * letters.height) {
                    add(v, "empty", "a blank label where '" + shortText(trimmed) + "' leads into a value");
                    break;
                }
            }
        }
    }

    // Rows of one list (siblings made from one template: the same name up to digits) with one title.
    void repeats() {
        std::map<std::pair<const engine::Transform*, std::string>, std::vector<const engine::Transform*>>
            rows;
        std::set<const engine::Transform*> seen;
        for (const auto& s : shown_)
            for (const engine::Transform* t = s.item->object->transform()->parent();
                 t && t->gameObject() != &window_; t = t->parent()) {
                // A row holds what it draws: a drawn element itself ("Name" beside "Name2") is no row.
                if (!t->parent() || !seen.insert(t).second) continue;
                std::string key = t->gameObject()->name();
                key.erase(std::remove_if(key.begin(), key.end(),
                                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }),
                          key.end());
                rows[{t->parent(), key}].push_back(t);
            }
        for (const auto& [where, list] : rows) {
            if (list.size() < 2) continue;
            std::map<std::string, const engine::Transform*> titles;
            for (const auto* row : list) {
                const Shown* title = titleOf(*row->gameObject());
                if (!title) continue;
                const std::string& t = dynamic_cast<const Text*>(title->item->graphic)->text();
                auto [it, fresh] = titles.emplace(t, row);
                if (!fresh) {
                    const std::string first = engine::ui::objectPath(*it->second->gameObject());
                    add(*title, "repeat",
                        "'" + shortText(t) + "' is also the title of " + first.substr(first.rfind('/') + 1));
                }
            }
        }
    }

    // A row's title: its largest text that it, or a part of the row holding it, names as a name or a title
    // ("titleObj/modelText"). A row without one has no title to compare (a "Locked" label is no title).
    const Shown* titleOf(const engine::GameObject& row) const {
        const Shown* best = nullptr;
        int bestScore = 0;
        for (const auto& s : shown_) {
            const auto* t = dynamic_cast<const Text*>(s.item->graphic);
            if (!t || !isUnder(s.item->object, row)) continue;
            if (std::none_of(t->text().begin(), t->text().end(),
                             [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                continue;
            // A title outranks a name (a mail's subject, not its sender's name), then the larger letters.
            int rank = 0;
            for (const engine::Transform* u = s.item->object->transform(); u && u->gameObject() != &row;
                 u = u->parent()) {
                if (hasWord(u->gameObject()->name(), {"title", "subject"})) rank = std::max(rank, 2);
                if (hasWord(u->gameObject()->name(), {"name"})) rank = std::max(rank, 1);
            }
            // Who sent it is no title: two mails of one sender differ by their subjects.
            if (hasWord(s.item->object->name(), {"sender", "from"})) rank = 0;
            if (rank == 0) continue;
            const int score = rank * 1000 + t->fontSize();
            if (score > bestScore) best = &s, bestScore = score;
        }
        return best;
    }

    engine::ui::UiSystem& ui_;
    engine::GameObject& window_;
    std::string name_;
    std::vector<Shown> shown_;
    Bitmap picture_, behind_;
    Rect screen_, frame_;
    std::string framePath_;
    std::vector<Finding> findings_;
    std::map<std::string, bool> roundSprites_;  // sprite name: its picture is round
    std::map<std::string, bool> plainSprites_;  // sprite name: its picture is one colour
};

}  // namespace

std::vector<Finding> lookAt(engine::ui::UiSystem& ui, engine::GameObject& window, const std::string& name) {
    return Looker(ui, window, name).run();
}

namespace {

// The windows the screen shows, as the layers of the window manager stack them.
std::vector<engine::GameObject*> windowsShown() {
    std::vector<engine::GameObject*> windows;
    for (const WindowType layer : {WindowType::WT_PANEL, WindowType::WT_WINDOW, WindowType::WT_TIP})
        if (const engine::Transform* root = UIManager::rootOf(layer))
            for (const engine::Transform* child : root->children())
                if (child->gameObject()->activeInHierarchy()) windows.push_back(child->gameObject());
    return windows;
}

// The drawing order of the last element of each window that covers the screen (a full-screen panel's
// backdrop, the dimming behind a dialog); a window without one is left out.
std::map<const engine::GameObject*, std::size_t> lastCovers(engine::ui::UiSystem& ui,
                                                            const std::vector<engine::GameObject*>& windows) {
    std::map<const engine::GameObject*, std::size_t> covers;
    std::size_t order = 0;
    const glm::vec2 screen{engine::Screen::width(), engine::Screen::height()};
    for (const auto& batch : ui.batches())
        for (const auto& item : batch.items) {
            ++order;
            if (!drawsSomething(item) || !item.graphic) continue;
            const Rect seen = item.screen.intersect(item.clip);
            if (seen.width < 0.95f * screen.x || seen.height < 0.95f * screen.y) continue;
            if (item.graphic->color().a * item.alpha < 0.3f) continue;
            for (const auto* w : windows)
                if (isUnder(item.object, *w)) covers[w] = order;
        }
    return covers;
}

}  // namespace

std::vector<Finding> lookAtScreen(engine::ui::UiSystem& ui) {
    const std::vector<engine::GameObject*> windows = windowsShown();
    const auto covers = lastCovers(ui, windows);
    std::vector<Finding> out;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto mine = covers.find(windows[i]);
        bool covered = false;
        for (std::size_t j = i + 1; j < windows.size() && !covered; ++j) {
            const auto later = covers.find(windows[j]);
            covered = later != covers.end() && (mine == covers.end() || later->second > mine->second);
        }
        if (covered) continue;
        auto found = lookAt(ui, *windows[i], windows[i]->name());
        out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return out;
}

}  // namespace game::look
