#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/look/Drawn.h"

namespace engine {
class Transform;
}

// The rows of a window's lists: siblings made from one template (the same name up to digits), and the
// labels they show in each place of that template.
namespace game::look {

// A label's place among the rows of a list: the list, the row (the nearest part beside at least
// `minimumRows` - 1 others made from its template) and the path from the row's template down.
struct RowPlace {
    const engine::Transform* list;
    const engine::GameObject* row;
    std::string label;
};

std::optional<RowPlace> rowOf(const engine::GameObject& go, const engine::GameObject& window,
                              long minimumRows);
std::string withoutDigits(std::string name);
const std::string& textOf(const Shown& s);

// Whether anything but a text is drawn under `row` (with `picture`, only what a player recognises).
bool drawsBesideTexts(const Drawn& drawn, const engine::GameObject& row, bool picture = false);

// The labels of the rows of the window's lists (rows that draw a picture or plate besides their texts:
// a row of nothing but blank texts is a slot the window leaves unused, which a player does not see), by
// the row (of two rows or more) and by the label's place in the rows' template (`byColumn` among two rows
// or more, `byPlace` among three or more).
struct RowLabels {
    using Places = std::map<std::pair<const engine::Transform*, std::string>, std::vector<const Shown*>>;
    std::map<const engine::GameObject*, std::vector<const Shown*>> byRow;
    Places byColumn, byPlace;
};

RowLabels rowLabels(const Drawn& drawn);

}  // namespace game::look
