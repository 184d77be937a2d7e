#pragma once
#include <array>
#include <cstddef>
#include <typeinfo>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectMask2D;

// The toolkit's components on one object, found once per change of the UI's structure.
struct UiParts {
    unsigned structure = 0;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* element = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    bool missing = false;  // a component that could not be made stands here
    std::vector<Graphic*> graphics;
};

// Min, preferred and flexible sizes of a layout element, per axis (x: width, y: height).
struct LayoutSizes {
    glm::vec2 min{0.0f};
    glm::vec2 preferred{0.0f};
    glm::vec2 flexible{0.0f};
};

// The placement of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of itself), the size beyond the anchors and the pivot's offset from the anchors.
// The layout pass turns these into the local position and the rectangle once per frame. A position set
// directly (a plate following its tank, a dragged item) becomes the offset from the anchors, so the
// layout keeps it.
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(glm::vec2 v);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(glm::vec2 v);
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 v);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 v);
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(glm::vec2 v);
    // The same as a move alone (a scroll step): placed at once in the parent's rectangle of the last
    // layout pass, and what lies inside, laid out as it was, is drawn and hit where it moved to without
    // another pass.
    void moveAnchoredPosition(glm::vec2 v);
    // Edges relative to the anchors: lower-left and upper-right.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void setOffsetMin(glm::vec2 v);
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void setOffsetMax(glm::vec2 v);
    // Keeps the anchors and sets the size along one axis (0: width, 1: height).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // In local units, around the pivot: as of the last layout pass.
    Rect rect() const { return rect_; }
    // Lower-left, upper-left, upper-right, lower-right, in world (screen pixel) space.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The bounding box of the world corners.
    Rect screenRect() const { return screenRect(localToWorldMatrix()); }
    // The same, given the local-to-world matrix.
    Rect screenRect(const glm::mat4& localToWorld) const;
    // The parent rectangle the last layout pass placed this one in.
    Rect parentRect() const { return parentRect_; }

    // Used by the layout pass: places this rectangle in its parent's and records the result.
    void applyParentRect(const Rect& parent);
    // Used by the layout pass: a root canvas covering the screen, `size` units scaled to pixels.
    void placeRoot(glm::vec2 size, float scale, const glm::vec3& position);
    // Used by the layout pass: the measured sizes of this element in the current pass.
    LayoutSizes measured;
    unsigned measuredPass = 0;
    UiParts parts;
    // Used by the layout pass: where the elements of this subtree lie in the draw list of a pass.
    struct DrawSpan {
        unsigned pass = 0;
        const Canvas* canvas = nullptr;  // whose batch holds them
        std::size_t begin = 0, end = 0;
        // Neither a mask nor a canvas sorting on its own inside: the span moves as one.
        bool movable = false;
    };
    DrawSpan drawSpan;

    static void describe(TypeBuilder<RectTransform>& t);

protected:
    void hierarchyChanged() override;
    void positionSet() override;
    void OnEnable() override;

private:
    // Where the pivot sits in the parent rectangle before the offset from the anchors.
    glm::vec2 anchorPoint(const Rect& parent) const;

    glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100.0f}, anchoredPosition_{0.0f};
    Rect rect_{-50, -50, 100, 100};
    Rect parentRect_{};
    Ref<Transform> placedIn_;  // the parent whose rectangle parentRect_ is
    bool applying_ = false;    // the layout pass is moving this one
};

// The transform as a rect, or null for a plain one: by its registered type first, as the layout pass
// asks it of every transform of the UI.
inline RectTransform* asRect(Transform* t) {
    if (!t) return nullptr;
    if (t->type().type == typeid(RectTransform)) return static_cast<RectTransform*>(t);
    return dynamic_cast<RectTransform*>(t);
}

// Marks the layout of the object's engine for a rebuild before the next use.
void markLayoutDirty(const Component& anyInTree);
// The same, after components came, went, were switched or moved in the hierarchy.
void markStructureChanged(const Component& anyInTree);

}  // namespace engine::ui
