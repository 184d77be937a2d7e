/*
 * Reduces an address to its host, decides whether it may be fetched, and splits comma-separated
 * settings. allowedWebAddress relies on webHost giving an empty host for whatever it refuses, and
 * settingList yields lower-case entries that suit its exact comparison.
 */
#include "screens/chat/WebAddress.h"

#include <algorithm>
#include <cctype>

#include "core/Config.h"

namespace game {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool loopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

std::string webHost(std::string_view url) {
    const std::string scheme = lower(url.substr(0, url.find("://")));
    // The second test matters for the bare word "http", which would pass as a scheme without any
    // "://".
    if ((scheme != "http" && scheme != "https") || url.find("://") == std::string_view::npos) return {};
    std::string_view rest = url.substr(url.find("://") + 3);
    // Cut before the '@' test, so an '@' in a path or query does no harm.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.find('@') != std::string_view::npos) return {};  // no credentials in an address
    // Brackets keep the colons of IPv6 out of the port cut: "[::1]:80" gives "[::1]". Without a
    // closing bracket npos + 1 wraps to 0 and the host is empty.
    if (!rest.empty() && rest.front() == '[') return lower(rest.substr(0, rest.find(']') + 1));
    return lower(rest.substr(0, rest.find(':')));
}

bool allowedWebAddress(std::string_view url, const std::vector<std::string>& hosts) {
    const std::string host = webHost(url);
    if (host.empty()) return false;
    if (lower(url.substr(0, 5)) == "http:") return loopback(host);
    return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

std::vector<std::string> settingList(std::string_view name) {
    std::vector<std::string> out;
    // The string must outlive the views cut from it below.
    const std::string all = Config::setting(name);
    std::string_view text = all;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto part = trim(text.substr(0, comma));
        // Blank parts are skipped: "A, ,b," gives "a" and "b".
        if (!part.empty()) out.push_back(lower(part));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

}  // namespace game
