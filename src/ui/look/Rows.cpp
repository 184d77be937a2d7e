/*
 * Groups a window's labels by the repeated siblings they stand in. rowLabels takes each drawn
 * text, rowOf climbs from it to its row by comparing names without digits, and drawsBesideTexts
 * drops rows that draw nothing but texts. The result holds pointers into the Drawn it was given,
 * so that object must outlive it.
 */
#include "ui/look/Rows.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace game::look {

std::string withoutDigits(std::string name) {
    std::erase_if(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return name;
}

// The count includes the part itself, so a minimum of 2 asks for one sibling more. A "Text" under
// "Info" in "Cell2", with "Cell1" beside it, gives the label "Cell/Info/Text": the row's own name
// loses its digits, the names below keep theirs. The element itself is never taken for the row.
std::optional<RowPlace> rowOf(const engine::GameObject& go, const engine::GameObject& window,
                              long minimumRows) {
    std::string below;
    for (const engine::Transform* t = go.transform(); t && t->gameObject() != &window; t = t->parent()) {
        if (const engine::Transform* list = t->parent(); list && t != go.transform()) {
            const std::string key = withoutDigits(t->gameObject()->name());
            const auto same = std::count_if(
                list->children().begin(), list->children().end(),
                [&](const engine::Transform* c) { return withoutDigits(c->gameObject()->name()) == key; });
            if (same >= minimumRows) return RowPlace{list, t->gameObject(), key + "/" + below};
        }
        below = below.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + below;
    }
    return std::nullopt;
}

// The element's graphic must be a Text, since the cast's result is used unchecked.
const std::string& textOf(const Shown& s) {
    return dynamic_cast<const engine::ui::Text*>(s.item->graphic)->text();
}

bool drawsBesideTexts(const Drawn& drawn, const engine::GameObject& row, bool picture) {
    return std::any_of(drawn.shown().begin(), drawn.shown().end(), [&](const Shown& o) {
        return !dynamic_cast<const engine::ui::Text*>(o.item->graphic) && isUnder(o.item->object, row) &&
               (!picture || drawn.tellsSomething(o));
    });
}

RowLabels rowLabels(const Drawn& drawn) {
    RowLabels out;
    for (const auto& s : drawn.shown()) {
        if (!dynamic_cast<const engine::ui::Text*>(s.item->graphic)) continue;
        if (const auto row = rowOf(*s.item->object, drawn.window(), 2);
            row && drawsBesideTexts(drawn, *row->row)) {
            out.byRow[row->row].push_back(&s);
            out.byColumn[{row->list, row->label}].push_back(&s);
        }
        // Asked again because a minimum of 3 can end higher up: in "Col1" beside "Col2" inside one
        // of three "Row" parts, the first call stops at "Col1" and this one at the "Row".
        if (const auto place = rowOf(*s.item->object, drawn.window(), 3);
            place && drawsBesideTexts(drawn, *place->row))
            out.byPlace[{place->list, place->label}].push_back(&s);
    }
    return out;
}

}  // namespace game::look
