#include "protocol/social_activity/SocialRecordTexts.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/Errors.h"
#include "core/HelperConversions.h"
#include "protocol/room/RoomTexts.h"

namespace game::protocol {
namespace json = boost::json;
namespace {

// The members of a JSON object text; an empty (or blank) text has none.
json::object parseObject(std::string_view text, std::string_view what) {
    const auto trimmed = HelperConversions::hlpTrim(text);
    if (trimmed.empty()) return {};
    boost::system::error_code error;
    json::value value = json::parse(trimmed, error);
    if (error || !value.is_object())
        throw FormatError(fmt::format("{} is not a JSON object: {}", what, text));
    return std::move(value.as_object());
}

// A whole number given as a JSON number or as its text.
std::int32_t strictWholeNumber(const json::value& value, std::string_view what) {
    if (!value.is_null()) {
        if (const auto number = HelperConversions::parseInt(HelperConversions::hlpTextForm(value)))
            return *number;
    }
    throw FormatError(fmt::format("{} is not a whole number: {}", what, json::serialize(value)));
}

}  // namespace

std::vector<SocialRecordTexts::Application> SocialRecordTexts::applications(std::string_view applyJson) {
    std::vector<Application> result;
    for (const auto& member : parseObject(applyJson, "friend applications")) {
        const std::int32_t time =
            member.value().is_null() ? 0 : HelperConversions::hlpObjectToInt(member.value());
        result.push_back({std::string(member.key()), time});
    }
    return result;
}

std::vector<SocialRecordTexts::Attachment> SocialRecordTexts::attachments(std::string_view extrJson) {
    std::vector<Attachment> result;
    for (const auto& member : parseObject(extrJson, "attachments")) {
        const auto* text = member.value().if_string();
        const auto parts = text ? RoomTexts::split(*text) : std::vector<std::string_view>{};
        std::optional<std::int32_t> count, star, seconds;
        if (parts.size() == 3) {
            count = HelperConversions::parseInt(parts[0]);
            star = HelperConversions::parseInt(parts[1]);
            seconds = HelperConversions::parseInt(parts[2]);
        }
        if (!count || !star || !seconds) {
            throw FormatError(fmt::format("attachment {} is not \"count_star_seconds\": {}",
                                          std::string(member.key()), json::serialize(member.value())));
        }
        result.push_back({std::string(member.key()), *count, *star, *seconds});
    }
    return result;
}

std::vector<SocialRecordTexts::Progress> SocialRecordTexts::questProgress(std::string_view scheduleJson) {
    std::vector<Progress> result;
    for (const auto& member : parseObject(scheduleJson, "quest progress")) {
        result.push_back({std::string(member.key()), strictWholeNumber(member.value(), "quest progress")});
    }
    return result;
}

std::vector<std::string> SocialRecordTexts::completedQuests(std::string_view completedJson) {
    return HelperConversions::hlpGetArrayByJsonData(completedJson);
}

}  // namespace game::protocol
