#include <cctype>
#include <optional>
#include <regex>

#include "data/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/look/Rules.h"

namespace game::look {
namespace {

// The placeholders of the language texts ({0}) and those a format leaves unfilled: named ones ({name},
// {{name}}, ${name}, #name#) and printf's, with or without a conversion letter (%s, %d, %1$s, %.2f, %@,
// %1, %%; never "20% off"); and what a script or a number prints for nothing.
std::optional<std::string> placeholderIn(const std::string& t) {
    static const std::regex placeholder(
        R"((\{\{?\s*[A-Za-z0-9_.]*\s*\}\}?)|(\$\{[A-Za-z0-9_]+\})|(#[A-Za-z_][A-Za-z0-9_]*#))"
        R"(|(%(\d+\$)?[-+0#]?\d*(\.\d+)?(l|ll|h|z)?([sdifuxXeEgGc](?![A-Za-z])|@)))"
        R"(|(%\d+(?![\d.$A-Za-z]))|(%%))"
        R"(|(\bui_[A-Za-z0-9_]+\b)|(\bnil\b)|(\bNaN\b)|(\bnan\b)|(-2147483648)|(\binf\b))");
    std::smatch m;
    if (std::regex_search(t, m, placeholder)) return m.str();
    return std::nullopt;
}

bool keyLetter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// A key the texts were asked for and lack, shown as the text or within it: the localisation returns the
// key itself and reports it missing.
std::optional<std::string> missingKeyIn(const std::string& t) {
    const std::string whole = trimmedText(withoutTags(t));
    const auto& missed = Localization::ReportedMissing();
    if (missed.contains(whole)) return whole;
    for (const std::string& key : missed) {
        // A short key or one without letters would be found in any text.
        if (key.size() < 4 || key.find_first_of("_.") == std::string::npos) continue;
        for (auto at = t.find(key); at != std::string::npos; at = t.find(key, at + 1))
            if ((at == 0 || !keyLetter(t[at - 1])) &&
                (at + key.size() == t.size() || !keyLetter(t[at + key.size()])))
                return key;
    }
    return std::nullopt;
}

void rawText(const Shown& s, const std::string& t, Findings& out) {
    if (const auto p = placeholderIn(t))
        return out.add(s, "raw-text", "'" + shortText(t) + "' shows '" + *p + "'");
    if (const auto key = missingKeyIn(t))
        return out.add(s, "raw-text",
                       "shows '" + *key + "', a language key the texts lack (reported missing)");
    // A text that is a key of the language table, whatever its prefix, shows the key in place of its text
    // (a text whose key is itself reads as it should).
    const std::string key = trimmedText(t);
    if (const std::string* text = Localization::Find(key); text && *text != key)
        return out.add(s, "raw-text", "shows the language key '" + key + "'");
    // A key the table lacks that nobody asked for (a row's name left as its key): three or more
    // lowercase words joined by underscores are no text a player is meant to read.
    static const std::regex keyShape(R"(^[a-z][a-z0-9]*(_[a-z0-9]+){2,}$)");
    if (std::regex_match(key, keyShape))
        out.add(s, "raw-text", "shows '" + key + "', a language key the texts lack");
}

}  // namespace

void findRawTexts(const Drawn& drawn, Findings& out) {
    for (const auto& s : drawn.shown())
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(s.item->graphic);
            text && !text->text().empty()) {
            rawText(s, text->text(), out);
            // A figure nothing wrote since its template gave it: the template's placeholder, where the
            // window shows the figure of its data.
            if (!text->written() && readsZero(withoutTags(text->text())))
                out.add(s, "raw-text",
                        "'" + shortText(text->text()) +
                            "' is its template's placeholder: nothing wrote the figure");
        }
}

}  // namespace game::look
