#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/RichText.h"

namespace game {

// The logged-in user's id; 0 without one.
std::int64_t ownUserId();

// The room member's display name, escaped, in the colour of the side: red for the other team (and
// buildings), cyan for the own team.
std::string coloredMemberName(std::int64_t memberId);

// `text` (not escaped: already markup or a language text) in one of the fixed colours.
std::string inRed(std::string_view text);
std::string inCyan(std::string_view text);
std::string inGreen(std::string_view text);

}  // namespace game
