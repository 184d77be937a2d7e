#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// An array field of a row: the element text forms, or none when the field's text is empty.
using TextArray = std::optional<std::vector<std::string>>;

// Member name to integer, in the members' order.
using NamedInts = std::vector<std::pair<std::string, std::int32_t>>;

// The band search of the tier tables: the id of the first row (in row order) whose inclusive band holds
// `value`; for a value above every band the first row with the greatest maximum; "0" otherwise. The
// greatest maximum starts at 0, so bands that all end at or below 0 never win that way.
template <class Rows, class Value, class Row = typename Rows::Entry::second_type::element_type>
std::string selectBand(const Rows& rows, Value value, Value Row::*min, Value Row::*max,
                       std::string Row::*id) {
    Value bestMax = 0;
    std::string bestId = "0", result = "0";
    for (const auto& entry : rows) {
        const Row& row = *entry.second;
        if (row.*max > bestMax) {
            bestMax = row.*max;
            bestId = row.*id;
        }
        if (row.*min <= value && value <= row.*max) {
            result = row.*id;
            break;
        }
    }
    return value > bestMax ? bestId : result;
}

// Parses `jsData` as a JSON array of objects (or of texts holding one); each becomes member name to the
// strict integer of its value. A non-integer raises FormatError.
std::vector<NamedInts> getListDic(std::string_view jsData);

}  // namespace game
