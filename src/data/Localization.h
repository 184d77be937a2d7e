#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

// Display texts of the installed language by text key. Texts keep their "{0}" placeholders; callers
// format them. The login texts needed before the language assets exist come from LoginAsset.
class Localization {
public:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Dictionary = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;

    // Installs the map of one language, replacing the previous map whole.
    static void Set(std::string languageName, std::shared_ptr<const Dictionary> dictionary);
    static void Set(std::string languageName, Dictionary dictionary) {
        Set(std::move(languageName), std::make_shared<const Dictionary>(std::move(dictionary)));
    }

    // The text of `key`: "" for no key; the built-in login text with `isLocalLoginLang`; else the
    // installed text, or the key itself (with a warning) when the installed map lacks it.
    static std::string Get(std::optional<std::string_view> key, bool isLocalLoginLang = false);
    // The installed text of `key`, or null when the installed map lacks it (no warning).
    static const std::string* Find(std::string_view key);
    // The keys `Get` has warned of as missing since the texts were last installed; the look check reads
    // them to tell a key shown in place of its text, whatever the key's shape.
    static const std::set<std::string, std::less<>>& ReportedMissing() { return missed_; }

    static const std::optional<std::string>& languageName() { return languageName_; }

private:
    static inline std::shared_ptr<const Dictionary> mDictionary_ = std::make_shared<const Dictionary>();
    static inline std::optional<std::string> languageName_;
    static inline std::set<std::string, std::less<>> missed_;
};

}  // namespace game
