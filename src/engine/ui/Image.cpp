/*
 * Draws an image as a whole sprite, nine patches, a partial fill or a plain colour. draw() puts a
 * cut-out around the work when the material lists circles, drawImage() clips to fillShape() and
 * chooses what to show, and drawSprite() places the texture. The sprite is looked up by name at
 * each draw, so no pointer to it is held between frames. Rectangles have y upwards, with (x, y)
 * the lower left corner.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

void drawPlaceholder(Painter& painter, const Rect& r) {
    painter.fill(r, {1, 0, 1, 1});
    // Sizes follow the shorter side: a 200 by 100 rectangle gets a frame of 5 and bars of 10. The
    // frame is at least one pixel.
    painter.frame(r, {0.1f, 0, 0.1f, 1}, std::max(1.0f, std::min(r.width, r.height) * 0.05f));
    const float w = std::min(r.width, r.height) * 0.1f;
    painter.fill({r.x, r.center().y - w / 2, r.width, w}, {0.1f, 0, 0.1f, 1});
    painter.fill({r.center().x - w / 2, r.y, w, r.height}, {0.1f, 0, 0.1f, 1});
}

void reportMissing(const Component& c, std::string& reported, const std::string& what,
                   const std::string& name) {
    // Just the last name is remembered, so a change to another missing name is logged, and so is a
    // change back.
    if (reported == name) return;
    reported = name;
    Debug::LogError(objectPath(*c.gameObject()) + ": " + what + " \"" + name + "\" does not exist");
}

void Image::setSprite(std::string name) {
    // Without an object there is no engine to ask for a library, so the name is simply stored.
    if (!gameObject()) {
        sprite_ = std::move(name);
        return;
    }
    const unsigned replacements = SpriteLibrary::of(gameObject()->engine()).replacements();
    // The same name may now stand for a sprite of another size, so a changed replacement count
    // marks the layout dirty as well.
    if (name == sprite_ && replacements == replacementsSeen_) return;
    sprite_ = std::move(name);
    replacementsSeen_ = replacements;
    markLayoutDirty(*this);
}

void Image::setFillAmount(float a) {
    fillAmount_ = std::clamp(a, 0.0f, 1.0f);
}

std::shared_ptr<const Sprite> Image::resolve() const {
    const std::string& name = overrideSprite_.empty() ? sprite_ : overrideSprite_;
    // Null without a log entry: having no name is a valid state. A missing sprite also gives null,
    // so drawImage() checks the name itself.
    if (name.empty()) return nullptr;
    auto s = SpriteLibrary::of(gameObject()->engine()).sprite(name);
    if (!s) reportMissing(*this, reportedMissing_, "sprite", name);
    return s;
}

void Image::SetNativeSize() {
    if (auto s = resolve(); s && rectTransform()) {
        rectTransform()->setAnchorMax(rectTransform()->anchorMin());
        rectTransform()->setSizeDelta(s->rect.size());
    }
}

void Image::measure(LayoutSizes& sizes) const {
    // The override sprite is ignored here, so a pressed or disabled look does not change the
    // layout. The preferred size is only ever raised.
    if (sprite_.empty()) return;
    if (auto s = SpriteLibrary::of(gameObject()->engine()).sprite(sprite_))
        sizes.preferred = glm::max(sizes.preferred, s->rect.size());
}

std::vector<glm::vec2> Image::fillShape(const Rect& r) const {
    // Clamped again because describe() exposes the field directly, past setFillAmount().
    const float amount = std::clamp(fillAmount_, 0.0f, 1.0f);
    if (amount <= 0) return {};
    const auto method = fillMethod();
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect k = r;
        const bool fromEnd = fillOrigin_ == 1;
        if (method == FillMethod::Horizontal) {
            // For a width of 200 and an amount of 0.25 the strip is 50 wide; from the right end it
            // starts 150 in.
            k.width = r.width * amount;
            if (fromEnd) k.x = r.xMax() - k.width;
        } else {
            k.height = r.height * amount;
            if (fromEnd) k.y = r.yMax() - k.height;
        }
        return {k.min(), {k.xMax(), k.y}, k.max(), {k.x, k.yMax()}};
    }
    // A pie: a wedge from the centre, wide enough to cover the rectangle, clipped to it by the caller.
    const int o = std::clamp(fillOrigin_, 0, 3);
    glm::vec2 centre = r.center();
    float start = 0, total = 360;
    const float turn = fillClockwise_ ? 1.0f : -1.0f;
    if (method == FillMethod::Radial360) {
        // Angles of the origins in degrees: bottom, right, top, left.
        start = std::array<float, 4>{-90, 0, 90, 180}[o];
    } else if (method == FillMethod::Radial180) {
        const std::array<glm::vec2, 4> edge{glm::vec2(r.center().x, r.y),
                                            {r.x, r.center().y},
                                            {r.center().x, r.yMax()},
                                            {r.xMax(), r.center().y}};
        centre = edge[o];
        // The table holds the direction from the edge into the rectangle, and the quarter turn
        // moves to one end of the half circle. From the bottom edge, clockwise, that is 90 + 90 =
        // 180, so the sweep runs from left over the top to the right.
        start = std::array<float, 4>{90, 0, -90, 180}[o] + 90 * turn;
        total = 180;
    } else {
        const std::array<glm::vec2, 4> corner{r.min(), glm::vec2(r.x, r.yMax()), r.max(), {r.xMax(), r.y}};
        centre = corner[o];
        // As above with an eighth of a turn: from the lower left corner, clockwise, 45 + 45 = 90,
        // sweeping from straight up down to 0.
        start = std::array<float, 4>{45, -45, -135, 135}[o] + 45 * turn;
        total = 90;
    }
    // Far beyond the rectangle's diagonal, so the straight chords between arc points still pass
    // outside it. For 100 by 50 it is 300 against about 112.
    const float radius = 2.0f * (r.width + r.height);
    const float sweep = total * amount;
    // Steps of at most 5 degrees: a quarter pie at 0.5 sweeps 45 degrees in 9 steps, giving 10 arc
    // points and the centre.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 5.0f)));
    std::vector<glm::vec2> shape{centre};
    for (int i = 0; i <= steps; ++i) {
        // Clockwise runs towards smaller angles with y upwards.
        const float a =
            glm::radians(start - turn * sweep * static_cast<float>(i) / static_cast<float>(steps));
        shape.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return shape;
}

void Image::drawSprite(Painter& painter, const Sprite& s, const Rect& r, glm::vec4 c, float scale) const {
    const Texture& tex = *s.texture;
    const glm::vec4 b = s.border;
    // Filled images take this path too; their cut is the shape already begun by drawImage().
    if (type() != ImageType::Sliced || b == glm::vec4(0.0f)) {
        Rect dest = r;
        if (preserveAspect_ && s.rect.height > 0 && r.height > 0) {
            // A 100 by 50 sprite wants a ratio of 2. In 300 by 100 it becomes 200 wide, centred
            // with 50 free on both sides.
            const float want = s.rect.width / s.rect.height;
            if (r.width / r.height > want) {
                dest.width = r.height * want;
                dest.x = r.center().x - dest.width / 2;
            } else {
                dest.height = r.width / want;
                dest.y = r.center().y - dest.height / 2;
            }
        }
        painter.image(tex, s.rect, dest, c);
        return;
    }
    // Nine patches: borders keep their size (shrunk together when the rectangle is too small).
    glm::vec4 d = b * scale;  // left, bottom, right, top in screen pixels
    // Borders of 30 and 30 in a width of 40 get the factor 2/3 and become 20 each, leaving no
    // middle. Width and height shrink independently.
    const float fx = d.x + d.z > r.width ? r.width / (d.x + d.z) : 1.0f;
    const float fy = d.y + d.w > r.height ? r.height / (d.y + d.w) : 1.0f;
    d *= glm::vec4(fx, fy, fx, fy);
    // Four cut lines per axis, in texture units for the source and screen pixels for the target.
    // Neighbouring patches share a line, so they meet without gaps.
    const float sx[4] = {s.rect.x, s.rect.x + b.x, s.rect.xMax() - b.z, s.rect.xMax()};
    const float sy[4] = {s.rect.y, s.rect.y + b.y, s.rect.yMax() - b.w, s.rect.yMax()};
    const float dx[4] = {r.x, r.x + d.x, r.xMax() - d.z, r.xMax()};
    const float dy[4] = {r.y, r.y + d.y, r.yMax() - d.w, r.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            painter.image(tex, Rect::fromMinMax({sx[i], sy[j]}, {sx[i + 1], sy[j + 1]}),
                          Rect::fromMinMax({dx[i], dy[j]}, {dx[i + 1], dy[j + 1]}), c);
}

std::optional<std::vector<glm::vec3>> Image::clearCircles(const Rect& screen) const {
    // No value means no cut-out at all. An empty list still starts one, with nothing left clear.
    if (!material_ || !material_->HasProperty(kPointsProperty)) return std::nullopt;
    // Each point is (x, y, r, 0) in units of the image's side, from its centre; r 0 is no circle.
    std::vector<glm::vec3> circles;
    // With a side of 100, the point (0.5, 0, 0.25) is a circle of radius 25, 50 pixels right of
    // the centre.
    const float side = std::min(screen.width, screen.height);
    for (const glm::vec4& p : material_->GetVectorArray(kPointsProperty))
        if (p.z > 0) circles.emplace_back(screen.center() + glm::vec2(p.x, p.y) * side, p.z * side);
    return circles;
}

void Image::draw(Painter& painter, const DrawContext& ctx) const {
    // The fog material: the image shows dark everywhere but in the listed circles.
    const auto clear = clearCircles(ctx.screen);
    if (clear) painter.beginCutOut();
    drawImage(painter, ctx);
    if (clear) painter.endCutOut(*clear);
}

void Image::drawImage(Painter& painter, const DrawContext& ctx) const {
    const bool filled = type() == ImageType::Filled;
    if (filled) {
        auto shape = fillShape(ctx.screen);
        // Leaves before beginShape(), so there is no shape to end; past that point all branches
        // reach endShape().
        if (shape.empty()) return;
        painter.beginShape(shape);
    }
    // Separates a sprite that cannot be shown (placeholder) from none being asked for (plain
    // colour).
    const bool named = !(overrideSprite_.empty() ? sprite_ : overrideSprite_).empty();
    auto s = resolve();
    if (s && s->texture)
        drawSprite(painter, *s, ctx.screen, drawColour(ctx), ctx.scale);
    else if (named)
        drawPlaceholder(painter, ctx.screen);
    else
        Graphic::draw(painter, ctx);
    if (filled) painter.endShape();
}

void Image::describe(TypeBuilder<Image>& t) {
    // The enums are described as their integer fields, so their numbers are part of the data
    // format. The override sprite is left out and is set by code alone.
    t.inherit<Graphic>()
        .field("sprite", &Image::sprite_)
        .field("type", &Image::type_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("preserveAspect", &Image::preserveAspect_);
}

}  // namespace engine::ui
