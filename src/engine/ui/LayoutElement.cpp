/*
 * Writes each override that is set over the matching size; zero counts as set, so minWidth 0
 * replaces a minimum of 50.
 */
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

void LayoutElement::apply(LayoutSizes& s) const {
    if (minWidth >= 0) s.min.x = minWidth;
    if (minHeight >= 0) s.min.y = minHeight;
    if (preferredWidth >= 0) s.preferred.x = preferredWidth;
    if (preferredHeight >= 0) s.preferred.y = preferredHeight;
    if (flexibleWidth >= 0) s.flexible.x = flexibleWidth;
    if (flexibleHeight >= 0) s.flexible.y = flexibleHeight;
}

}  // namespace engine::ui
