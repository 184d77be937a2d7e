/*
 * Checks two profile inputs: a country code against the comma-separated lists in the game data,
 * and a name against a list of names, with both sides lower-cased.
 */
#include "ProfileRules.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <string_view>

#include "InventoryKit.h"

namespace devserver {
namespace {

std::string folded(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool knownCountry(const InventoryData& data, const std::string& code) {
    if (code.empty()) return true;
    const auto* areas = data.config("country.differentiation");
    if (!areas || !areas->is_array()) return false;
    for (const auto& area : areas->as_array()) {
        if (!area.is_object()) continue;
        for (const auto& [name, list] : area.as_object()) {
            if (!list.is_string()) continue;
            std::string_view rest = list.as_string();
            while (!rest.empty()) {
                const auto comma = rest.find(',');
                // The match is exact in case and spaces: in "de,fr" the code "fr" is found on the
                // second pass. Without a comma, `substr` takes the whole rest and the loop then
                // ends.
                if (rest.substr(0, comma) == code) return true;
                rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            }
        }
    }
    return false;
}

bool nameTaken(const std::string& name, const std::vector<std::string>& taken) {
    const std::string key = folded(name);
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return folded(t) == key; });
}

}  // namespace devserver
