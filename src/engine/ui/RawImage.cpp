/*
 * Draws a named texture, or a part of it, over the element's screen rectangle, with a placeholder
 * when the lookup fails.
 */
#include "engine/ui/RawImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

void RawImage::draw(Painter& painter, const DrawContext& ctx) const {
    if (texture.empty()) return Graphic::draw(painter, ctx);
    auto tex = SpriteLibrary::of(gameObject()->engine()).texture(texture);
    if (!tex) {
        reportMissing(*this, reportedMissing_, "texture", texture);
        return drawPlaceholder(painter, ctx.screen);
    }
    // Fractions become source pixels: {0.5, 0, 0.5, 1} of a 200 by 100 texture is {100, 0, 100,
    // 100}.
    const float w = static_cast<float>(tex->pixels.width), h = static_cast<float>(tex->pixels.height);
    painter.image(*tex, {uvRect.x * w, uvRect.y * h, uvRect.z * w, uvRect.w * h}, ctx.screen,
                  drawColour(ctx));
}

}  // namespace engine::ui
