#pragma once
#include <cstdint>
#include <functional>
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
    bool named = false;        // the client has seen the name (an enter-game reply went out)
    // What battles change; a new account starts with these.
    std::int64_t exp = 1200;
    std::int64_t dollar = 20000;
    std::int64_t crystal = 500;
};

// The accounts, kept in "accounts.json" in the state folder, rewritten by temporary file and rename
// after each change and readable by the owner only.
class AccountStore {
public:
    // Loads the file when it exists; a file that is not ours raises std::runtime_error.
    explicit AccountStore(std::string stateDir);

    const PlayerAccount* byName(const std::string& name) const;
    const PlayerAccount* byId(std::int64_t id) const;
    // A guest account made by this device whose name the client never learnt, with this password.
    const PlayerAccount* unnamedGuest(const std::string& deviceId, const std::string& password) const;
    const PlayerAccount& createGuest(const std::string& password, const std::string& deviceId);
    void markNamed(std::int64_t id);
    // Changes one account and saves; false for an unknown id.
    bool change(std::int64_t id, const std::function<void(PlayerAccount&)>& edit);
    static bool passwordMatches(const PlayerAccount& account, const std::string& password);

private:
    void save() const;

    std::string file_;
    std::int64_t nextId_ = 100001;
    std::map<std::int64_t, PlayerAccount> accounts_;
};

}  // namespace devserver
