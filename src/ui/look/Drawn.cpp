/*
 * Captures how a window is drawn and answers questions about it. The constructor gathers the
 * window's draw items, renders the screen with and without letters, finds the frame and measures
 * the ink of each text. Later calls classify sprites or repaint a region up to a chosen element.
 * The gathered entries point at the UI system's own draw items, so those must outlive this object.
 * Sprite verdicts and the background are worked out on first use and kept.
 */
#include "ui/look/Drawn.h"

#include <algorithm>
#include <optional>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/TopDownView.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace game::look {
namespace {

using engine::ui::Bitmap;
using engine::ui::DrawItem;

bool drawsAnything(const DrawItem& item) {
    if (!item.visible || item.clip.empty()) return false;
    // An item without a graphic counts as drawn, since drawAgain paints a placeholder for it.
    if (!item.graphic) return true;
    const auto* g = item.graphic;
    if (!g->isActiveAndEnabled() || g->cull() || item.alpha <= 0) return false;
    // The three alphas multiply, so parts that are each visible can vanish together: 0.3 x 0.3 x
    // 0.5 is 0.045, below the limit.
    return g->color().a * g->tint().a * item.alpha > 0.05f;
}

}  // namespace

// A text is placed by the bounds of its letters, as its rectangle may be much larger than they
// are; anything else by its visible part.
Rect toldPlace(const Shown& o) {
    const auto* text = dynamic_cast<const engine::ui::Text*>(o.item->graphic);
    return text ? bounds(inkOf(*text, *o.item)) : o.seen;
}

// The order of steps matters: collect needs prefix_ for paths and screen_ for isMasked, and
// findFrame falls back on screen_. The entries of texts_ point into shown_, so shown_ must not
// grow once they are made. If nothing is shown, the constructor stops before rendering, and no
// pictures, frame or texts are set.
Drawn::Drawn(engine::ui::UiSystem& ui, engine::GameObject& window, std::string name)
    : ui_(ui), window_(window), name_(std::move(name)) {
    if (const auto* parent = window_.transform()->parent())
        prefix_ = engine::ui::objectPath(*parent->gameObject()) + "/";
    screen_ = {0, 0, static_cast<float>(engine::Screen::width()),
               static_cast<float>(engine::Screen::height())};
    collect(ui);
    if (shown_.empty()) return;
    draw(ui);
    // From here on the screen is measured by the rendered picture, so that rectangles and pixel
    // lookups share one size.
    screen_ = {0, 0, static_cast<float>(picture_.width), static_cast<float>(picture_.height)};
    findFrame();
    for (const auto& s : shown_)
        if (const auto* t = dynamic_cast<const engine::ui::Text*>(s.item->graphic); t && !t->text().empty()) {
            auto ink = inkOf(*t, *s.item);
            // Texts whose letters leave no ink are left out, so users of texts_ can count on at
            // least one letter.
            if (!ink.empty()) texts_.push_back({&s, t, ink, bounds(ink)});
        }
}

engine::Engine& Drawn::engine() const {
    return ui_.engine();
}

std::string Drawn::pathOf(const engine::GameObject& go) const {
    std::string path = engine::ui::objectPath(go);
    // Searching from position 0 only tests the start. With the parent at "Canvas",
    // "Canvas/Shop/Buy" becomes "Shop/Buy"; a path outside the parent is returned whole.
    return path.rfind(prefix_, 0) == 0 ? path.substr(prefix_.size()) : path;
}

void Drawn::collect(engine::ui::UiSystem& ui) {
    std::size_t order = 0;
    for (const auto& batch : ui.batches())
        for (const auto& item : batch.items) {
            // Counts every item of every batch, skipped ones too, starting at 1. drawAgain counts
            // the same way, so an element's order can be passed to it as upTo; moving this below
            // the test would break that match.
            ++order;
            if (!isUnder(item.object, window_) || !drawsAnything(item)) continue;
            Shown s{&item, order, pathOf(*item.object), item.screen.intersect(item.clip)};
            // Cut away by a mask of the window is judged apart; wholly past the screen is a spill (the
            // screen is the clip of what no mask holds).
            if (!item.clip.overlaps(item.screen) && !item.screen.empty() && isMasked(item.clip))
                maskedAway_.push_back(std::move(s));
            else if (!item.clip.overlaps(item.screen) && item.screen.empty())
                continue;
            else
                shown_.push_back(std::move(s));
        }
}

