/*
 * Converts the login data to and from JSON by walking two parallel tables, one of member pointers
 * and one of names, so both directions cover the same fields.
 */
#include "platform/SDKLoginData.h"

#include "base/Errors.h"

#include <boost/json.hpp>

namespace game::QVChannelSDK {
namespace {

// Entry i belongs to kNames[i], so a new field goes into both tables at the same position; the
// loops take their length from this one.
constexpr std::string SDKLoginData::*kMembers[] = {
    &SDKLoginData::userId, &SDKLoginData::loginToken, &SDKLoginData::ptName,       &SDKLoginData::loginPtName,
    &SDKLoginData::email,  &SDKLoginData::loginType,  &SDKLoginData::loginHistory,
};
constexpr const char* kNames[] = {"userId", "loginToken", "ptName",      "loginPtName",
                                  "email",  "loginType",  "loginHistory"};

}  // namespace

std::string SDKLoginData::toJson() const {
    boost::json::object out;
    for (std::size_t i = 0; i < std::size(kMembers); ++i) out[kNames[i]] = this->*kMembers[i];
    return boost::json::serialize(out);
}

SDKLoginData SDKLoginData::fromJson(const std::string& json) {
    boost::system::error_code ec;
    const auto value = boost::json::parse(json, ec);
    if (ec || !value.is_object()) throw MalformedInputError("login data is not a JSON object");
    SDKLoginData data;
    const auto& object = value.as_object();
    for (std::size_t i = 0; i < std::size(kMembers); ++i) {
        const auto* member = object.if_contains(kNames[i]);
        // Null counts as absent: {"userId":"5","email":null} gives userId "5" and an empty email,
        // whereas {"userId":5} throws.
        if (!member || member->is_null()) continue;
        if (!member->is_string())
            throw MalformedInputError(std::string("login data member is not text: ") + kNames[i]);
        data.*kMembers[i] = std::string(member->as_string());
    }
    return data;
}

}  // namespace game::QVChannelSDK
