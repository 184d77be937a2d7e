#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/JsonDataObjBase.h"

namespace game {

// An array field of a row: the element text forms, or none when the field's text is empty. A list read
// from game data keeps the parsed array and makes the text forms on first read (most lists of a table
// are never read).
class TextArray {
public:
    using List = std::vector<std::string>;

    TextArray() = default;
    TextArray(std::nullopt_t) {}
    TextArray(List list) : list_(std::move(list)) {}
    TextArray(std::optional<List> list) : list_(std::move(list)) {}
    // The text forms of `array`'s elements, none of which is null.
    static TextArray ofArray(JsonValuePtr array);

    bool has_value() const { return list_ || source_; }
    explicit operator bool() const { return has_value(); }
    // std::bad_optional_access when there is no list.
    const List& value() const;
    const List& operator*() const { return value(); }
    const List* operator->() const { return &value(); }

    friend bool operator==(const TextArray& a, std::nullopt_t) { return !a; }
    friend bool operator==(const TextArray& a, const List& b) { return a && *a == b; }
    friend bool operator==(const TextArray& a, const TextArray& b) { return a && b ? *a == *b : !a && !b; }

private:
    mutable JsonValuePtr source_;  // released once the text forms are made
    mutable std::optional<List> list_;
};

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
