// The layout pass of UiSystem: measures bottom-up what groups and fitters need, then places
// rectangles top-down.
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// Lets callers treat a disabled or inactive component just like an absent one.
template <class T>
T* active(T* c) {
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// The children a group arranges. Those left out for ignoreLayout are still placed by
// placeChildren(), from their own anchors.
std::vector<RectTransform*> layoutChildren(UiSystem& ui, const RectTransform& rt) {
    std::vector<RectTransform*> out;
    for (Transform* child : rt.children()) {
        auto* c = asRect(child);
        if (!c || !c->gameObject()->activeInHierarchy()) continue;
        if (auto* le = active(ui.partsOf(*c).element); le && le->ignoreLayout) continue;
        out.push_back(c);
    }
    return out;
}

// Sizes are kept per pass, so a rectangle measured for its parent's group is not measured again
// when its own group or fitter asks. Children come first, because the group's sizes are made from
// theirs.
const LayoutSizes& measure(UiSystem& ui, RectTransform& rt, unsigned pass) {
    if (rt.measuredPass == pass) return rt.measured;
    const UiParts& parts = ui.partsOf(rt);
    LayoutSizes s;
    if (auto* group = active(parts.layoutGroup)) {
        const auto children = layoutChildren(ui, rt);
        for (RectTransform* c : children) measure(ui, *c, pass);
        s = group->measure(children);
    }
    for (Graphic* g : parts.graphics)
        if (g->isActiveAndEnabled()) g->measure(s);
    if (auto* le = active(parts.element)) le->apply(s);
    // A minimum of 80 with a preferred size of 50 gives a preferred size of 80.
    s.preferred = glm::max(s.preferred, s.min);
    rt.measured = s;
    rt.measuredPass = pass;
    return rt.measured;
}

void place(UiSystem& ui, RectTransform& rt, const Rect& parent, unsigned pass);

void placeChildren(UiSystem& ui, RectTransform& rt, unsigned pass) {
    if (auto* group = active(ui.partsOf(rt).layoutGroup)) {
        // Brings the children's sizes up to date for this pass before the group arranges them;
        // place() below then works from what arrange() set.
        measure(ui, rt, pass);
        group->arrange(rt.rect(), layoutChildren(ui, rt));
    }
    for (Transform* child : rt.children())
        if (auto* c = asRect(child)) place(ui, *c, rt.rect(), pass);
}

void place(UiSystem& ui, RectTransform& rt, const Rect& parent, unsigned pass) {
    if (!rt.gameObject()->activeInHierarchy()) return;
    if (auto* fitter = active(ui.partsOf(rt).fitter)) {
        const LayoutSizes& s = measure(ui, rt, pass);
        for (int axis = 0; axis < 2; ++axis) {
            const auto fit = static_cast<FitMode>(axis == 0 ? fitter->horizontalFit : fitter->verticalFit);
            if (fit == FitMode::Unconstrained) continue;
            glm::vec2 d = rt.sizeDelta();
            const float wanted = fit == FitMode::MinSize ? s.min[axis] : s.preferred[axis];
            // sizeDelta is what the size adds to the span between the anchors. To be 120 wide in a
            // parent of 400 with anchors 0.25 and 0.5, the span gives 100 and the delta is 20.
            d[axis] = wanted - parent.size()[axis] * (rt.anchorMax()[axis] - rt.anchorMin()[axis]);
            rt.setSizeDelta(d);
        }
    }
    // Comes after the fitter, whose sizeDelta feeds the rectangle, and before the children, which
    // are placed inside it.
    rt.applyParentRect(parent);
    placeChildren(ui, rt, pass);
}

}  // namespace

void UiSystem::layoutCanvas(Canvas& canvas) {
    RectTransform* rt = canvas.rectTransform();
    if (!rt) return;
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    auto* scaler = active(canvas.gameObject()->GetComponent<CanvasScaler>());
    float scale = scaler ? scaler->scaleFor(screen) : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negative scales; the
    // division below needs a finite positive one.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1.0f;
    canvas.setScaleFactor(scale);
    // A root canvas covers the screen: its units are pixels divided by the scale.
    const glm::vec2 size = screen / scale;
    // A 1920 by 1080 screen at scale 2 gives a root of 960 by 540 units, centred at pixel (960,
    // 540).
    rt->placeRoot(size, scale, {screen.x / 2, screen.y / 2, 0.0f});
    placeChildren(*this, *rt, passes_);
}

}  // namespace engine::ui
