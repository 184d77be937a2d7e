/*
 * Keeps the accounts in memory and on disk in step: a change made after loading goes through
 * commit(), which writes the account's JSON entry first and updates the account afterwards.
 * accounts_ serves the lookups, entries_ holds the same accounts as finished JSON text, and
 * entryBytes_ is the sum of those texts, so the three must move together. Starting reads the
 * snapshot, replays the journal over it, writes the result back and only then opens the journal,
 * which empties it. There is no lock here, so threads sharing a store must keep their calls apart.
 */
#include "AccountStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/FileText.h"

namespace devserver {
namespace {

namespace json = boost::json;

// Raises std::runtime_error unless a file can be made, written to disk and removed in the folder: a
// read-only or full folder is found at the start, not at the first change.
void checkWritable(const std::string& folder) {
    // The name is fixed and the file truncated on opening, so a probe left behind by a kill is
    // reused and removed at the next start.
    const std::string probe = folder + "/.write-probe";
    const auto fail = [&](const char* step) {
        // Saved first, since unlink() may set errno itself. The lambda ends in a throw, so nothing
        // after a failed step runs.
        const int error = errno;
        ::unlink(probe.c_str());
        throw std::runtime_error("the state folder " + folder + " cannot be written (" + step + ": " +
                                 std::strerror(error) + ")");
    };
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (fd < 0) fail("create");
    // An empty file can often be made on a full disk, so a block of 4096 bytes is written and
    // synced as well; a short write counts as failed.
    const std::string block(4096, '\0');
    const bool written =
        ::write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size()) && ::fsync(fd) == 0;
    if (!written) {
        // close() may overwrite errno, which fail() reads, so the value is carried across it.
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
        // A file that exists but does not open is an error even when a key may be made: with a new
        // key, no keyed hash stored so far would verify.
        if (!make || std::filesystem::exists(file))
            throw std::runtime_error("the guest key " + file + " cannot be read");
        randombytes_buf(key.data(), key.size());
        // sodium_bin2hex() needs room for a closing NUL, which then becomes the line end: a key of
        // 32 bytes gives 64 digits and a file of 65 bytes.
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
    // getline() has dropped the line end, so a trailing blank or carriage return makes the size
    // wrong and is refused. With no characters to ignore, sodium_hex2bin() fails on anything that
    // is no hex digit.
    if (hex.size() != N * 2 ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
        length != N)
        throw std::runtime_error("the guest key " + file + " is not " + std::to_string(N * 2) +
                                 " hex digits");
    return key;
}

// Eight digits, T, six digits and Z: 16 characters without colons, fit for a file name and sorting
// by time.
std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// One account as the snapshot and the journal hold it.
PlayerAccount accountFrom(const json::value& entry) {
    // A missing member or one of the wrong type throws here. The constructor catches that and sets
    // the files aside, so one bad entry stops the whole load.
    const json::object& o = entry.as_object();
    PlayerAccount account;
    account.id = o.at("id").to_number<std::int64_t>();
    // Beyond this the next id, and the rooms' computer tanks above every account, could not be counted.
    if (account.id < 1 || account.id > AccountStore::kMostId)
        throw std::runtime_error("account id " + std::to_string(account.id) + " is out of range");
    account.name = json::value_to<std::string>(o.at("name"));
    account.nickname = json::value_to<std::string>(o.at("nickname"));
    account.passwordHash = json::value_to<std::string>(o.at("passwordHash"));
    account.deviceId = json::value_to<std::string>(o.at("deviceId"));
    account.named = o.at("named").as_bool();
    // Optional, unlike the members above: when it is missing or no object, the account's inventory
    // stays empty.
    if (const json::value* inventory = o.if_contains("inventory"); inventory && inventory->is_object())
        account.inventory = json::serialize(*inventory);
    return account;
}

// Raises when the inventory is no JSON: such an entry would make the whole file unreadable.
std::string entryOf(const PlayerAccount& a) {
    json::object entry{{"id", a.id},
                       {"name", a.name},
                       {"nickname", a.nickname},
                       {"passwordHash", a.passwordHash},
                       {"deviceId", a.deviceId},
                       {"named", a.named}};
    // Put in as parsed JSON, not as a quoted string; accountFrom() turns it back into text. Empty
    // text is no JSON and would throw, so it gets no member.
    if (!a.inventory.empty()) entry["inventory"] = json::parse(a.inventory);
    return json::serialize(entry);
}

}  // namespace

AccountStore::AccountStore(std::string stateDir, std::string guestKeyFile)
    : file_(stateDir + "/accounts.json"), journalFile_(stateDir + "/accounts.journal") {
    // Needed before the random bytes and hashes below. A repeated start returns 1, so only a
    // negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
    checkWritable(stateDir);
    const bool keyGiven = !guestKeyFile.empty();
    guestKey_ =
        guestKeyOf<std::tuple_size_v<GuestKey>>(keyGiven ? guestKeyFile : stateDir + "/guest.key", !keyGiven);
    std::optional<std::string> snapshot = engine::readFileText(file_);
    // A missing snapshot is a normal first start, but one that exists and cannot be read must not
    // be taken for an empty store and later written over.
    if (!snapshot && std::filesystem::exists(file_)) throw std::runtime_error("cannot read " + file_);
    const AccountJournal::Contents journal = AccountJournal::read(journalFile_);
    // What the journal holds goes into the snapshot before the journal takes new changes.
    bool folding = !journal.lines.empty() || journal.tornTail;
    try {
        // The snapshot goes first, because the journal's lines are newer and have to replace its
        // entries.
        if (snapshot) loadSnapshot(*snapshot);
        loadJournal(journal);
    } catch (const std::exception& error) {
        keepAside(error.what());
        folding = false;
    }
    // Must come before open(), which empties the journal. If this write fails, the constructor
    // throws with the journal's lines still in their file for the next start.
    if (folding) writeSnapshot(snapshotText());
    journal_.open(journalFile_);
}

AccountStore::~AccountStore() {
    if (journal_.bytes() > 0) fold();
    // fold() does not throw on a failed write but leaves the journal filled. Its lines are then
    // needed at the next start, so the file is removed only when empty.
    if (journal_.bytes() == 0) journal_.remove();
}

void AccountStore::keepAside(const std::string& why) {
    // Never fresh accounts written over the old ones: the files are kept for a person to look at.
    accounts_.clear();
    entries_.clear();
    entryBytes_ = 0;
    // The same first id as the member's initial value in the header; keep() may have raised it
    // before the load failed.
    nextId_ = 100001;
    setAsideWhy_ = why;
    // Both files get the same stamp, so that they can be matched later. setAside_ names the
    // snapshot when there is one, otherwise the journal.
    const std::string stamp = ".unreadable-" + utcStamp();
    if (std::filesystem::exists(file_)) {
        setAside_ = file_ + stamp;
        std::filesystem::rename(file_, setAside_);
    }
    if (std::filesystem::exists(journalFile_)) {
        const std::string journal = journalFile_ + stamp;
        std::filesystem::rename(journalFile_, journal);
        if (setAside_.empty())
            setAside_ = journal;
        else
            setAsideWhy_ += "; the journal is kept as " + journal;
    }
}

void AccountStore::loadSnapshot(const std::string& text) {
    boost::system::error_code ec;
    const json::value root = json::parse(text, ec);
    if (ec) throw std::runtime_error("not JSON: " + ec.message());
    // Tested in this order because at() needs an object that has the member. An empty list passes
    // and gives a store without accounts.
    if (!root.is_object() || !root.as_object().contains("accounts") || !root.at("accounts").is_array())
        throw std::runtime_error("no account list");
    for (const json::value& entry : root.at("accounts").as_array()) keep(accountFrom(entry));
}

void AccountStore::loadJournal(const AccountJournal::Contents& journal) {
    // Each line holds one account whole, as it was after a change: the last line of an account wins.
    for (std::size_t i = 0; i < journal.lines.size(); ++i) {
        // Caught only to add the journal's name and the line, counted from 1, before the
        // constructor sees the error.
        try {
            boost::system::error_code ec;
            const json::value entry = json::parse(journal.lines[i], ec);
            if (ec) throw std::runtime_error("not JSON: " + ec.message());
            keep(accountFrom(entry));
        } catch (const std::exception& error) {
            throw std::runtime_error(journalFile_ + " line " + std::to_string(i + 1) + ": " + error.what());
        }
    }
}

void AccountStore::keep(PlayerAccount account) {
    std::string entry = entryOf(account);
    const std::int64_t id = account.id;
    // Stays above the largest id seen, in whatever order they come: 100007 followed by 100002
    // leaves 100008.
    nextId_ = std::max(nextId_, id + 1);
    accounts_[id] = std::move(account);
    std::string& kept = entries_[id];
    // The sizes are unsigned, but a difference that wraps is undone by the sum: 1000 + (80 - 100)
    // still gives 980. A new id starts with an empty text, so its whole entry is added.
    entryBytes_ += entry.size() - kept.size();
    kept = std::move(entry);
}

// Scans the accounts in id order and compares exactly, case included. Map nodes do not move, so
// the pointer outlives later changes and then shows the new values.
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
    // The password comes last in the test, since checking it can mean a slow Argon2 run; accounts
    // of other devices never get that far.
    for (const auto& [id, account] : accounts_)
        if (!account.named && account.deviceId == deviceId && passwordMatches(account, password))
            return &account;
    return nullptr;
}

