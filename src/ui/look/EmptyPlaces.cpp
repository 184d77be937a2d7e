#include <algorithm>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "ui/ItemPanel.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

using engine::ui::RectTransform;
using engine::ui::ScrollRect;

const RectTransform* placeOf(const ScrollRect& scroll) {
    return scroll.viewport() ? scroll.viewport() : dynamic_cast<const RectTransform*>(scroll.transform());
}

// The places of the window's lists that show no row (and no word saying why, nor another pane standing
// in their place).
std::vector<Rect> listsWithoutRows(const Drawn& drawn, Findings& out) {
    std::vector<Rect> lists;
    for (const auto* scroll : drawn.window().GetComponentsInChildren<ScrollRect>()) {
        const auto* place = scroll->isActiveAndEnabled() ? placeOf(*scroll) : nullptr;
        if (!place) continue;
        const Rect r = place->screenRect().intersect(drawn.screen());
        if (area(r) < 0.02f * area(drawn.screen())) continue;
        lists.push_back(r);
        if (std::none_of(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
                return area(o.seen.intersect(r)) >= 0.5f * area(o.seen) && drawn.tellsSomething(o);
            }))
            out.add(drawn.pathOf(*scroll->gameObject()), "empty",
                    fmt::format("the list shows no row in its {:.0f}x{:.0f} place", r.width, r.height));
    }
    return lists;
}

// A short list of rows going down whose first row stands well below the top of its place, with nothing
// above it: the rows float in the middle instead of starting at the top.
void floatingRows(const Drawn& drawn, const RectTransform* content, const RectTransform* place,
                  Findings& out) {
    if (!content || !place) return;
    const Rect view = place->screenRect();
    float top = -1e9f, bottom = 1e9f;
    for (const auto& o : drawn.shown())
        if (isUnder(o.item->object, *content->gameObject()) && o.item->object != content->gameObject()) {
            top = std::max(top, o.item->screen.yMax());
            bottom = std::min(bottom, o.item->screen.y);
        }
    if (top < bottom || top - bottom >= view.height) return;
    const float gap = view.yMax() - top;
    if (gap <= 0.25f * view.height) return;
    // Something the window draws in that band (a title, the columns' heads) is what stands above the
    // rows; the plates behind the whole place are not.
    const Rect band{view.x, top, view.width, gap};
    if (std::none_of(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
            return !isUnder(o.item->object, *content->gameObject()) && area(o.seen.intersect(band)) > 0 &&
                   area(o.seen.intersect(view)) < 0.9f * area(view);
        }))
        out.add(
            drawn.pathOf(*place->gameObject()), "empty",
            fmt::format("its rows start {:.0f} px below the top of its {:.0f} px place", gap, view.height));
}

// Lists going down: a scroll's content in its viewport, and a list panel in its parent's place.
void listsGoingDown(const Drawn& drawn, Findings& out) {
    for (const auto* scroll : drawn.window().GetComponentsInChildren<ScrollRect>())
        if (scroll->isActiveAndEnabled() && scroll->vertical && !scroll->horizontal)
            floatingRows(drawn, scroll->content(), placeOf(*scroll), out);
    for (const auto* panel : drawn.window().GetComponentsInChildren<ItemPanel>()) {
        const auto* parent = panel->transform()->parent();
        if (!panel->isActiveAndEnabled() || !parent || panel->GetComponentInParent<ScrollRect>() ||
            !panel->GetComponent<engine::ui::VerticalLayoutGroup>())
            continue;
        floatingRows(drawn, dynamic_cast<const RectTransform*>(panel->transform()),
                     dynamic_cast<const RectTransform*>(parent), out);
    }
}

// A sheet that shows next to nothing: the window's frame, or the opaque plate of a full-screen window,
// holding no more than a title and a button (two things a player reads, their letters and pictures over
// less than a twentieth of it). Its data reached none of it; a message under a title is something.
void bareSheet(const Drawn& drawn, Findings& out) {
    if (drawn.framePath().empty() &&
        std::none_of(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
            const auto* image = dynamic_cast<const engine::ui::Image*>(o.item->graphic);
            return image && image->sprite().empty() && image->color().a >= 0.95f &&
                   area(o.seen) >= 0.95f * area(drawn.screen());
        }))
        return;
    const Rect sheet = drawn.frame().intersect(drawn.screen());
    float told = 0;
    int things = 0;
    for (const auto& o : drawn.shown()) {
        const Rect place = drawn.tellsSomething(o) ? toldPlace(o).intersect(sheet) : Rect{};
        if (area(place) <= 0) continue;
        ++things;
        told += area(place);
    }
    if (things <= 2 && told < 0.05f * area(sheet))
        out.add(drawn.framePath().empty() ? drawn.window().name() : drawn.framePath(), "empty",
                fmt::format("the {:.0f}x{:.0f} sheet shows {} thing(s) a player reads, over {:.1f}% of it",
                            sheet.width, sheet.height, things, 100 * told / area(sheet)));
}

// A plain box over a third of the window with nothing in it; a list's place is judged as a list.
void emptyBoxes(const Drawn& drawn, const std::vector<Rect>& lists, Findings& out) {
    const float windowArea = area(drawn.frame().intersect(drawn.screen()));
    for (const auto& s : drawn.shown()) {
        const auto* image = dynamic_cast<const engine::ui::Image*>(s.item->graphic);
        if (!image || (!image->sprite().empty() && !drawn.isPlainSprite(image->sprite())) ||
            s.path == drawn.framePath())
            continue;
        const Rect& r = s.seen;
        if (area(r) < 0.3f * windowArea ||
            (r.width >= 0.95f * drawn.screen().width && r.height >= 0.95f * drawn.screen().height) ||
            std::any_of(lists.begin(), lists.end(),
                        [&](const Rect& l) { return area(l.intersect(r)) > 0.5f * area(r); }))
            continue;
        float told = 0;
        for (const auto& o : drawn.shown())
            if (o.order > s.order && drawn.tellsSomething(o)) told += area(o.seen.intersect(r));
        if (told < 0.02f * area(r))
            out.add(s, "empty",
                    fmt::format("a {:.0f}x{:.0f} box, {:.0f}% of the window, with nothing drawn in it",
                                r.width, r.height, 100 * area(r) / windowArea));
    }
}

}  // namespace

// Places that stay empty where a player expects content. A window is drawn from its data: an empty list
// or box means the data did not reach it, or the window was shown before its answer.
void findEmptyPlaces(const Drawn& drawn, Findings& out) {
    const std::vector<Rect> lists = listsWithoutRows(drawn, out);
    listsGoingDown(drawn, out);
    bareSheet(drawn, out);
    emptyBoxes(drawn, lists, out);
}

}  // namespace game::look
