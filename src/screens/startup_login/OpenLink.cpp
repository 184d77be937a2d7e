/*
 * Reduces a link to its lower-cased host and reaches the browser call only when that host equals
 * one entry of the configured list.
 */
#include "screens/startup_login/OpenLink.h"

#include <algorithm>
#include <sstream>

#include "core/Config.h"
#include "core/Logger.h"
#include "engine/Application.h"

namespace game {

std::string httpsHostOf(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return {};
    const std::string rest = url.substr(scheme.size());
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials or a port in the authority leave nothing to compare by name.
    if (host.find_first_of("@:\\") != std::string::npos) return {};
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host;
}

bool openAllowedLink(const std::string& url) {
    const std::string host = httpsHostOf(url);
    std::istringstream hosts(Config::setting("OPEN_URL_HOSTS"));
    std::string allowed;
    while (!host.empty() && std::getline(hosts, allowed, ',')) {
        allowed.erase(std::remove(allowed.begin(), allowed.end(), ' '), allowed.end());
        // The match is exact and the entry keeps its case: list entries must be lower case, and a
        // subdomain needs an entry of its own.
        if (allowed != host) continue;
        engine::Application::OpenURL(url);
        return true;
    }
    Logger::LogError("link not opened (not an https address of an allowed host): " + url, "red");
    return false;
}

}  // namespace game
