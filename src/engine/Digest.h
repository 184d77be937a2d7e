#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The SHA-256 digest of bytes, as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
// The same of a file's contents; nullopt when it cannot be read.
std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path);

}  // namespace engine
