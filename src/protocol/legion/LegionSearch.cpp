/*
 * Turns search box text into an id or name query: the text is trimmed, then read as a number, and
 * what fails that reading becomes a name.
 */
#include "protocol/legion/LegionSearch.h"

#include "protocol/room/RoomTexts.h"

namespace game::protocol {
namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::optional<LegionSearch> LegionSearch::of(std::string_view text) {
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::string_view number = text;
    // The number reader takes no plus sign, so one is dropped here: "+12" gives id 12. "+-5" keeps
    // its sign and so becomes a name.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
    if (const auto id = RoomTexts::toInt32(number)) return LegionSearch{*id, std::nullopt};
    return LegionSearch{std::nullopt, std::string(text)};
}

}  // namespace game::protocol
