#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Painter;

// What a graphic needs to draw itself: its rectangle on the screen, screen pixels per canvas unit
// and the alpha of the canvas groups above it.
struct DrawContext {
    Rect screen;
    float scale = 1;
    float alpha = 1;
};

// Something drawn in a rectangle, with a colour, that the pointer can hit (raycastTarget).
class Graphic : public Component {
public:
    glm::vec4 color() const { return color_; }
    void setColor(glm::vec4 c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // The colour a control's state transition multiplies in.
    glm::vec4 tint() const { return tint_; }
    void setTint(glm::vec4 t) { tint_ = t; }
    // A culled graphic is not drawn; it still takes the pointer.
    bool cull() const { return cull_; }
    void setCull(bool on) { cull_ = on; }
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    // The shader settings the graphic is drawn with; none draws it plainly.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // Colour times tint times the groups' alpha.
    glm::vec4 drawColour(const DrawContext& ctx) const;
    virtual void draw(Painter& painter, const DrawContext& ctx) const;
    // Sizes this graphic asks of a layout (none by default).
    virtual void measure(LayoutSizes& sizes) const {}

    static void describe(TypeBuilder<Graphic>& t) {
        t.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
    }

protected:
    void OnEnable() override { markStructureChanged(*this); }
    void OnDisable() override { markStructureChanged(*this); }
    bool receivesFrameCallbacks() const override { return false; }

    glm::vec4 color_{1.0f};
    bool raycastTarget_ = true;
    bool cull_ = false;
    glm::vec4 tint_{1.0f};
    std::shared_ptr<Material> material_;
};

}  // namespace engine::ui
