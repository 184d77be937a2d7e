#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Installs one language's texts from language files (each an object of language code to an object of
// text key to text; later files add the keys earlier ones lack): the UI language when a file holds it,
// else the device's default language. Returns the language installed, or the empty text, without any
// change, when no file holds either. std::runtime_error when a file is not such an object.
std::string installLanguageTexts(const std::vector<std::string_view>& files);

}  // namespace game
