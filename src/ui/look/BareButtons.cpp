#include <algorithm>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

// Any mark on a plate tells: a word, a sign ("+", "<"), a picture or a shape drawn over part of it.
bool marked(const Drawn& drawn, const Shown& plate) {
    const Rect& r = plate.seen;
    return std::any_of(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
        if (&o == &plate || o.order < plate.order) return false;
        const auto* text = dynamic_cast<const engine::ui::Text*>(o.item->graphic);
        if (text && trimmedText(text->text()).empty()) return false;
        const Rect place = toldPlace(o);
        if (!text && !drawn.tellsSomething(o) && area(place.intersect(r)) >= 0.6f * area(r)) return false;
        return area(place.intersect(r)) >= 0.5f * area(place);
    });
}

}  // namespace

// A button that shows a plate and nothing on it: its word (or picture) did not reach it. A button that
// draws nothing of its own is a hit area over what it lies on.
void findBareButtons(const Drawn& drawn, Findings& out) {
    for (const auto* button : drawn.window().GetComponentsInChildren<engine::ui::Button>()) {
        if (!button->isActiveAndEnabled()) continue;
        const auto plate = std::find_if(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
            return o.item->object == button->gameObject() &&
                   dynamic_cast<const engine::ui::Image*>(o.item->graphic);
        });
        if (plate == drawn.shown().end() || drawn.tellsSomething(*plate) || area(plate->seen) < 16 ||
            marked(drawn, *plate))
            continue;
        out.add(*plate, "empty",
                fmt::format("a {:.0f}x{:.0f} button with no word or picture on it", plate->seen.width,
                            plate->seen.height));
    }
}

}  // namespace game::look
