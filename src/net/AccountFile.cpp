/*
 * Loads, saves and deletes the scrambled login record on disk. Reading decrypts and then
 * deserializes; writing does the reverse and replaces the file atomically. A failed read ends in
 * one of two ways: a missing key leaves the file in place, while undecodable content is renamed so
 * that the next write cannot destroy it.
 */
#include "net/AccountFile.h"

#include <filesystem>
#include <vector>

#include "base/Errors.h"
#include "core/ClientConfig.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/FileText.h"
#include "platform/DeviceInterface.h"
#include "protocol/account_items/login.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A free name beside the file for a copy that must not be lost.
std::string asideName(const std::string& path) {
    // The first free name wins: "x.unreadable", then "x.unreadable.2", "x.unreadable.3" and so on,
    // so earlier copies are kept.
    for (int n = 1;; ++n) {
        std::string candidate = path + ".unreadable" + (n == 1 ? std::string() : "." + std::to_string(n));
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

}  // namespace

std::string AccountFile::defaultPath() {
    return engine::Application::persistentDataPath() + "/" + ClientConfig::MSC_LOGIN_INFO_NAME;
}

AccountFile::ReadResult AccountFile::read(const std::string& path) {
    ReadResult result;
    std::error_code ec;
    // The result still has its default status, Absent, which callers can tell from a damaged file.
    if (!fs::exists(path, ec)) return result;
    const std::string text = engine::readFileText(path).value_or("");
    const std::vector<std::uint8_t> scrambled(text.begin(), text.end());
    try {
        const std::vector<std::uint8_t> plain = DeviceInterface::DevDecryptBytes(scrambled);
        const std::string_view bytes(reinterpret_cast<const char*>(plain.data()), plain.size());
        result.data = protocol::ProtocolSerializerTable::DeserializeData<protocol::LoginData>(bytes);
        result.status = Status::Loaded;
        return result;
    } catch (const InvalidOperationError& error) {
        engine::Debug::LogError("The account file " + path + " cannot be read: " + error.what());
        // The content may be fine and only the key is lacking, so the file must stay where a later
        // read can find it.
        result.status = Status::NoKey;
        return result;
    } catch (const GameError& error) {
        engine::Debug::LogError("The account file " + path + " is not readable (" + error.what() + ")");
    }
    result.status = Status::Unreadable;
    result.keptAs = asideName(path);
    fs::rename(path, result.keptAs, ec);
    if (ec) {
        engine::Debug::LogError("The unreadable account file cannot be moved aside: " + ec.message());
        // An empty keptAs together with Unreadable tells the caller that the bad file is still at
        // its old path.
        result.keptAs.clear();
    } else {
        engine::Debug::LogError("The unreadable account file is kept as " + result.keptAs);
    }
    return result;
}

void AccountFile::write(const std::string& path, const protocol::LoginData& data) {
    const std::string plain = protocol::ProtocolSerializerTable::SerializeData(data);
    // Encryption comes before any file access, so an exception here cannot touch the saved record.
    const std::vector<std::uint8_t> scrambled =
        DeviceInterface::DevEncryptBytes(std::vector<std::uint8_t>(plain.begin(), plain.end()));
    std::string why;
    if (!engine::writeFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(scrambled.data()), scrambled.size()), 0600,
            &why))
        throw GameError("The account file " + path + " cannot be written: " + why);
}

bool AccountFile::remove(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw for file system errors; false covers both a missing
    // file and a failed removal.
    return fs::remove(path, ec);
}

}  // namespace game
