#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace devserver {

// One player account of the development server.
struct PlayerAccount {
    std::int64_t id = 0;
    std::string name;
    std::string nickname;
    std::string passwordHash;  // libsodium's password hash string, never the password
    std::string deviceId;      // the device that created a guest account
    bool named = false;        // the device has shown it kept the name: it logged in by it
    std::string inventory;     // JSON text of what the player owns; empty until the first change or seed
};

// The accounts, kept in "accounts.json" in the state folder, rewritten by temporary file, sync and rename
// after each change and readable by the owner only.
class AccountStore {
public:
    // Loads the file when it exists. A file that does not parse is kept aside under a new name
    // (`setAside` tells which, and why) and the store starts empty; a folder that cannot be written
    // raises std::runtime_error, before any change could be lost.
    explicit AccountStore(std::string stateDir);

    // The name an unreadable account file was given, and what was wrong with it; empty when none was.
    const std::string& setAside() const { return setAside_; }
    const std::string& setAsideWhy() const { return setAsideWhy_; }

    const PlayerAccount* byName(const std::string& name) const;
    const PlayerAccount* byId(std::int64_t id) const;
    const std::map<std::int64_t, PlayerAccount>& all() const { return accounts_; }
    // A guest account made by this device whose name the client never learnt, with this password.
    const PlayerAccount* unnamedGuest(const std::string& deviceId, const std::string& password) const;
    const PlayerAccount& createGuest(const std::string& password, const std::string& deviceId);
    // A named account made by registration: the error text when the name or password is refused
    // (empty, over kMaxNameLength or kMaxPasswordLength, a name taken), else nullopt.
    static constexpr std::size_t kMaxNameLength = 32;
    // The largest account id a stored file may hold: ids stay exact as numbers of the scripts, and the
    // ids counted on from them (new accounts, the rooms' computer tanks) never overflow.
    static constexpr std::int64_t kMostId = (std::int64_t{1} << 53) - 1;
    static constexpr std::size_t kMaxPasswordLength = 64;
    std::optional<std::string> registerNamed(const std::string& name, const std::string& password);
    void markNamed(std::int64_t id);
    void setInventory(std::int64_t id, std::string inventoryJson);
    static bool passwordMatches(const PlayerAccount& account, const std::string& password);

private:
    static std::string hashOf(const std::string& password);
    void load(const std::string& text);
    void save() const;

    std::string file_;
    std::string setAside_, setAsideWhy_;
    std::int64_t nextId_ = 100001;
    std::map<std::int64_t, PlayerAccount> accounts_;
};

}  // namespace devserver
