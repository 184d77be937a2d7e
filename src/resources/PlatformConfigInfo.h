#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class PTCONFIGCODE { PTCC_SUCCESS = 0, PTCC_MAINTAIN = 1, PTCC_NEWCLIENT = 2, PTCC_UNKNOWN = 3 };

// The version check's reply: whether this client may play, the asset host and the login server.
struct PlatformConfigInfo {
    std::optional<std::string> newversionurl, fbShareImageURL, fbShareURL, serviceEmail;
    int code = 0;
    std::optional<std::string> resversion, assetsurl, loginserver, message;
    int mode = 0, showad = 0;
    std::optional<std::string> serverid, servername, servertype;
    int netalert = 0, focuscleanres = 0, reviewstate = 0, social3thstate = 0;
    std::optional<std::string> ip;
    std::vector<std::string> langs;
    std::optional<std::string> extVal;

    // std::runtime_error when the text is not an object or lacks the "langs" list.
    static PlatformConfigInfo LoadConfig(const std::string& text);
};

}  // namespace game
