#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The host of an http or https address, lower-case and without port or user part; empty for other
// addresses.
std::string webHost(std::string_view url);

// Whether the client may fetch `url`: https to a host of `hosts`, or plain http only to the own
// machine (the development server).
bool allowedWebAddress(std::string_view url, const std::vector<std::string>& hosts);

// A comma-separated client setting as a list of trimmed, lower-case entries.
std::vector<std::string> settingList(std::string_view name);

}  // namespace game
