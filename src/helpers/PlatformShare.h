#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game::PlatformShare {

// The link when it is an https link to one of the hosts, else none.
std::optional<std::string> allowedLink(const std::optional<std::string>& link,
                                       const std::vector<std::string>& hosts);

// Shares the platform configuration's share link, with the picture (the link itself when none), through
// the active social connector; a share the connector reports done is told to the server. Only a link to
// a configured share host leaves the client. False, logged, when nothing could be shared.
bool shareConfiguredLink(const std::optional<std::string>& picture);

}  // namespace game::PlatformShare
