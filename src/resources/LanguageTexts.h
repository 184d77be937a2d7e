#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Localization.h"

namespace game {

// The texts of the first of `languages` that a language file holds (each file an object of language
// code to an object of text key to text; later files add the keys earlier ones lack), with that
// language's code; nullopt when no file holds any of them. std::runtime_error when a file is not such
// an object.
std::optional<std::pair<std::string, Localization::Dictionary>> readLanguageTexts(
    const std::vector<std::string_view>& files, const std::vector<std::string>& languages);

// Installs one language's texts from language files: the UI language when a file holds it, else the
// device's default language. Returns the language installed, or the empty text, without any change,
// when no file holds either. std::runtime_error when a file is not such an object.
std::string installLanguageTexts(const std::vector<std::string_view>& files);

}  // namespace game
