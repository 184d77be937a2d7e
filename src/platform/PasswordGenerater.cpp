/*
 * Draws a password character by character from a fixed alphabet with libsodium and throws when the
 * library cannot be initialised.
 */
#include "platform/PasswordGenerater.h"

#include "base/Errors.h"

#include <sodium.h>

#include <cstring>

namespace game {

std::string PasswordGenerater::Generater() const {
    if (pwdLength <= 0) return {};
    if (sodium_init() < 0) throw GameError("no secure random source");
    const auto alphabet = static_cast<std::uint32_t>(std::strlen(pwdKeyList));
    std::string out(static_cast<std::size_t>(pwdLength), '\0');
    // randombytes_uniform(62) gives an unbiased index from 0 to 61.
    for (auto& c : out) c = pwdKeyList[randombytes_uniform(alphabet)];
    return out;
}

}  // namespace game
