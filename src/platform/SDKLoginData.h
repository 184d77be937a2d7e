#pragma once
#include <string>

namespace game::QVChannelSDK {

// The channel account as the SDK reports it. JSON form: one object with these seven text members in
// this order; a member that is absent leaves its field empty.
struct SDKLoginData {
    std::string userId;
    std::string loginToken;
    std::string ptName;
    std::string loginPtName;
    std::string email;
    std::string loginType;
    std::string loginHistory;

    bool operator==(const SDKLoginData&) const = default;

    std::string toJson() const;
    // Throws MalformedInputError for a text that is not a JSON object or has a member that is not text.
    static SDKLoginData fromJson(const std::string& json);
};

}  // namespace game::QVChannelSDK
