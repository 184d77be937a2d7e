/*
 * Swaps in one language's texts as a whole and looks keys up in them, recording the misses of Get
 * until the next Set.
 */
#include "data/Localization.h"

#include "core/Logger.h"
#include "data/LoginAsset.h"

namespace game {

void Localization::Set(std::string languageName, std::shared_ptr<const Dictionary> dictionary) {
    languageName_ = std::move(languageName);
    // A null dictionary becomes an empty one, so lookups can dereference the pointer unchecked.
    mDictionary_ = dictionary ? std::move(dictionary) : std::make_shared<const Dictionary>();
    missed_.clear();
}

std::string Localization::Get(std::optional<std::string_view> key, bool isLocalLoginLang) {
    if (!key) return {};
    if (isLocalLoginLang) return LoginAsset::GetLoginPhaseText(*key);
    auto it = mDictionary_->find(*key);
    if (it != mDictionary_->end()) return it->second;
    // The set holds a key once, though the warning repeats at each miss.
    missed_.emplace(*key);
    Logger::LogWarning("Miss localization key: " + std::string(*key), "yellow");
    return std::string(*key);
}

const std::string* Localization::Find(std::string_view key) {
    auto it = mDictionary_->find(key);
    return it == mDictionary_->end() ? nullptr : &it->second;
}

}  // namespace game