// The text holds its own random salt and cost settings, so one password hashed twice gives two
// different strings: check it with passwordMatches(), not by comparing.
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
    // 32 bytes become 64 hex digits, which with the mark of 15 characters makes a stored text of
    // 79. There is no salt: the same secret and key give the same text.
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
    // size() counts bytes, not characters: a name of 17 two-byte letters is 34 long and refused.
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
    // Looked up again even after registerNamed() did, because a caller that hashes on another
    // thread may have seen the name taken in the meantime.
    if (byName(name)) return std::string("the name is taken");
    PlayerAccount account;
    // Only read here. commit() moves nextId_ on after the write, so a failed registration uses up
    // no id.
    account.id = nextId_;
    account.name = name;
    account.nickname = name;
    account.named = true;  // chosen by its owner: never a device's nameless guest
    account.passwordHash = std::move(passwordHash);
    commit(std::move(account));
    return std::nullopt;
}

const PlayerAccount& AccountStore::createGuest(const std::string& password, const std::string& deviceId) {
    PlayerAccount account;
    account.id = nextId_;
    account.name = "guest" + std::to_string(account.id);
    account.nickname = "Guest" + std::to_string(account.id);
    // The length alone decides: 15 bytes get the slow hash, 16 the keyed one. The mark in the
    // stored text later tells passwordMatches() which it was.
    account.passwordHash =
        password.size() >= kMinKeyedSecretLength ? keyedHash(password) : slowHash(password);
    account.deviceId = deviceId;
    return commit(std::move(account));
}

