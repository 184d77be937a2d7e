#include "AccountStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <boost/json.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/AtomicFile.h"

namespace devserver {
namespace {

namespace json = boost::json;

// Raises std::runtime_error unless a file can be made, written to disk and removed in the folder: a
// read-only or full folder is found at the start, not at the first change.
void checkWritable(const std::string& folder) {
    const std::string probe = folder + "/.write-probe";
    const auto fail = [&](const char* step) {
        const int error = errno;
        ::unlink(probe.c_str());
        throw std::runtime_error("the state folder " + folder + " cannot be written (" + step + ": " +
                                 std::strerror(error) + ")");
    };
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (fd < 0) fail("create");
    const std::string block(4096, '\0');
    const bool written =
        ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()) && ::fsync(fd) == 0;
    if (!written) {
        const int error = errno;
        ::close(fd);
        errno = error;
        fail("write");
    }
    ::close(fd);
    if (::unlink(probe.c_str()) != 0) fail("remove");
}

// The guest key of the file, or a new one written there when the file is missing and `make` allows.
template <std::size_t N>
std::array<unsigned char, N> guestKeyOf(const std::string& file, bool make) {
    std::array<unsigned char, N> key{};
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (!make || std::filesystem::exists(file))
            throw std::runtime_error("the guest key " + file + " cannot be read");
        randombytes_buf(key.data(), key.size());
        std::string hex(N * 2 + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
        hex.back() = '\n';
        std::string why;
        if (!engine::writeFileAtomically(file, hex, S_IRUSR | S_IWUSR, &why))
            throw std::runtime_error("cannot write the guest key " + file + ": " + why);
        return key;
    }
    std::string hex;
    std::getline(in, hex);
    std::size_t length = 0;
    if (hex.size() != N * 2 ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
        length != N)
        throw std::runtime_error("the guest key " + file + " is not " + std::to_string(N * 2) +
                                 " hex digits");
    return key;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

AccountStore::AccountStore(std::string stateDir, std::string guestKeyFile)
    : file_(stateDir + "/accounts.json") {
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
    checkWritable(stateDir);
    const bool keyGiven = !guestKeyFile.empty();
    guestKey_ =
        guestKeyOf<std::tuple_size_v<GuestKey>>(keyGiven ? guestKeyFile : stateDir + "/guest.key", !keyGiven);
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    try {
        load(text.str());
    } catch (const std::exception& error) {
        // Never fresh accounts written over the old ones: the file is kept for a person to look at.
        accounts_.clear();
        nextId_ = 100001;
        setAsideWhy_ = error.what();
        setAside_ = file_ + ".unreadable-" + utcStamp();
        std::filesystem::rename(file_, setAside_);
    }
}

void AccountStore::load(const std::string& text) {
    boost::system::error_code ec;
    const json::value root = json::parse(text, ec);
    if (ec) throw std::runtime_error("not JSON: " + ec.message());
    if (!root.is_object() || !root.as_object().contains("accounts") || !root.at("accounts").is_array())
        throw std::runtime_error("no account list");
    for (const json::value& entry : root.at("accounts").as_array()) {
        const json::object& o = entry.as_object();
        PlayerAccount account;
        account.id = o.at("id").to_number<std::int64_t>();
        // Beyond this the next id, and the rooms' computer tanks above every account, could not be counted.
        if (account.id < 1 || account.id > kMostId)
            throw std::runtime_error("account id " + std::to_string(account.id) + " is out of range");
        account.name = json::value_to<std::string>(o.at("name"));
        account.nickname = json::value_to<std::string>(o.at("nickname"));
        account.passwordHash = json::value_to<std::string>(o.at("passwordHash"));
        account.deviceId = json::value_to<std::string>(o.at("deviceId"));
        account.named = o.at("named").as_bool();
        if (const json::value* inventory = o.if_contains("inventory"); inventory && inventory->is_object())
            account.inventory = json::serialize(*inventory);
        nextId_ = std::max(nextId_, account.id + 1);
        accounts_[account.id] = std::move(account);
    }
}

const PlayerAccount* AccountStore::byName(const std::string& name) const {
    for (const auto& [id, account] : accounts_)
        if (account.name == name) return &account;
    return nullptr;
}

const PlayerAccount* AccountStore::byId(std::int64_t id) const {
    const auto it = accounts_.find(id);
    return it == accounts_.end() ? nullptr : &it->second;
}

const PlayerAccount* AccountStore::unnamedGuest(const std::string& deviceId,
                                                const std::string& password) const {
    for (const auto& [id, account] : accounts_)
        if (!account.named && account.deviceId == deviceId && passwordMatches(account, password))
            return &account;
    return nullptr;
}

std::string AccountStore::slowHash(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("the password cannot be hashed");
    return hash;
}

std::string AccountStore::keyedHash(const std::string& secret) const {
    static_assert(std::tuple_size_v<GuestKey> >= crypto_generichash_KEYBYTES_MIN &&
                  std::tuple_size_v<GuestKey> <= crypto_generichash_KEYBYTES_MAX);
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), guestKey_.data(), guestKey_.size());
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return std::string(kKeyedMark) + hex;
}

