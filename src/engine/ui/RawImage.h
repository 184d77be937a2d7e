#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Draws a whole texture (by name) or the part `uvRect` of it (fractions: x, y, width, height).
class RawImage : public Graphic {
public:
    std::string texture;
    glm::vec4 uvRect{0, 0, 1, 1};

    void draw(Painter& painter, const DrawContext& ctx) const override;

    static void describe(TypeBuilder<RawImage>& t) {
        t.inherit<Graphic>().field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
    }

private:
    mutable std::string reportedMissing_;
};

}  // namespace engine::ui
