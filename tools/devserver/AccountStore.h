#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// One player account of the development server.
struct PlayerAccount {
    std::int64_t id = 0;
    std::string name;
    std::string nickname;
    // Never the password: libsodium's password hash string, or for a guest's generated secret its keyed
    // hash marked by AccountStore::kKeyedMark.
    std::string passwordHash;
    std::string deviceId;   // the device that created a guest account
    bool named = false;     // the device has shown it kept the name: it logged in by it
    std::string inventory;  // JSON text of what the player owns; empty until the first change or seed
};

// The accounts, kept in "accounts.json" in the state folder, rewritten by temporary file, sync and rename
// after each change and readable by the owner only.
//
// A password the player chose is kept as an Argon2 hash, slow on purpose. A guest's secret is random
// and long, generated for the device, so a keyed hash (BLAKE2b with the server's guest key) keeps it as
// safe at a tiny part of the cost, which lets a crowd of new guests log in at once. Hashes of either
// kind verify, whatever made the guest.
class AccountStore {
public:
    // Loads the file when it exists. A file that does not parse is kept aside under a new name
    // (`setAside` tells which, and why) and the store starts empty; a folder that cannot be written
    // raises std::runtime_error, before any change could be lost.
    // The guest key comes from `guestKeyFile`, which must hold one (64 hex digits); without it from
    // "guest.key" in the state folder, made there with a new random key when missing. A key that
    // cannot be read raises std::runtime_error.
    explicit AccountStore(std::string stateDir, std::string guestKeyFile = {});

    // The name an unreadable account file was given, and what was wrong with it; empty when none was.
    const std::string& setAside() const { return setAside_; }
    const std::string& setAsideWhy() const { return setAsideWhy_; }

    const PlayerAccount* byName(const std::string& name) const;
    const PlayerAccount* byId(std::int64_t id) const;
    const std::map<std::int64_t, PlayerAccount>& all() const { return accounts_; }
    // A guest account made by this device whose name the client never learnt, with this password.
    const PlayerAccount* unnamedGuest(const std::string& deviceId, const std::string& password) const;
    const PlayerAccount& createGuest(const std::string& password, const std::string& deviceId);
    static constexpr std::size_t kMaxNameLength = 32;
    // The largest account id a stored file may hold: ids stay exact as numbers of the scripts, and the
    // ids counted on from them (new accounts, the rooms' computer tanks) never overflow.
    static constexpr std::int64_t kMostId = (std::int64_t{1} << 53) - 1;
    static constexpr std::size_t kMaxPasswordLength = 64;
    // A guest secret shorter than this is no generated one: it gets the slow hash.
    static constexpr std::size_t kMinKeyedSecretLength = 16;
    // The stored form of a keyed guest hash: this mark, then the hash in hex.
    static constexpr std::string_view kKeyedMark = "$keyed-blake2b$";
    // A named account made by registration: the error text when the name or password is refused
    // (empty, over kMaxNameLength or kMaxPasswordLength, a name taken), else nullopt.
    std::optional<std::string> registerNamed(const std::string& name, const std::string& password);
    // The same in two steps, so that the slow hash can run on a thread of its own: what is wrong with
    // the name or password before any account is looked at, and the account made from the hash.
    static std::optional<std::string> refusedRegistration(const std::string& name,
                                                          const std::string& password);
    std::optional<std::string> registerHashed(const std::string& name, std::string passwordHash);
    // The slow hash of a password the player chose; any thread.
    static std::string slowHash(const std::string& password);
    void markNamed(std::int64_t id);
    void setInventory(std::int64_t id, std::string inventoryJson);
    bool passwordMatches(const PlayerAccount& account, const std::string& password) const;

private:
    using GuestKey = std::array<unsigned char, 32>;
    std::string keyedHash(const std::string& secret) const;
    void load(const std::string& text);
    void save() const;

    GuestKey guestKey_{};
    std::string file_;
    std::string setAside_, setAsideWhy_;
    std::int64_t nextId_ = 100001;
    std::map<std::int64_t, PlayerAccount> accounts_;
};

}  // namespace devserver
