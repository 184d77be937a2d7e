#include <algorithm>
#include <map>
#include <set>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rows.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

using engine::ui::Text;

// A row's title: its largest text that it, or a part of the row holding it, names as a name or a title
// ("titleObj/modelText"). A row without one has no title to compare (a "Locked" label is no title). A
// title outranks a name (a mail's subject, not its sender's name), then the larger letters; who sent it
// is no title, since two mails of one sender differ by their subjects.
const Shown* titleOf(const Drawn& drawn, const engine::GameObject& row) {
    const Shown* best = nullptr;
    int bestScore = 0;
    for (const auto& s : drawn.shown()) {
        const auto* t = dynamic_cast<const Text*>(s.item->graphic);
        if (!t || !isUnder(s.item->object, row) ||
            std::none_of(t->text().begin(), t->text().end(),
                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            continue;
        int rank = 0;
        for (const engine::Transform* u = s.item->object->transform(); u && u->gameObject() != &row;
             u = u->parent()) {
            if (hasWord(u->gameObject()->name(), {"title", "subject"})) rank = std::max(rank, 2);
            if (hasWord(u->gameObject()->name(), {"name"})) rank = std::max(rank, 1);
        }
        if (hasWord(s.item->object->name(), {"sender", "from"}) || rank == 0) continue;
        if (const int score = rank * 1000 + t->fontSize(); score > bestScore) best = &s, bestScore = score;
    }
    return best;
}

// The parts of the window that hold what it draws, by their list and their name up to digits. A drawn
// element itself ("Name" beside "Name2") is no row.
std::map<std::pair<const engine::Transform*, std::string>, std::vector<const engine::Transform*>> rowsOf(
    const Drawn& drawn) {
    std::map<std::pair<const engine::Transform*, std::string>, std::vector<const engine::Transform*>> rows;
    std::set<const engine::Transform*> seen;
    for (const auto& s : drawn.shown())
        for (const engine::Transform* t = s.item->object->transform()->parent();
             t && t->gameObject() != &drawn.window(); t = t->parent())
            if (t->parent() && seen.insert(t).second)
                rows[{t->parent(), withoutDigits(t->gameObject()->name())}].push_back(t);
    return rows;
}

}  // namespace

// Rows of one list (siblings made from one template) with one title.
void findRepeats(const Drawn& drawn, Findings& out) {
    for (const auto& [where, list] : rowsOf(drawn)) {
        if (list.size() < 2) continue;
        std::map<std::string, const engine::Transform*> titles;
        for (const auto* row : list) {
            const Shown* title = titleOf(drawn, *row->gameObject());
            if (!title) continue;
            const auto [it, fresh] = titles.emplace(textOf(*title), row);
            if (fresh) continue;
            const std::string first = engine::ui::objectPath(*it->second->gameObject());
            out.add(*title, "repeat",
                    "'" + shortText(textOf(*title)) + "' is also the title of " +
                        first.substr(first.rfind('/') + 1));
        }
    }
}

}  // namespace game::look
