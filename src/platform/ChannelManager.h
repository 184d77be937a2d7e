#pragma once
#include <string>

namespace game {

class ChannelManager {
public:
    // The channel login data for the login request: false (and four empty texts) without an active
    // bridge or without a login token.
    static bool requestLoginData(std::string& uName, std::string& loginPt, std::string& accesstoken,
                                 std::string& email);
};

}  // namespace game
