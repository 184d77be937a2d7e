#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "AccountJournal.h"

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

// The accounts, kept in the state folder and readable by the owner only: "accounts.json", the
// snapshot, and "accounts.journal", the changes made since, one account a line. A change is on disk
// before the call that makes it returns, so a kill at any moment loses nothing the server answered;
// a change that cannot be written raises std::runtime_error and is not kept either.
//
// While the snapshot is small (kWholeFileBytes) each change rewrites it whole, by temporary file, sync
// and rename, so that it always holds every account. Beyond that a change is one line of the journal,
// and the lines are folded into the snapshot when they grow as large as it, at each start and when the
// store closes: the cost of a change stays that of one account, however many there are.
//
// A password the player chose is kept as an Argon2 hash, slow on purpose. A guest's secret is random
// and long, generated for the device, so a keyed hash (BLAKE2b with the server's guest key) keeps it as
// safe at a tiny part of the cost, which lets a crowd of new guests log in at once. Hashes of either
// kind verify, whatever made the guest.
class AccountStore {
public:
    // Loads the snapshot and the journal when they exist and folds the journal in. A snapshot or a
    // journal line that does not parse is kept aside with the other file under a new name (`setAside`
    // tells which, and why) and the store starts empty; a journal's last line cut short by a kill is no
    // change that was answered and is left out. A folder that cannot be written raises
    // std::runtime_error, before any change could be lost.
    // The guest key comes from `guestKeyFile`, which must hold one (64 hex digits); without it from
    // "guest.key" in the state folder, made there with a new random key when missing. A key that
    // cannot be read raises std::runtime_error.
    explicit AccountStore(std::string stateDir, std::string guestKeyFile = {});
    // Folds the journal into the snapshot.
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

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
    // Up to this size the snapshot is rewritten whole at each change.
    static constexpr std::size_t kWholeFileBytes = 64 * 1024;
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
    // The bytes of a snapshot's text beyond its entries and the commas between them.
    static constexpr std::size_t kSnapshotFrame = 16;
    void loadSnapshot(const std::string& text);
    void loadJournal(const AccountJournal::Contents& journal);
    void keepAside(const std::string& why);
    // Takes a loaded account with its entry.
    void keep(PlayerAccount account);
    // Writes `account` to disk, then keeps it; nothing changes when the write fails.
    const PlayerAccount& commit(PlayerAccount account);
    std::string snapshotText() const;
    std::size_t snapshotBytes() const;
    void writeSnapshot(const std::string& text) const;
    void fold();

    GuestKey guestKey_{};
    std::string file_, journalFile_;
    AccountJournal journal_;
    // Each account's entry as the snapshot writes it, and their total size.
    std::map<std::int64_t, std::string> entries_;
    std::size_t entryBytes_ = 0;
    // The journal's size at which the next fold is tried: the snapshot's, or beyond after a failed one.
    std::size_t foldAt_ = 0;
    std::string setAside_, setAsideWhy_;
    std::int64_t nextId_ = 100001;
    std::map<std::int64_t, PlayerAccount> accounts_;
};

}  // namespace devserver
