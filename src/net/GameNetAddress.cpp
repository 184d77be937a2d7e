/*
 * Turns host names into numeric addresses and maps IPv4 literals for IPv6-only networks.
 * GetServerRandomIP spreads clients over a host's addresses; ConvertToIpv6ForNAT64 relies on the
 * ipv6Network flag that StartNet sets.
 */
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <random>
#include <vector>

#include "engine/Debug.h"
#include "net/GameNet.h"

namespace game {
namespace {

std::string numericHost(const addrinfo& a) {
    char text[NI_MAXHOST] = {};
    // NI_NUMERICHOST avoids a reverse name lookup.
    if (::getnameinfo(a.ai_addr, a.ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) return {};
    return text;
}

const std::string& pickOne(const std::vector<std::string>& from) {
    static thread_local std::mt19937 random{std::random_device{}()};
    // The list must not be empty, or size() - 1 would wrap to a huge bound.
    std::uniform_int_distribution<std::size_t> index(0, from.size() - 1);
    return from[index(random)];
}

}  // namespace

std::string GameNet::GetServerRandomIP(const std::string& host, bool& isIpv6) {
    isIpv6 = false;
    addrinfo hints{};
    // Naming one socket type keeps getaddrinfo from listing an address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
    std::vector<std::string> v4, v6;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        std::string text = numericHost(*a);
        if (text.empty()) continue;
        if (a->ai_family == AF_INET) v4.push_back(std::move(text));
        if (a->ai_family == AF_INET6) v6.push_back(std::move(text));
    }
    ::freeaddrinfo(found);
    // Returning by value copies the chosen string before the local lists are destroyed.
    if (!v4.empty()) return pickOne(v4);
    if (v6.empty()) return {};
    isIpv6 = true;
    return pickOne(v6);
}

std::string GameNet::ConvertToIpv6ForNAT64(const std::string& ip) const {
    in_addr v4{};
    in6_addr v6{};
    if (ip.empty() || ::inet_pton(AF_INET6, ip.c_str(), &v6) == 1) return ip;
    if (::inet_pton(AF_INET, ip.c_str(), &v4) != 1) {
        engine::Debug::LogError("ConvertToIpv6ForNAT64: \"" + ip + "\" is not an IP address");
        return ip;
    }
    if (!ipv6Network) {
        engine::Debug::Log("ConvertToIpv6ForNAT64: not an IPv6-only network, " + ip + " unchanged");
        return ip;
    }
    // IPv6 text may end in a dotted IPv4 address, so joining the strings is enough.
    return "64:ff9b::" + ip;
}

}  // namespace game
