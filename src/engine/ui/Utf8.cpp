/*
 * Converts between UTF-8 bytes and strings of whole code points, one char32_t each. Decoding copes
 * with broken input and carries on after it, while encoding picks one to four bytes by the size of
 * the value.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui {

std::u32string decodeUtf8(const std::string& s, bool replaceBroken) {
    std::u32string out;
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b >> 5) == 6) {
                extra = 1, c = b & 0x1F;
            } else if ((b >> 4) == 14) {
                extra = 2, c = b & 0x0F;
            } else if ((b >> 3) == 30) {
                extra = 3, c = b & 0x07;
            } else {
                // An extra of n makes the length test below fail at any position, so a stray byte
                // takes the same path as a broken sequence.
                extra = n;  // not a lead byte
            }
        }
        // A sequence cut off by the end of the string counts as broken here, before any byte past
        // the end is read.
        bool ok = i + extra < n;
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            ok = (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        if (ok || replaceBroken) out.push_back(ok ? c : 0xFFFD);
        // After a failure only one byte is skipped, so a valid character inside the broken stretch
        // survives. The bytes E2 82 41 give U+FFFD twice and then "A" when replacing, or just "A"
        // when dropping.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

std::string encodeUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: the upper bits, 3, go into the lead byte and the low six bits,
            // 0x29, into the continuation byte.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine::ui
