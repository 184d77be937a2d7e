/*
 * Splits a server string and reads its port, leaving `ping` null in the result.
 */
#include "core/PingInfo.h"

#include <charconv>
#include <vector>

namespace game {

std::optional<PingInfo> PingInfo::parse(std::string_view server) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= server.size()) {
        const std::size_t colon = server.find(':', from);
        const std::size_t to = colon == std::string_view::npos ? server.size() : colon;
        // Empty parts are skipped, so "a::80" still gives "a" and "80"; parts after the second are
        // ignored.
        if (to > from) parts.push_back(server.substr(from, to - from));
        from = to + 1;
    }
    if (parts.size() < 2) return std::nullopt;
    int port = 0;
    const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), port);
    // from_chars stops at the first non-digit, so the end check is what rejects "80x".
    if (error != std::errc() || end != parts[1].data() + parts[1].size()) return std::nullopt;
    PingInfo info;
    info.address = std::string(parts[0]);
    info.port = port;
    return info;
}

}  // namespace game
