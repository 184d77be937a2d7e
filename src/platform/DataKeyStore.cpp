/*
 * Picks the data key for the run and hands it to DeviceInterface, trying the setting first, then
 * the key file, then fresh random bytes. The file reader tells a missing file from a damaged one;
 * both lead to a new key, but only damage is logged as an error. The local key buffer is wiped
 * once the key is installed.
 */
#include "platform/DataKeyStore.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/Errors.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/FileText.h"
#include "platform/DeviceInterface.h"

namespace game {
namespace {

using Key = std::array<char, DataKeyStore::KEY_BYTES>;

enum class FileState { Absent, Damaged, Good };

FileState readKey(const std::string& path, Key& key) {
    std::error_code ec;
    // A file that is simply missing gives false without an error code; a code means the path could
    // not be examined, which counts as damage.
    if (!std::filesystem::exists(path, ec)) return ec ? FileState::Damaged : FileState::Absent;
    auto bytes = engine::readFileText(path);
    // The length must match exactly: 32 bytes pass, 33 with a trailing newline do not.
    if (!bytes || bytes->size() != key.size()) return FileState::Damaged;
    std::copy(bytes->begin(), bytes->end(), key.begin());
    sodium_memzero(bytes->data(), bytes->size());
    // A file that others can read is no secret any more; keep it to its owner from now on.
    ::chmod(path.c_str(), 0600);
    return FileState::Good;
}

}  // namespace

DataKeyStore::Source DataKeyStore::install(const std::string& setting, const std::string& persistentFolder) {
    if (!setting.empty()) {
        // The setting is passed on at whatever length it has, and the key file is neither read nor
        // written.
        DeviceInterface::DevSetDataKey(setting);
        return Source::Setting;
    }
    const std::string path = (std::filesystem::path(persistentFolder) / KEY_FILE).string();
    Key key{};
    const FileState state = readKey(path, key);
    if (state == FileState::Good) {
        DeviceInterface::DevSetDataKey(std::string_view(key.data(), key.size()));
        sodium_memzero(key.data(), key.size());
        return Source::File;
    }
    if (state == FileState::Damaged)
        engine::Debug::LogError("The data key file " + path +
                                " cannot be read; a new key is made and files saved with the old one can no "
                                "longer be read");
    else
        engine::Debug::Log("No data key yet; a new one is made in " + path);
    // Only a negative result is a failure; libsodium answers 1 when it was already started.
    if (sodium_init() < 0) throw InvalidOperationError("libsodium cannot start");
    randombytes_buf(key.data(), key.size());
    std::string why;
    if (!engine::writeFileAtomically(path, std::string_view(key.data(), key.size()), 0600, &why))
        engine::Debug::LogError("The data key cannot be kept in " + path + ": " + why +
                                "; files saved in this run will not be readable after it");
    // Installed even when the write above failed, so this run can still encrypt and decrypt.
    DeviceInterface::DevSetDataKey(std::string_view(key.data(), key.size()));
    sodium_memzero(key.data(), key.size());
    return Source::Made;
}

}  // namespace game
