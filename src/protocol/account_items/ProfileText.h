#pragma once
#include <cstddef>
#include <string_view>

namespace game::protocol {

// Length rules of the texts a player types into the profile (name, signature).
struct ProfileText {
    // Weighted length of a UTF-8 text: 2 for every character whose UTF-8 form takes three bytes,
    // 1 for any other character. A byte that starts no valid character counts as one character.
    static std::size_t weightedLength(std::string_view utf8);
};

}  // namespace game::protocol