// The second render differs from the first only by the letters, which gives the pixels behind
// them. Texts outside the window are made transparent too.
void Drawn::draw(engine::ui::UiSystem& ui) {
    picture_ = engine::ui::renderScreen();
    std::vector<std::pair<engine::ui::Text*, glm::vec4>> saved;
    for (const auto& batch : ui.batches())
        for (const auto& item : batch.items)
            if (auto* text = dynamic_cast<engine::ui::Text*>(item.graphic)) {
                saved.emplace_back(text, text->color());
                text->setColor({glm::vec3(text->color()), 0.0f});
            }
    behind_ = engine::ui::renderScreen();
    // These are the live texts, so their colours have to be put back before anyone else draws
    // them.
    for (auto& [text, colour] : saved) text->setColor(colour);
}

// The templates of dialogs put everything a player reads on a sheet, their child "Frame" (a full-screen
// mask or dimming image beside it frames nothing); a window without one (a full-screen panel, the HUD, a
// pop-up of its own) is framed by the screen.
void Drawn::findFrame() {
    frame_ = screen_;
    for (const engine::Transform* child : window_.transform()->children()) {
        const auto* rt = dynamic_cast<const engine::ui::RectTransform*>(child);
        if (!rt || child->gameObject()->name() != "Frame" || !child->gameObject()->activeInHierarchy())
            continue;
        // The search does not stop here: of several active children named "Frame", the last one
        // counts.
        frame_ = rt->screenRect();
        framePath_ = window_.name() + "/Frame";
    }
}

bool Drawn::isMasked(const Rect& clip) const {
    // A clip is a mask if it falls short of the screen by more than a pixel on some side. On a
    // screen 1000 wide, a right edge at 999.5 is still the screen's, one at 998 is a mask's.
    return clip.x > screen_.x + 1 || clip.y > screen_.y + 1 || clip.xMax() < screen_.xMax() - 1 ||
           clip.yMax() < screen_.yMax() - 1;
}

// Each pixel of a sprite's rectangle, in its texture, until `each` says to stop; false when the sprite has
// no pixels.
template <class Each>
bool eachSpritePixel(engine::Engine& engine, const std::string& name, Each each) {
    const auto sprite = engine::ui::SpriteLibrary::of(engine).sprite(name);
    if (!sprite || !sprite->texture || sprite->rect.empty()) return false;
    const Bitmap& px = sprite->texture->pixels;
    const Rect& r = sprite->rect;
    // Also bounded by the texture's size, in case the rectangle reaches past it. The callback gets
    // positions relative to the sprite's corner, not the texture's.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()) && y < px.height; ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()) && x < px.width; ++x)
            if (!each(x - r.x, y - r.y, px.pixel(x, y))) return true;
    return true;
}

bool Drawn::isPlainSprite(const std::string& name) const {
    // The entry is made as false and overwritten at the end, so each name is scanned once.
    const auto [known, fresh] = plainSprites_.try_emplace(name, false);
    if (!fresh) return known->second;
    std::optional<glm::ivec3> first;
    long shown = 0, all = 0;
    bool plain = true;
    const bool drawn = eachSpritePixel(engine(), name, [&](float, float, glm::u8vec4 p) {
        ++all;
        // Mostly transparent pixels are left out of the colour comparison but still count in the
        // total, which the 90% test below relies on.
        if (p.a < 128) return true;
        ++shown;
        const glm::ivec3 c(p.r, p.g, p.b);
        if (!first) first = c;
        // Each channel may differ by up to 6 from the first opaque pixel: 100 against 106 is still
        // plain, 107 ends the scan.
        plain = !glm::any(glm::greaterThan(glm::abs(c - *first), glm::ivec3(6)));
        return plain;
    });
    // Plain also means nearly solid: of 1000 pixels, 950 opaque ones pass and 850 do not, so a
    // one-coloured icon on a transparent ground is not plain.
    return known->second = drawn && plain && all > 0 && shown >= 0.9 * all;
}

bool Drawn::isRoundPicture(const std::string& name) const {
    const auto [known, fresh] = roundSprites_.try_emplace(name, false);
    if (!fresh) return known->second;
    const auto sprite = engine::ui::SpriteLibrary::of(engine()).sprite(name);
    // The false entry stays, so a sprite not found at the first call is not looked up again.
    if (!sprite) return false;
    const float cx = sprite->rect.width / 2, cy = sprite->rect.height / 2;
    const float radius = std::min(sprite->rect.width, sprite->rect.height) / 2;
    bool round = true;
    // A small margin for the rim's smoothing.
    const bool drawn = eachSpritePixel(engine(), name, [&](float x, float y, glm::u8vec4 p) {
        const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        // The factor applies to the squared radius, which is about 2% more radius: 50 becomes
        // nearly 51. Beyond that pixels must be almost transparent, so an opaque square fails at
        // its first corner.
        round = dx * dx + dy * dy <= radius * radius * 1.04f || p.a <= 16;
        return round;
    });
    return known->second = drawn && round;
}

