/*
 * Turns the JSON texts inside player-state records into plain structs and strings. The three
 * object readers share parseObject and then convert member by member, while completedQuests parses
 * its array itself. They differ on a bad member: applications falls back to 0, attachments and
 * questProgress throw, and completedQuests keeps its JSON text. Each result is built locally, so a
 * throw hands out no partial list.
 */
#include "protocol/social_activity/SocialRecordTexts.h"

#include <cmath>
#include <limits>

#include <boost/json.hpp>

#include "base/Errors.h"
#include "protocol/room/RoomTexts.h"

namespace game::protocol {
namespace json = boost::json;
namespace {

bool isBlank(std::string_view text) {
    // An empty text has no such character either, so it counts as blank.
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

// The members of a JSON object text; an empty (or blank) text has none.
json::object parseObject(std::string_view text, const char* what) {
    if (isBlank(text)) return {};
    json::error_code error;
    // The error_code form keeps a syntax error from throwing the library's own exception, so bad
    // syntax and a wrong type both end in the FormatError below.
    json::value value = json::parse(text, error);
    if (error || !value.is_object())
        throw FormatError(std::string(what) + " is not a JSON object: " + std::string(text));
    return std::move(value.as_object());
}

// A whole number in 32 bits, given as a JSON number or as its decimal text.
std::optional<std::int32_t> wholeNumber(const json::value& value) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min(),
                   hi = std::numeric_limits<std::int32_t>::max();
    if (const auto* text = value.if_string()) return RoomTexts::toInt32(*text);
    if (const auto* i = value.if_int64()) {
        if (*i >= lo && *i <= hi) return static_cast<std::int32_t>(*i);
    } else if (const auto* u = value.if_uint64()) {
        if (*u <= static_cast<std::uint64_t>(hi)) return static_cast<std::int32_t>(*u);
    } else if (const auto* d = value.if_double()) {
        // 3.0 gives 3, while 3.5 fails the trunc test and 3e9 the range test. The range must be
        // tested before the cast, since converting a double that does not fit is undefined.
        if (std::trunc(*d) == *d && *d >= lo && *d <= hi) return static_cast<std::int32_t>(*d);
    }
    return std::nullopt;
}

std::string textForm(const json::value& value) {
    // Strings come first because serialize would put quotes around them. The text "12" and the
    // number 12 both give "12"; 3000000000 does not fit 32 bits and is serialized instead.
    if (const auto* text = value.if_string()) return std::string(*text);
    if (const auto number = wholeNumber(value)) return std::to_string(*number);
    return json::serialize(value);
}

}  // namespace

std::vector<SocialRecordTexts::Application> SocialRecordTexts::applications(std::string_view applyJson) {
    std::vector<Application> result;
    // The range-for keeps the returned temporary object alive for the whole loop; the key is
    // copied because it dies with that object.
    for (const auto& member : parseObject(applyJson, "friend applications")) {
        result.push_back({std::string(member.key()), wholeNumber(member.value()).value_or(0)});
    }
    return result;
}

std::vector<SocialRecordTexts::Attachment> SocialRecordTexts::attachments(std::string_view extrJson) {
    std::vector<Attachment> result;
    for (const auto& member : parseObject(extrJson, "attachments")) {
        const auto* text = member.value().if_string();
        // The parts are views into the member's string. A value that is no string gives no parts
        // and so ends in the same error as a wrong number of them.
        const auto parts = text ? RoomTexts::split(*text) : std::vector<std::string_view>{};
        std::optional<std::int32_t> count, star, seconds;
        if (parts.size() == 3) {
            count = RoomTexts::toInt32(parts[0]);
            star = RoomTexts::toInt32(parts[1]);
            seconds = RoomTexts::toInt32(parts[2]);
        }
        // The three stay unset unless there were exactly three parts, so this one test covers both
        // a wrong count and an unreadable number. "10_0_3600" passes as count 10, star 0 and
        // seconds 3600.
        if (!count || !star || !seconds) {
            throw FormatError("attachment " + std::string(member.key()) +
                              " is not \"count_star_seconds\": " + json::serialize(member.value()));
        }
        result.push_back({std::string(member.key()), *count, *star, *seconds});
    }
    return result;
}

std::vector<SocialRecordTexts::Progress> SocialRecordTexts::questProgress(std::string_view scheduleJson) {
    std::vector<Progress> result;
    for (const auto& member : parseObject(scheduleJson, "quest progress")) {
        const auto count = wholeNumber(member.value());
        if (!count) {
            throw FormatError("progress of quest " + std::string(member.key()) +
                              " is not a whole number: " + json::serialize(member.value()));
        }
        result.push_back({std::string(member.key()), *count});
    }
    return result;
}

std::vector<std::string> SocialRecordTexts::completedQuests(std::string_view completedJson) {
    std::vector<std::string> result;
    // Tested before parsing, because an empty text is not valid JSON and would raise the error
    // below.
    if (isBlank(completedJson)) return result;
    json::error_code error;
    const json::value value = json::parse(completedJson, error);
    if (error || !value.is_array()) {
        throw FormatError("completed quests are not a JSON array: " + std::string(completedJson));
    }
    for (const auto& element : value.as_array()) result.push_back(textForm(element));
    return result;
}

}  // namespace game::protocol
