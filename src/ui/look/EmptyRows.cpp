#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rows.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

bool blank(const Shown* s) {
    return trimmedText(textOf(*s)).empty();
}

// A label left blank in one row while most rows made from its template show a text in it; a label that
// reads 0 in every one of three or more rows, while the rows show texts elsewhere.
void labelsLeftOut(const RowLabels& rows, Findings& out) {
    for (const auto& [where, list] : rows.byPlace) {
        const auto told = std::find_if_not(list.begin(), list.end(), blank);
        if (told == list.end() || list.size() < 3) continue;
        const auto blanks = std::count_if(list.begin(), list.end(), blank);
        if (blanks * 2 < static_cast<long>(list.size()))
            for (const Shown* s : list)
                if (blank(s))
                    out.add(*s, "empty",
                            fmt::format("a blank label where {} of the {} rows beside it show a text ('{}')",
                                        list.size() - blanks, list.size(), shortText(textOf(**told))));
        if (blanks == 0 &&
            std::all_of(list.begin(), list.end(), [](const Shown* s) { return readsZero(textOf(*s)); }))
            out.add(*list.front(), "empty",
                    fmt::format("reads '{}' in every one of the {} rows of its list",
                                shortText(textOf(**told)), list.size()));
    }
}

// The texts a list's rows show in the places of their template other than `column`, in each row.
std::set<std::string> otherTexts(const RowLabels& rows, const RowLabels::Places::key_type& column) {
    std::set<std::string> texts;
    for (const auto& [where, list] : rows.byColumn)
        if (where.first == column.first && where.second != column.second)
            for (const Shown* s : list)
                if (!blank(s)) texts.insert(where.second + "=" + textOf(*s));
    return texts;
}

// A column blank in every row of a list, two rows or more, while the rows show their data elsewhere
// (their other labels differ from row to row): the field is bound to a child the template lacks, or
// never filled.
void blankColumns(const RowLabels& rows, Findings& out) {
    for (const auto& [where, list] : rows.byColumn) {
        if (list.size() < 2 || !std::all_of(list.begin(), list.end(), blank)) continue;
        const auto others = otherTexts(rows, where);
        std::set<std::string> places;
        for (const auto& text : others) places.insert(text.substr(0, text.find('=')));
        // Some place of the rows tells one row from another.
        if (others.size() <= places.size()) continue;
        out.add(
            *list.front(), "empty",
            fmt::format("blank in every one of the {} rows of its list, whose other labels show their data",
                        list.size()));
    }
}

// A row whose every label is blank or reads 0, and that shows no picture: a row is drawn for an entry of
// the data, which has a name, a picture or a figure. A row with a picture names its entry by it (an item's
// icon over its count of 0).
void rowsThatSayNothing(const Drawn& drawn, const RowLabels& rows, Findings& out) {
    for (const auto& entry : rows.byRow) {
        const std::vector<const Shown*>& labels = entry.second;
        if (drawsBesideTexts(drawn, *entry.first, true)) continue;
        const auto zero =
            std::find_if(labels.begin(), labels.end(), [](const Shown* s) { return readsZero(textOf(*s)); });
        if (zero == labels.end() || !std::all_of(labels.begin(), labels.end(), [](const Shown* s) {
                return blank(s) || readsZero(textOf(*s));
            }))
            continue;
        out.add(
            **zero, "empty",
            "the row's labels read only '" + shortText(textOf(**zero)) + "' and blanks: no name or figure");
    }
}

// A caption that leads into a value ("Resets in ", "Level:") with a blank label right after it on its
// line: the value the data gives did not reach the label.
void captionsWithoutValues(const Drawn& drawn, Findings& out) {
    for (const auto& c : drawn.texts()) {
        const std::string& t = c.text->text();
        const std::string trimmed = trimmedText(t);
        if (trimmed.empty() || !(trimmed.back() == ':' || std::isspace(static_cast<unsigned char>(t.back()))))
            continue;
        const Rect letters = bounds(c.ink);
        if (letters.empty()) continue;
        for (const auto& v : drawn.shown()) {
            if (&v == c.s || !dynamic_cast<const engine::ui::Text*>(v.item->graphic) || !blank(&v)) continue;
            const Rect& r = v.seen;
            const float rise = std::min(r.yMax(), letters.yMax()) - std::max(r.y, letters.y);
            if (r.x >= letters.xMax() - 2 && r.x <= letters.xMax() + 2 * letters.height &&
                rise >= 0.5f * letters.height) {
                out.add(v, "empty", "a blank label where '" + shortText(trimmed) + "' leads into a value");
                break;
            }
        }
    }
}

}  // namespace

// Rows, columns and values the data did not reach.
void findEmptyRows(const Drawn& drawn, Findings& out) {
    const RowLabels rows = rowLabels(drawn);
    labelsLeftOut(rows, out);
    blankColumns(rows, out);
    rowsThatSayNothing(drawn, rows, out);
    captionsWithoutValues(drawn, out);
}

}  // namespace game::look