bool Drawn::tellsSomething(const Shown& o) const {
    // One letter, digit or non-ASCII byte is enough, which covers other scripts in UTF-8; a lone
    // "+" does not count.
    if (const auto* t = dynamic_cast<const engine::ui::Text*>(o.item->graphic))
        return std::any_of(t->text().begin(), t->text().end(),
                           [](unsigned char c) { return std::isalnum(c) || c >= 0x80; });
    if (const auto* image = dynamic_cast<const engine::ui::Image*>(o.item->graphic))
        return !image->sprite().empty() && !isPlainSprite(image->sprite());
    return dynamic_cast<const engine::ui::RawImage*>(o.item->graphic) != nullptr;
}

// What the screen shows under the canvases: the camera's view, the battle's level from above, or black.
const Bitmap& Drawn::base() const {
    // Rendered on the first call and reused, so later camera moves do not show. With neither a
    // camera nor colliders the bitmap stays empty, and drawAgain knows it by its size.
    if (base_) return *base_;
    engine::Engine& e = engine();
    const int w = static_cast<int>(screen_.width), h = static_cast<int>(screen_.height);
    if (const engine::Camera* camera = engine::CameraView::of(e).camera())
        base_ = engine::CameraView::of(e).render(*camera, w, h);
    else if (const auto& view = engine::TopDownView::of(e); view.hasColliders())
        base_ = view.renderLevel(w, h);
    else
        base_ = Bitmap();
    return *base_;
}

// Repaints the region with the items numbered 1 to upTo, that one included. Graphics are drawn in
// their present state, so a caller can change a colour between two calls and compare the results,
// as the bar check does with a fill.
Region Drawn::drawAgain(const Rect& region, std::size_t upTo) const {
    Region out;
    // Widened to whole pixels, 10.4 to 20.2 becoming 10 to 21, then cut to the screen. A region
    // wholly off the screen comes back without pixels.
    out.at = Rect::fromMinMax(glm::floor(region.min()), glm::ceil(region.max())).intersect(screen_);
    const int w = static_cast<int>(out.at.width), h = static_cast<int>(out.at.height);
    if (w <= 0 || h <= 0) return out;
    out.pixels = Bitmap(w, h);
    const Bitmap& under = base();
    const glm::vec2 origin = out.at.min();
    std::optional<engine::ui::Painter> painter;
    if (under.width == static_cast<int>(screen_.width) && under.height == static_cast<int>(screen_.height)) {
        // Rectangles count y from the bottom, bitmap rows from the top. On a screen 720 high, a
        // region at y 100 and 50 high is copied from rows 570 to 619.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                out.pixels.setPixel(x, y,
                                    under.pixel(x + static_cast<int>(origin.x),
                                                under.height - static_cast<int>(origin.y) - h + y));
        // KeepPixels stops the painter from clearing the background just copied; the other branch
        // starts from opaque black.
        painter.emplace(out.pixels, engine::ui::Painter::KeepPixels{});
    } else {
        painter.emplace(out.pixels, glm::vec4{0, 0, 0, 1});
    }
    const auto shifted = [&](const Rect& r) {
        return Rect{r.x - origin.x, r.y - origin.y, r.width, r.height};
    };
    std::size_t order = 0;
    for (const auto& batch : ui_.batches())
        for (const auto& item : batch.items) {
            // The break leaves only the current batch, but the count is past upTo by then, so each
            // later batch stops at its first item.
            if (++order > upTo) break;
            const Rect clip = item.clip.intersect(out.at);
            if (!item.visible || clip.empty() || !clip.overlaps(item.screen)) continue;
            const Rect local = shifted(clip);
            painter->setClip(&local);
            // The painter's origin is the region's corner, so the turning point is moved there
            // just like the clip and the drawn rectangle.
            painter->setTurn(item.drawn.center() - origin, item.turn);
            const engine::ui::DrawContext ctx{shifted(item.drawn), item.scale, item.alpha};
            if (!item.graphic)
                engine::ui::drawPlaceholder(*painter, ctx.screen);
            else if (item.graphic->isActiveAndEnabled() && !item.graphic->cull() && item.alpha > 0)
                item.graphic->draw(*painter, ctx);
        }
    painter->setTurn({}, 0);
    painter->setClip(nullptr);
    painter->finish();
    return out;
}

}  // namespace game::look
