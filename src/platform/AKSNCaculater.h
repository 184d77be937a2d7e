#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// The request signature of the map web service.
class AKSNCaculater {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    // Percent-encoding of the UTF-8 bytes (letters, digits and "-_.~" stay), hexadecimal digits upper-case.
    static std::string UrlEncode(std::string_view text);
    // "key=value" of each pair in order, encoded, joined by "&".
    static std::string HttpBuildQuery(const Query& query);
    // MD5 (lower-case hexadecimal) of UrlEncode(path + "?" + HttpBuildQuery(query) + signing key).
    // The access key reaches the signature through the query.
    static std::string CaculateAKSN(const std::string& accessKey, const std::string& signingKey,
                                    const std::string& path, const Query& query);
};

}  // namespace game
