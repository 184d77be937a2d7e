#pragma once
#include <string>
#include <string_view>

namespace game {

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits (signatures and ids the services
// expect in that form; not for protecting anything).
std::string md5Hex(std::string_view bytes);

}  // namespace game
