/*
 * Computes SHA-256 digests with libsodium, in one call for memory and block by block for files;
 * both ways end in the same hex conversion.
 */
#include "engine/Digest.h"

#include <sodium.h>

#include <fstream>

namespace engine {
namespace {

std::string hex(const unsigned char* digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // High half first: byte 0xAF splits into 10 and 15 and gives "af".
    for (std::size_t i = 0; i < crypto_hash_sha256_BYTES; ++i) {
        out += kDigits[digest[i] >> 4];
        out += kDigits[digest[i] & 15];
    }
    return out;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return hex(digest);
}

std::optional<std::string> Sha256HexOfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    char buffer[65536];
    // The last, short block fails the read but still counts its bytes: 70000 bytes arrive as
    // 65536, then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer),
                                  static_cast<unsigned long long>(in.gcount()));
    // Reaching the end of the file does not set the bad bit; an I/O error does.
    if (in.bad()) return std::nullopt;
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    return hex(digest);
}

}  // namespace engine