void AccountStore::markNamed(std::int64_t id) {
    const auto it = accounts_.find(id);
    if (it == accounts_.end() || it->second.named) return;
    // Changed on a copy, so that the account in the map stays as it was when commit() throws.
    PlayerAccount changed = it->second;
    changed.named = true;
    commit(std::move(changed));
}

void AccountStore::setInventory(std::int64_t id, std::string inventoryJson) {
    const auto it = accounts_.find(id);
    if (it == accounts_.end()) return;
    // A copy here too: text that is no JSON makes commit() throw before anything is written or
    // kept.
    PlayerAccount changed = it->second;
    changed.inventory = std::move(inventoryJson);
    commit(std::move(changed));
}

bool AccountStore::passwordMatches(const PlayerAccount& account, const std::string& password) const {
    const std::string& stored = account.passwordHash;
    if (!stored.starts_with(kKeyedMark))
        return crypto_pwhash_str_verify(stored.c_str(), password.c_str(), password.size()) == 0;
    // The keyed hash can be made again and compared. The sizes are tested first because
    // sodium_memcmp() reads the same length from both; its time does not depend on where they
    // differ.
    const std::string expected = keyedHash(password);
    return expected.size() == stored.size() &&
           sodium_memcmp(expected.data(), stored.data(), stored.size()) == 0;
}

