/*
 * Builds the keys of ranking pages and sorts their rows by a value that arrives as text. The sort
 * settles on one way of reading for the whole list, then turns each row's text into a double to
 * compare. Text that cannot be read becomes a low position or a 0, not an error.
 */
#include "protocol/social_activity/RankOrder.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "protocol/room/RoomTexts.h"
#include "protocol/social_activity/social_ranking.h"

namespace game::protocol {
namespace {

std::optional<double> decimalValue(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" is rejected by the end
    // check alone.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string RankOrder::listKey(std::string_view type, std::int32_t term, std::int32_t place) {
    return std::string(type) + "_" + std::to_string(term) + "_" + std::to_string(place);
}

bool RankOrder::isNumber(std::string_view value) {
    return !value.empty() && decimalValue(value).has_value();
}

std::int64_t RankOrder::integerPart(std::string_view value) {
    return RoomTexts::toInt64(value.substr(0, value.find('.'))).value_or(0);
}

void RankOrder::sort(std::vector<std::shared_ptr<Rank>>& rows) {
    // Null rows must go first, because front() and the comparison dereference the rows.
    std::erase(rows, nullptr);
    if (rows.empty()) return;
    // With "12" in front, "15.9" and "15.2" both count as 15 and `time` decides; with "12.5" in
    // front they differ.
    const bool integers = RoomTexts::toInt64(rows.front()->value().value_or("")).has_value();
    const auto key = [integers](const Rank& row) {
        const std::string_view value = row.value() ? std::string_view(*row.value()) : std::string_view();
        if (!isNumber(value)) return -std::numeric_limits<double>::infinity();
        return integers ? static_cast<double>(integerPart(value)) : *decimalValue(value);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const double ka = key(*a), kb = key(*b);
        if (ka != kb) return ka > kb;
        if (a->time() != b->time()) return a->time() < b->time();
        return a->tmp() < b->tmp();
    });
}

}  // namespace game::protocol