std::optional<std::string> AccountStore::refusedRegistration(const std::string& name,
                                                             const std::string& password) {
    if (name.empty() || password.empty()) return std::string("the name and the password must not be empty");
    if (name.size() > kMaxNameLength || password.size() > kMaxPasswordLength)
        return std::string("the name or the password is too long");
    return std::nullopt;
}

std::optional<std::string> AccountStore::registerNamed(const std::string& name, const std::string& password) {
    if (auto refused = refusedRegistration(name, password)) return refused;
    if (byName(name)) return std::string("the name is taken");  // before the slow hash
    return registerHashed(name, slowHash(password));
}

std::optional<std::string> AccountStore::registerHashed(const std::string& name, std::string passwordHash) {
    if (byName(name)) return std::string("the name is taken");
    PlayerAccount account;
    account.id = nextId_++;
    account.name = name;
    account.nickname = name;
    account.named = true;  // chosen by its owner: never a device's nameless guest
    account.passwordHash = std::move(passwordHash);
    accounts_[account.id] = std::move(account);
    save();
    return std::nullopt;
}

const PlayerAccount& AccountStore::createGuest(const std::string& password, const std::string& deviceId) {
    PlayerAccount account;
    account.id = nextId_++;
    account.name = "guest" + std::to_string(account.id);
    account.nickname = "Guest" + std::to_string(account.id);
    account.passwordHash =
        password.size() >= kMinKeyedSecretLength ? keyedHash(password) : slowHash(password);
    account.deviceId = deviceId;
    const PlayerAccount& stored = accounts_[account.id] = std::move(account);
    save();
    return stored;
}

void AccountStore::markNamed(std::int64_t id) {
    const auto it = accounts_.find(id);
    if (it == accounts_.end() || it->second.named) return;
    it->second.named = true;
    save();
}

void AccountStore::setInventory(std::int64_t id, std::string inventoryJson) {
    const auto it = accounts_.find(id);
    if (it == accounts_.end()) return;
    std::string before = std::exchange(it->second.inventory, std::move(inventoryJson));
    try {
        save();
    } catch (...) {
        // What the file does not hold is not kept either.
        it->second.inventory = std::move(before);
        throw;
    }
}

bool AccountStore::passwordMatches(const PlayerAccount& account, const std::string& password) const {
    const std::string& stored = account.passwordHash;
    if (!stored.starts_with(kKeyedMark))
        return crypto_pwhash_str_verify(stored.c_str(), password.c_str(), password.size()) == 0;
    const std::string expected = keyedHash(password);
    return expected.size() == stored.size() &&
           sodium_memcmp(expected.data(), stored.data(), stored.size()) == 0;
}

void AccountStore::save() const {
    json::array list;
    for (const auto& [id, a] : accounts_) {
        json::object entry{{"id", a.id},
                           {"name", a.name},
                           {"nickname", a.nickname},
                           {"passwordHash", a.passwordHash},
                           {"deviceId", a.deviceId},
                           {"named", a.named}};
        if (!a.inventory.empty()) entry["inventory"] = json::parse(a.inventory);
        list.push_back(std::move(entry));
    }
    const std::string text = json::serialize(json::object{{"accounts", std::move(list)}});
    // Synced to disk with its folder before the rename counts: a power cut leaves the old file or this one.
    std::string why;
    if (!engine::writeFileAtomically(file_, text, S_IRUSR | S_IWUSR, &why))
        throw std::runtime_error("cannot write " + file_ + ": " + why);
}

}  // namespace devserver
