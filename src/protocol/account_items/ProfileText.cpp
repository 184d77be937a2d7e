/*
 * Measures a text by walking its UTF-8 sequences and adding a weight for each.
 */
#include "protocol/account_items/ProfileText.h"

namespace game::protocol {

namespace {

// Bytes of the UTF-8 sequence that starts at text[i], or 0 when none starts there.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 lie beyond Unicode's
    // last code point.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::size_t ProfileText::weightedLength(std::string_view utf8) {
    std::size_t weight = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t length = sequenceLength(utf8, i);
        // "aé中" weighs 1 + 1 + 2 = 4; a four-byte emoji weighs 1.
        weight += length == 3 ? 2 : 1;
        // An invalid byte advances by one, so the loop always ends.
        i += length == 0 ? 1 : length;
    }
    return weight;
}

}  // namespace game::protocol
