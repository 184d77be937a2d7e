#pragma once
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
namespace ui {
class Painter;
}

// How the colliders of one layer look from above.
struct TopDownStyle {
    glm::vec4 fill{0.55f, 0.55f, 0.55f, 1.0f};
    glm::vec4 outline{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0: none
    bool dot = false;                           // a small disc at the centre instead of the shape (bullets)
    bool facing = false;  // a mark from the centre along the object's forward axis (tanks)
    // The mesh renderers on the layer are drawn too, over the colliders, as their meshes seen from above:
    // the material's "_Color" times its texture's mean colour ("_Detail", else "_MainTex", when the sprite
    // library knows it; else `fill`), or the colour of a view marker on the object or above it, edged in
    // `outline`.
    bool models = false;
    // Seen through a camera, the static colliders of the layer lie under everything else (the ground).
    bool floor = false;
};

// The physics world seen from straight above: +x to the right, +z upwards. Shapes are the colliders'
// footprints; static geometry first (lower tops first), then bodies, then dots, then the models of the
// layers that show them (lower tops first).
class TopDownView : public Facility {
public:
    static constexpr float kMargin = 2.0f;  // world units around the static geometry

    explicit TopDownView(Engine& engine) : engine_(engine) {}
    static TopDownView& of(Engine& engine) { return engine.facility<TopDownView>(); }

    void setStyle(int layer, const TopDownStyle& style) { styles_[layer] = style; }
    void setDefaultStyle(const TopDownStyle& style) { default_ = style; }
    const TopDownStyle& styleOf(int layer) const;

    bool hasColliders() const;
    // The x/z rectangle of the static colliders plus the margin; empty when there are none.
    ui::Rect levelArea() const;
    // The x/z rectangle of the ground plane (y = 0) inside the camera's view, cut to the far plane.
    ui::Rect groundSeenBy(const Camera& camera) const;

    // The area fitted into the target rectangle (uniform scale, centred).
    void draw(ui::Painter& painter, const ui::Rect& area, const ui::Rect& target) const;
    ui::Bitmap render(int width, int height, const ui::Rect& area,
                      glm::vec4 background = {0.1f, 0.1f, 0.12f, 1.0f}) const;
    ui::Bitmap renderLevel(int width, int height) const { return render(width, height, levelArea()); }
    ui::Bitmap renderSeenBy(const Camera& camera, int width, int height) const {
        return render(width, height, groundSeenBy(camera));
    }

private:
    void drawModels(ui::Painter& painter, float scale, glm::vec2 offset) const;

    Engine& engine_;
    std::unordered_map<int, TopDownStyle> styles_;
    TopDownStyle default_;
};

}  // namespace engine
