#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::protocol {

class Rank;

// The order and filing of the rows of a player ranking.
struct RankOrder {
    // The key a page is filed under: type, term and place joined by '_' ("termscore_1_0").
    static std::string listKey(std::string_view type, std::int32_t term, std::int32_t place);

    // The integer part of a ranking value: the text before the first '.', 0 when it is no integer.
    static std::int64_t integerPart(std::string_view value);

    // Whether a value text is a number (an integer or a decimal).
    static bool isNumber(std::string_view value);

    // Largest value first: by integer part when the first row's value is an integer text, otherwise by
    // the value read as a decimal number; rows whose value is no number come last. Equal values by
    // `time`, then by `tmp`, smaller first.
    static void sort(std::vector<std::shared_ptr<Rank>>& rows);
};

}  // namespace game::protocol
