#include "net/AccountFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/Errors.h"
#include "core/ClientConfig.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/DeviceInterface.h"
#include "protocol/account_items/login.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A free name beside the file for a copy that must not be lost.
std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".unreadable" + (n == 1 ? std::string() : "." + std::to_string(n));
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

void writeAll(int fd, const std::vector<std::uint8_t>& bytes, const std::string& what) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw GameError(what + ": " + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string AccountFile::defaultPath() {
    return engine::Application::persistentDataPath() + "/" + ClientConfig::MSC_LOGIN_INFO_NAME;
}

AccountFile::ReadResult AccountFile::read(const std::string& path) {
    ReadResult result;
    std::error_code ec;
    if (!fs::exists(path, ec)) return result;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> scrambled((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    try {
        const std::vector<std::uint8_t> plain = DeviceInterface::DevDecryptBytes(scrambled);
        const std::string_view bytes(reinterpret_cast<const char*>(plain.data()), plain.size());
        result.data = protocol::ProtocolSerializerTable::DeserializeData<protocol::LoginData>(bytes);
        result.status = Status::Loaded;
        return result;
    } catch (const InvalidOperationError& error) {
        engine::Debug::LogError("The account file " + path + " cannot be read: " + error.what());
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
        result.keptAs.clear();
    } else {
        engine::Debug::LogError("The unreadable account file is kept as " + result.keptAs);
    }
    return result;
}

void AccountFile::write(const std::string& path, const protocol::LoginData& data) {
    const std::string plain = protocol::ProtocolSerializerTable::SerializeData(data);
    const std::vector<std::uint8_t> scrambled =
        DeviceInterface::DevEncryptBytes(std::vector<std::uint8_t>(plain.begin(), plain.end()));
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw GameError("The account file " + temporary + " cannot be made: " + std::strerror(errno));
    try {
        ::fchmod(fd, S_IRUSR | S_IWUSR);  // an older temporary file may have had wider rights
        writeAll(fd, scrambled, "The account file " + temporary + " cannot be written");
        if (::fsync(fd) != 0) throw GameError("The account file " + temporary + " cannot be synced");
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        throw GameError("The account file " + path + " cannot be replaced: " + reason);
    }
}

bool AccountFile::remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace game
