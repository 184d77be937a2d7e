#pragma once
#include <string>

namespace engine::ui {

// Decodes UTF-8. A broken sequence becomes U+FFFD when `replaceBroken`, else it is dropped.
std::u32string decodeUtf8(const std::string& s, bool replaceBroken);
std::string encodeUtf8(const std::u32string& s);

}  // namespace engine::ui
