#pragma once
#include <string>

namespace game {

// Opens a link from a server or the configuration in the device's browser or store only when it is an
// https address of a host named in the setting "OPEN_URL_HOSTS" (comma-separated); any other is logged
// and not opened. True when opened.
bool openAllowedLink(const std::string& url);
// The host of an https address ("" for anything else).
std::string httpsHostOf(const std::string& url);

}  // namespace game
