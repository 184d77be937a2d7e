#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The asset list (assets.json.pkg): per bundle key its file name without ".pkg" (`f`), its size in
// bytes (`rb`), its dependencies (`d`) and the SHA-256 digest of its file (`c`).
class AssetList {
public:
    struct Entry {
        std::string key, f;
        std::int64_t rb = 0;
        std::vector<std::string> d;
        std::string c;
        std::string fileName() const { return f + ".pkg"; }
    };

    // std::runtime_error on a text that is not such a list, a file name that would leave the asset
    // folder, a size outside 32 bits or an entry without a SHA-256 digest.
    static AssetList Parse(std::string_view text);

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* find(const std::string& key) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace game
