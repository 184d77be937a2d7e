/*
 * Draws a plain graphic as one filled rectangle; subclasses such as Image reuse drawColour() for
 * their own drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Painter.h"

namespace engine::ui {

glm::vec4 Graphic::drawColour(const DrawContext& ctx) const {
    glm::vec4 c = color_ * tint_;
    c.a *= ctx.alpha;
    return c;
}

void Graphic::draw(Painter& painter, const DrawContext& ctx) const {
    painter.fill(ctx.screen, drawColour(ctx));
}

}  // namespace engine::ui
