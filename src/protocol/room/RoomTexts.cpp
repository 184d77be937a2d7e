/*
 * Reads and writes the packed texts of room records. Both integer readers share one strict
 * template, and bossDamage and rewardPick build on split, whose parts are views into the given
 * text and must not outlive it.
 */
#include "protocol/room/RoomTexts.h"

#include <cmath>

#include <charconv>
#include <cstdio>

namespace game::protocol {

namespace {

template <class T>
std::optional<T> decimal(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text is refused as well as errors: "12a" stops before the letter, and "+5" or " 5"
    // fails at once. 3000000000 is out of range for 32 bits but reads as 64.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int64_t> RoomTexts::toInt64(std::string_view text) {
    return decimal<std::int64_t>(text);
}
std::optional<std::int32_t> RoomTexts::toInt32(std::string_view text) {
    return decimal<std::int32_t>(text);
}

std::vector<std::string_view> RoomTexts::split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto end = text.find(separator);
        // Without a further separator substr takes the rest. "a__b" gives "a", "" and "b", and a
        // text ending in the separator gives a last empty part.
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::optional<RoomTexts::BossDamage> RoomTexts::bossDamage(std::string_view entry) {
    const auto parts = split(entry);
    if (parts.size() < 2) return std::nullopt;
    const auto id = toInt64(parts[0]);
    const auto damage = toInt32(parts[1]);
    if (!id || !damage) return std::nullopt;
    return BossDamage{*id, *damage};
}

std::optional<RoomTexts::RewardPick> RoomTexts::rewardPick(const std::optional<std::string>& itemno) {
    if (!itemno) return std::nullopt;
    const auto parts = split(*itemno);
    if (parts.size() < 2) return std::nullopt;
    // Copied into strings, so the pick stays valid after `itemno` is gone.
    return RewardPick{std::string(parts[0]), std::string(parts[1])};
}

std::string RoomTexts::tutorialStepIndex(std::int32_t step) {
    // Whole digits: an exponent form would lose the digits of large steps.
    return std::to_string(step);
}

std::string RoomTexts::tutorialStepIndex(double step) {
    // Finiteness and range are tested before the cast, because converting a double that does not
    // fit the integer is undefined. 2.0 prints as "2".
    if (std::isfinite(step) && step == std::trunc(step) && std::abs(step) < 2147483648.0)
        return tutorialStepIndex(static_cast<std::int32_t>(step));
    // A step between whole numbers: at most seven significant digits.
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(static_cast<float>(step)));
    return text;
}

}  // namespace game::protocol
