/*
 * Signs a web request by building its encoded query, adding path and key, and hashing the result.
 */
#include "platform/AKSNCaculater.h"

#include "platform/Digest.h"

namespace game {

std::string AKSNCaculater::UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The unsigned type keeps bytes above 127 positive, so the shift below yields an index from 0
    // to 15. The byte 0x2F becomes "%2F".
    for (unsigned char c : text) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

std::string AKSNCaculater::HttpBuildQuery(const Query& query) {
    std::string out;
    for (const auto& [key, value] : query) {
        if (!out.empty()) out += '&';
        out += UrlEncode(key) + "=" + UrlEncode(value);
    }
    return out;
}

std::string AKSNCaculater::CaculateAKSN(const std::string& accessKey, const std::string& signingKey,
                                        const std::string& path, const Query& query) {
    // Keys and values are encoded twice: a space in a value is "%20" in the query and "%2520" in
    // the hashed text.
    return md5Hex(UrlEncode(path + "?" + HttpBuildQuery(query) + signingKey));
}

}  // namespace game
