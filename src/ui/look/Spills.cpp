#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rows.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

using engine::ui::Image;

std::string edgeName(const Rect& r, const Rect& f) {
    const float left = f.x - r.x, right = r.xMax() - f.xMax(), bottom = f.y - r.y, top = r.yMax() - f.yMax();
    const float m = std::max({left, right, bottom, top});
    return m == left ? "left" : m == right ? "right" : m == bottom ? "bottom" : "top";
}

// A turned image whose picture is round (a wheel: nothing drawn outside the circle its square holds)
// reaches only as far as that circle, whatever its turn; the corners of its turned square are clear.
// Everything else is measured by its bounds on the screen, the bounds of the turned rectangle.
Rect footprintOf(const Drawn& drawn, const engine::ui::DrawItem& item) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    const Rect& d = item.drawn;
    if (!image || item.turn == 0 || image->sprite().empty() ||
        image->type() != engine::ui::ImageType::Simple || std::abs(d.width - d.height) > 1 ||
        !drawn.isRoundPicture(image->sprite()))
        return item.screen;
    const glm::vec2 c = d.center();
    const float radius = d.width / 2;
    return Rect{c.x - radius, c.y - radius, 2 * radius, 2 * radius};
}

// A finding when `s`, seen at `r`, lies mostly beyond `frame`; false for the frame itself and what holds it.
bool outsideOf(const Shown& s, const Rect& r, const Rect& frame, const std::string& framePath,
               const char* what, Findings& out) {
    if (framePath.empty() || s.path == framePath || framePath.rfind(s.path + "/", 0) == 0) return false;
    const float outside = area(r) - area(r.intersect(frame));
    const float beyond =
        std::max({frame.x - r.x, r.xMax() - frame.xMax(), frame.y - r.y, r.yMax() - frame.yMax()});
    if (beyond <= 8 || outside <= 0.2f * area(r)) return false;
    out.add(s, "spill",
            fmt::format("lies {:.0f} px outside {} {} ({})", beyond, what, framePath, edgeName(r, frame)));
    return true;
}

// A pop-up's plate: its own image, else the first image among its children.
const Shown* plateOf(const Drawn& drawn, const engine::GameObject& popup) {
    const Shown* child = nullptr;
    for (const auto& o : drawn.shown()) {
        if (!dynamic_cast<const Image*>(o.item->graphic)) continue;
        if (o.item->object == &popup) return &o;
        const auto* parent = o.item->object->transform()->parent();
        if (!child && parent && parent->gameObject() == &popup) child = &o;
    }
    return child;
}

// Beyond the window's frame, or beyond the plate of a pop-up the window holds (a template of its own,
// named as a window: a row's action bubble).
void beyondItsFrame(const Drawn& drawn, const Shown& s, const Rect& r, Findings& out) {
    if (outsideOf(s, r, drawn.frame(), drawn.framePath(), "the window's frame", out)) return;
    for (const engine::Transform* t = s.item->object->transform()->parent();
         t && t->gameObject() != &drawn.window(); t = t->parent()) {
        if (!t->gameObject()->name().ends_with("Window")) continue;
        if (const Shown* plate = plateOf(drawn, *t->gameObject()))
            outsideOf(s, r, plate->seen, plate->path, "its pop-up's plate", out);
        return;
    }
}

// Past the screen's edge: the root canvas's clip is the screen, so what it cuts off is measured on the
// element as laid out; a mask of the window (a scrolled list) cuts it on purpose. Anything as large as the
// screen is a backdrop: what lies past the edge was never meant to show.
void placeOf(const Drawn& drawn, const Shown& s, Findings& out) {
    const Rect& screen = drawn.screen();
    const Rect footprint = footprintOf(drawn, *s.item);
    const Rect r = footprint.intersect(s.item->clip);
    if (r.empty()) {
        if (!drawn.isMasked(s.item->clip) && !footprint.empty())
            out.add(s, "spill",
                    fmt::format("lies wholly past the screen's {} edge", edgeName(footprint, screen)));
        return;
    }
    if (r.width >= screen.width * 0.95f && r.height >= screen.height * 0.95f) return;
    const Rect laid = drawn.isMasked(s.item->clip) ? r : footprint;
    const float past = std::max(
        {screen.x - laid.x, laid.xMax() - screen.xMax(), screen.y - laid.y, laid.yMax() - screen.yMax()});
    if (past > 2)
        return out.add(
            s, "spill",
            fmt::format("reaches {:.0f} px past the screen's {} edge", past, edgeName(laid, screen)));
    beyondItsFrame(drawn, s, r, out);
}

// An element a mask cuts away wholly, outside its list's row while that row shows: pushed out of its
// row, not scrolled away with it.
void pushedOutOfItsRow(const Drawn& drawn, const Shown& m, Findings& out) {
    const engine::GameObject* mask = maskAbove(*m.item->object);
    const auto row = rowOf(*m.item->object, drawn.window(), 2);
    const auto* rect = row ? dynamic_cast<const engine::ui::RectTransform*>(row->row->transform()) : nullptr;
    if (!rect || !mask || !isUnder(row->row, *mask) ||
        std::none_of(drawn.shown().begin(), drawn.shown().end(),
                     [&](const Shown& o) { return isUnder(o.item->object, *row->row); }))
        return;
    if (area(m.item->screen.intersect(rect->screenRect())) >= 0.5f * area(m.item->screen)) return;
    out.add(m, "spill",
            fmt::format("lies outside its row {} and is cut away by the mask of {} while the row shows",
                        drawn.pathOf(*row->row), drawn.pathOf(*mask)));
}

}  // namespace

void findSpills(const Drawn& drawn, Findings& out) {
    for (const auto& s : drawn.shown())
        if (s.item->graphic) placeOf(drawn, s, out);
    for (const auto& m : drawn.maskedAway()) pushedOutOfItsRow(drawn, m, out);
}

}  // namespace game::look
