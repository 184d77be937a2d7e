/*
 * Hands the configured share link to the active social connector, provided the link passes a check
 * against the configured share hosts. A share the connector reports as done is then passed on to
 * the server from the connector's callback.
 */
#include "helpers/PlatformShare.h"

#include <algorithm>
#include <string_view>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "platform/BaseSocialFriend.h"
#include "resources/PlatformConfigInfo.h"
#include "resources/TankLoader.h"
#include "services/social/SocialManager.h"

namespace game::PlatformShare {

std::optional<std::string> allowedLink(const std::optional<std::string>& link,
                                       const std::vector<std::string>& hosts) {
    constexpr std::string_view scheme = "https://";
    if (!link || link->rfind(scheme, 0) != 0) return std::nullopt;
    const std::string rest = link->substr(scheme.size());
    // The host ends at the first slash, question mark or hash, so "host/a?b" yields "host".
    const std::string host = rest.substr(0, rest.find_first_of("/?#"));
    // A user part or a port rules the link out, even when the bare host is listed.
    if (host.empty() || host.find_first_of("@:") != std::string::npos) return std::nullopt;
    // The match is exact and case-sensitive: a subdomain needs its own entry.
    if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) return std::nullopt;
    return link;
}

bool shareConfiguredLink(const std::optional<std::string>& picture) {
    auto* social = SocialManager::instance();
    auto* connector = social ? social->curActive() : nullptr;
    const auto* loader = TankLoader::instance();
    const auto config = DataAccessor::instance().configGetData();
    const auto link = allowedLink(loader && loader->ptConfig ? loader->ptConfig->fbShareURL : std::nullopt,
                                  config ? config->dtcGetShareHosts() : std::vector<std::string>());
    if (!connector || !link) {
        Logger::LogWarning("share: no connector or no allowed share link", "yellow");
        return false;
    }
    // True below means only that the share was handed over. The player is looked up when the
    // result arrives, since there may be none by then.
    connector->sfShare("Facebook", *link, picture.value_or(*link), Callback<bool>([](bool ok) {
                           if (ok && Player::current())
                               Player::current()->modules().sevPlatFormShareRequest();
                       }));
    return true;
}

}  // namespace game::PlatformShare