const PlayerAccount& AccountStore::commit(PlayerAccount account) {
    // Built before any map is touched, since it throws on a bad inventory.
    std::string entry = entryOf(account);
    const std::int64_t id = account.id;
    // A new id gets an empty entry here, so the sum below fits new and changed accounts alike. If
    // the write fails it must go again, or the next snapshot would hold an empty entry.
    const auto [at, added] = entries_.try_emplace(id);
    const std::size_t bytes = entryBytes_ - at->second.size() + entry.size();
    // The snapshot is rewritten alone only while the journal is empty: older lines left in it
    // would be replayed over the newer snapshot at the next start.
    if (journal_.bytes() == 0 && bytes + entries_.size() + kSnapshotFrame <= kWholeFileBytes) {
        // snapshotText() reads entries_, so the new entry has to be in place before the write, and
        // the old one is held to be put back.
        std::string before = std::exchange(at->second, std::move(entry));
        try {
            writeSnapshot(snapshotText());
        } catch (...) {
            // What the file does not hold is not kept either.
            if (added)
                entries_.erase(at);
            else
                at->second = std::move(before);
            throw;
        }
    } else {
        try {
            journal_.append(entry);
        } catch (...) {
            if (added) entries_.erase(at);
            throw;
        }
        at->second = std::move(entry);
    }
    entryBytes_ = bytes;
    nextId_ = std::max(nextId_, id + 1);
    PlayerAccount& kept = accounts_[id] = std::move(account);
    // With a snapshot of 70000 bytes the fold comes once the journal reaches 70000. If it fails
    // there, foldAt_ becomes 140000 and the changes until then only append.
    if (journal_.bytes() > 0 && journal_.bytes() >= std::max(snapshotBytes(), foldAt_)) fold();
    return kept;
}

// Slightly more than the real size: two entries of 100 bytes make 13 + 200 + 1 + 2 = 216 bytes of
// text, and this gives 218.
std::size_t AccountStore::snapshotBytes() const {
    return entryBytes_ + entries_.size() + kSnapshotFrame;
}

std::string AccountStore::snapshotText() const {
    // The entries as they are: the same text as the whole list serialized at once, without parsing
    // each inventory again.
    std::string text;
    text.reserve(snapshotBytes());
    text += R"({"accounts":[)";
    for (const auto& [id, entry] : entries_) {
        // The text ends in '[' only before the first entry, as each entry ends in '}'.
        if (text.back() != '[') text += ',';
        text += entry;
    }
    text += "]}";
    return text;
}

void AccountStore::writeSnapshot(const std::string& text) const {
    // Synced to disk with its folder before the rename counts: a power cut leaves the old file or this one.
    std::string why;
    if (!engine::writeFileAtomically(file_, text, S_IRUSR | S_IWUSR, &why))
        throw std::runtime_error("cannot write " + file_ + ": " + why);
}

void AccountStore::fold() {
    try {
        // The snapshot goes first. A kill before clear() leaves lines that replay to the state the
        // snapshot already has.
        writeSnapshot(snapshotText());
        journal_.clear();
        foldAt_ = 0;
    } catch (const std::exception& error) {
        // The journal still holds every change: nothing is lost while the snapshot falls behind. The
        // next try waits until the journal has grown by a snapshot again.
        foldAt_ = journal_.bytes() + snapshotBytes();
        std::fprintf(stderr, "tank-devserver: the accounts are not folded into %s: %s\n", file_.c_str(),
                     error.what());
    }
}

}  // namespace devserver
