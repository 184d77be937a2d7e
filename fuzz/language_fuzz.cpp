// Any two texts are language files (the input split at its first NUL byte): they give one language's
// texts or are refused as not an object, never a crash or undefined behaviour.
#include <stdexcept>
#include <string_view>

#include "FuzzTarget.h"
#include "resources/LanguageTexts.h"

FUZZ_TARGET(language) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    std::vector<std::string_view> files{input.substr(0, split)};
    files.push_back(split == std::string_view::npos ? std::string_view("{}") : input.substr(split + 1));
    try {
        const auto texts = game::readLanguageTexts(files, {"en", "de"});
        if (texts && texts->first != "en" && texts->first != "de") __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
