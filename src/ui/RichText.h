#pragma once
#include <string>
#include <string_view>

namespace game {

// Text from outside (a player's name, a chat line, a legion notice) as rich text that shows it as
// written: a "<" in it cannot open a colour or size tag.
std::string escapeMarkup(std::string_view text);

}  // namespace game
