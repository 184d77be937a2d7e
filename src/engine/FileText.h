#pragma once
#include <optional>
#include <string>

namespace engine {

// The whole content of a file, byte for byte; nothing when it cannot be opened or read to its end.
std::optional<std::string> readFileText(const std::string& path);

}  // namespace engine
