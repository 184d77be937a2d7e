/*
 * Puts each "<" in its own noparse pair and copies other bytes unchanged.
 */
#include "ui/RichText.h"

namespace game {

std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        out += c == '<' ? std::string_view("<noparse><</noparse>") : std::string_view(&c, 1);
    return out;
}

}  // namespace game
