/*
 * Encrypts and decrypts buffers with libsodium's secretbox under one process-wide key derived from
 * a caller's secret. The key has to be set before either operation; each copies it under the lock
 * and then works without holding it. A result is a malloc'd buffer with its length in outCount, to
 * be given back through qvDataFree. On failure the result is null and outCount, if given, carries
 * the error code instead.
 */
#include "native/DataCipher.h"

#include <sodium.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

// Layout: magic, nonce, then the secretbox (its MAC followed by the cipher text).
constexpr unsigned char kMagic[4] = {'Q', 'V', 'D', '1'};
constexpr std::size_t kHeader = sizeof(kMagic) + crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kHeader + crypto_secretbox_MACBYTES;

struct KeyStore {
    std::mutex lock;
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
    bool set = false;
};

KeyStore& keys() {
    static KeyStore store;
    return store;
}

// Because callers work on a copy, setting or clearing the key meanwhile does not disturb an
// operation under way.
bool copyKey(std::array<unsigned char, crypto_secretbox_KEYBYTES>& out) {
    auto& store = keys();
    std::lock_guard guard(store.lock);
    if (!store.set) return false;
    out = store.key;
    return true;
}

unsigned char* fail(int* outCount, int code) {
    if (outCount) *outCount = code;
    return nullptr;
}

}  // namespace

extern "C" {

int qvDataSetKey(const char* secret, int secretCount) {
    if (!secret || secretCount <= 0) return QV_DATA_BAD_INPUT;
    // sodium_init may be called repeatedly; only a negative result is a failure.
    if (sodium_init() < 0) return QV_DATA_NO_MEMORY;
    auto& store = keys();
    std::lock_guard guard(store.lock);
    // Hashing brings a secret of any length to the key size. The same secret gives the same key,
    // so earlier data stays readable.
    crypto_generichash(store.key.data(), store.key.size(), reinterpret_cast<const unsigned char*>(secret),
                       static_cast<unsigned long long>(secretCount), nullptr, 0);
    store.set = true;
    return 0;
}

void qvDataClearKey(void) {
    auto& store = keys();
    std::lock_guard guard(store.lock);
    sodium_memzero(store.key.data(), store.key.size());
    store.set = false;
}

unsigned char* qvDataEncrypt(int plainCount, const unsigned char* plain, int* outCount) {
    if (!outCount || plainCount < 0 || (plainCount > 0 && !plain)) return fail(outCount, QV_DATA_BAD_INPUT);
    // Keeps the total within an int. The overhead is 4 + 24 + 16 = 44 bytes, so 10 plain bytes
    // give 54.
    if (static_cast<std::size_t>(plainCount) > static_cast<std::size_t>(INT32_MAX) - kOverhead)
        return fail(outCount, QV_DATA_BAD_INPUT);
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key;
    if (!copyKey(key)) return fail(outCount, QV_DATA_NO_KEY);
    const std::size_t total = kOverhead + static_cast<std::size_t>(plainCount);
    auto* out = static_cast<unsigned char*>(std::malloc(total));
    if (!out) return fail(outCount, QV_DATA_NO_MEMORY);
    std::memcpy(out, kMagic, sizeof(kMagic));
    unsigned char* nonce = out + sizeof(kMagic);
    // Each message needs a fresh nonce, since repeating one under the same key breaks secretbox's
    // protection. It is stored openly because decryption needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    static const unsigned char empty = 0;
    crypto_secretbox_easy(out + kHeader, plainCount > 0 ? plain : &empty,
                          static_cast<unsigned long long>(plainCount), nonce, key.data());
    sodium_memzero(key.data(), key.size());
    *outCount = static_cast<int>(total);
    return out;
}

unsigned char* qvDataDecrypt(const unsigned char* data, int dataCount, int* outCount) {
    if (!outCount || dataCount < 0 || (dataCount > 0 && !data)) return fail(outCount, QV_DATA_BAD_INPUT);
    const auto count = static_cast<std::size_t>(dataCount);
    // The length test comes first, so memcmp reads only bytes that exist and the subtraction below
    // cannot wrap.
    if (count < kOverhead || std::memcmp(data, kMagic, sizeof(kMagic)) != 0)
        return fail(outCount, QV_DATA_CORRUPT);
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key;
    if (!copyKey(key)) return fail(outCount, QV_DATA_NO_KEY);
    const std::size_t plainCount = count - kOverhead;
    // One byte more than needed so that an empty plain text still gets a real buffer.
    auto* out = static_cast<unsigned char*>(std::malloc(plainCount + 1));
    if (!out) return fail(outCount, QV_DATA_NO_MEMORY);
    const int rc =
        crypto_secretbox_open_easy(out, data + kHeader, count - kHeader, data + sizeof(kMagic), key.data());
    sodium_memzero(key.data(), key.size());
    // The MAC check fails alike for altered data and for a different key, so both report
    // QV_DATA_CORRUPT.
    if (rc != 0) {
        std::free(out);
        return fail(outCount, QV_DATA_CORRUPT);
    }
    *outCount = static_cast<int>(plainCount);
    return out;
}

void qvDataFree(unsigned char* buffer) {
    std::free(buffer);
}

}  // extern "C"
