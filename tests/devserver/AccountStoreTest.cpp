/*
 * Checks how the dev server keeps accounts in a folder and how player records are built on them. A
 * typical test changes something through one store, then opens another store over the same folder
 * and asks what was kept, so the answers come from disk and not from memory. EnterGameSnapshot
 * supplies a new player's record from the game data; PlayerStates lays the stored inventory over
 * it, hands out the shared record for changes, and writes it back to the store on save. The
 * remaining tests cover files, keys and folders that the store must refuse.
 */
#include "AccountStore.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <stdexcept>

#include "EnterGameSnapshot.h"
#include "PlayerStates.h"
#include "protocol/account_items/user.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

TEST(AccountStore, GuestsKeepOnlyAPasswordHashAndSurviveARestart) {
    TempDir state;
    std::int64_t id = 0;
    {
        AccountStore store(state.str());
        const PlayerAccount& guest = store.createGuest("Ab3kIv8aWv2gMn1oRc2i", "device-1");
        id = guest.id;
        EXPECT_EQ(guest.name, "guest" + std::to_string(id));
        EXPECT_TRUE(store.passwordMatches(guest, "Ab3kIv8aWv2gMn1oRc2i"));
        EXPECT_FALSE(store.passwordMatches(guest, "Ab5jCo9jAs3mWb8tCu0c"));
        // The lookup needs both the device and the secret to match, and it answers the stored
        // account itself, hence the comparison of addresses. Once the account is marked as named,
        // the same pair finds nothing.
        EXPECT_EQ(store.unnamedGuest("device-1", "Ab3kIv8aWv2gMn1oRc2i"), &guest);
        EXPECT_EQ(store.unnamedGuest("device-2", "Ab3kIv8aWv2gMn1oRc2i"), nullptr);
        store.markNamed(id);
        EXPECT_EQ(store.unnamedGuest("device-1", "Ab3kIv8aWv2gMn1oRc2i"), nullptr);
    }
    EXPECT_EQ(state.read("accounts.json").find("Ab3kIv8aWv2gMn1oRc2i"), std::string::npos);
    // Masking with all permission bits and comparing for equality also rules out access for the
    // group and for others, not just a missing owner bit.
    EXPECT_EQ(
        std::filesystem::status(state.path() / "accounts.json").permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    AccountStore again(state.str());
    const PlayerAccount* loaded = again.byName("guest" + std::to_string(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->named);
    EXPECT_TRUE(again.passwordMatches(*loaded, "Ab3kIv8aWv2gMn1oRc2i"));
    EXPECT_GT(again.createGuest("x", "device-3").id, id);  // ids are never handed out twice
}

// A generated guest secret gets the keyed hash under the state folder's guest key, made at the first
// start and kept for the next; a short one, no generated secret, the slow hash.
TEST(AccountStore, AGuestSecretVerifiesByTheKeyedHashOfTheFolderKey) {
    const std::string secret = "Ab3kIv8aWv2gMn1oRc2i";
    TempDir state;
    std::int64_t id = 0, shortId = 0;
    {
        AccountStore store(state.str());
        const PlayerAccount& guest = store.createGuest(secret, "device-1");
        // The id is copied out because the reference to the account ends with the store at the
        // close of this block.
        id = guest.id;
        EXPECT_EQ(guest.passwordHash.rfind(AccountStore::kKeyedMark, 0), 0u) << guest.passwordHash;
        EXPECT_TRUE(store.passwordMatches(guest, secret));
        // The wrong secrets are one character short, one character long, without content, and
        // different only in the case of the last letter.
        for (const std::string& wrong :
             {secret.substr(1), secret + "x", std::string(), std::string("Ab7uDk4mLa1nLd6pIs8A")})
            EXPECT_FALSE(store.passwordMatches(guest, wrong)) << wrong;
        const PlayerAccount& shortOne = store.createGuest("pw", "device-2");
        shortId = shortOne.id;
        EXPECT_EQ(shortOne.passwordHash.rfind("$argon2", 0), 0u);
    }
    const std::string key = state.read("guest.key");
    // 64 characters and a line end, the same form in which other.key is written below.
    EXPECT_EQ(key.size(), 65u);
    EXPECT_EQ(std::filesystem::status(state.path() / "guest.key").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const AccountStore again(state.str());
    EXPECT_EQ(state.read("guest.key"), key);
    EXPECT_TRUE(again.passwordMatches(*again.byId(id), secret));
    EXPECT_TRUE(again.passwordMatches(*again.byId(shortId), "pw"));
    EXPECT_EQ(again.unnamedGuest("device-1", secret), again.byId(id));
    // Under another key the same stored hash is no match.
    TempDir other;
    other.write("other.key", std::string(64, 'a') + "\n");
    // The second argument names a key file to use instead of the folder's own guest.key. The
    // account loads as before, but its keyed hash no longer verifies.
    const AccountStore elsewhere(state.str(), (other.path() / "other.key").string());
    EXPECT_FALSE(elsewhere.passwordMatches(*elsewhere.byId(id), secret));
}

// Accounts stored before the keyed hash, guests with the slow hash, still log in and are written back
// as they were.
TEST(AccountStore, AGuestStoredWithTheSlowHashStillVerifies) {
    const std::string secret = "Zx1qId4tDq3sEs4lJt4h";
    char hash[crypto_pwhash_STRBYTES];
    // libsodium writes a zero-terminated string that carries the salt and the cost settings along
    // with the hash, so this string and the password are enough to verify later. The call returns
    // nonzero when it fails, for example for lack of memory.
    ASSERT_EQ(crypto_pwhash_str(hash, secret.c_str(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    TempDir state;
    state.write("accounts.json", std::string(R"({"accounts": [{"id": 100005, "name": "guest100005", )") +
                                     R"("nickname": "Guest100005", "passwordHash": ")" + hash +
                                     R"(", "deviceId": "device-9", "named": false}]})");
    AccountStore store(state.str());
    const PlayerAccount* old = store.byId(100005);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(store.passwordMatches(*old, secret));
    EXPECT_FALSE(store.passwordMatches(*old, secret + "x"));
    EXPECT_EQ(store.unnamedGuest("device-9", secret), old);
    EXPECT_EQ(store.unnamedGuest("device-9", "Zx9cVb8nMq7wEr6tYu5I"), nullptr);
    // Marking the account makes the store write the file again, so the check below shows that the
    // old hash was carried over and not replaced by a keyed one, although the secret has been
    // verified by now.
    store.markNamed(100005);
    EXPECT_NE(state.read("accounts.json").find(hash), std::string::npos);
}

// A guest key that is given must be there and be one; the folder's own is made only when missing.
TEST(AccountStore, AGuestKeyThatCannotBeReadStopsTheStart) {
    TempDir state;
    const std::string given = (state.path() / "given.key").string();
    // The texts are too short, made of a letter that is no hex digit, and two characters too long.
    for (const std::string& text : {std::string("abc\n"), std::string(64, 'g'), std::string(66, 'a')}) {
        state.write("given.key", text);
        EXPECT_THROW(AccountStore(state.str(), given), std::runtime_error) << text;
        // The same text as the folder's own key is refused as well: a key file that exists but is
        // malformed stops the start and is not treated as missing.
        state.write("guest.key", text);
        EXPECT_THROW(AccountStore{state.str()}, std::runtime_error) << text;
    }
    EXPECT_THROW(AccountStore(state.str(), (state.path() / "missing.key").string()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(state.path() / "missing.key"));
}

TEST(PlayerStates, ASeededInventoryOverlaysTheSnapshotAndChangesAreKept) {
    TempDir state;
    const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    std::int64_t id = 0;
    {
        AccountStore store(state.str());
        id = store.createGuest("pw", "device-1").id;
        // The inventory is JSON text laid over the snapshot's record: members named here win. The
        // items member maps an item number to its total, so this one pair gives one item record
        // with a total of 3.
        store.setInventory(
            id,
            R"({"exp":1700,"dollar":400,"items":{"4001":3},"equips":[{"id":"t1","equipno":"1001","used":1}]})");
    }
    AccountStore store(state.str());
    PlayerStates states(store, snapshot);
    auto data = states.get(*store.byId(id));
    // Loading does not spend experience: the 1700 stays whole although level 5 needs 1500. Levels
    // are raised on save.
    EXPECT_EQ(data->user()->exp(), 1700);
    EXPECT_EQ(data->user()->dollar(), 400);
    ASSERT_EQ(data->item().size(), 1u);
    EXPECT_EQ(data->item()[0]->total(), 3);
    EXPECT_EQ(states.owner(PlayerStates::Record::Equip, "t1"), id);
    // 0 means that nobody owns the record. It cannot be mistaken for a player, because the store
    // refuses a file with an account of id 0.
    EXPECT_EQ(states.owner(PlayerStates::Record::Equip, "nobody's"), 0);
    data->user()->set_dollar(100);
    data->user()->set_exp(1900);  // past level 5's need of 1500: level 6 with 400 left
    // What the player set, over the names the account was made with.
    data->user()->set_nickname("Ace");
    data->user()->set_sign("Tanks <b>rule</b>");
    data->user()->set_photo("3");
    data->user()->set_country("DE");
    data->user()->set_viprelive(2);
    states.save(id);
    // Opened while the first store is still alive, so the changes must have reached the disk
    // through save itself and not through the closing of the store.
    AccountStore reread(state.str());
    PlayerStates again(reread, snapshot);
    EXPECT_EQ(again.get(*reread.byId(id))->user()->dollar(), 100);
    const game::protocol::User& user = *again.get(id)->user();
    EXPECT_EQ(user.exp(), 400);
    EXPECT_EQ(user.lv(), 6);
    EXPECT_EQ(user.nickname(), "Ace");
    EXPECT_EQ(user.sign(), "Tanks <b>rule</b>");
    EXPECT_EQ(user.photo(), "3");
    EXPECT_EQ(user.country(), "DE");
    EXPECT_EQ(user.viprelive(), 2);
    EXPECT_EQ(again.get(id + 1), nullptr);
}

TEST(AccountStore, AFileThatDoesNotParseIsKeptAsideAndTheStoreStartsEmpty) {
    // Three ways to be unreadable: valid JSON without the accounts member, JSON that breaks off,
    // and an id of the wrong type.
    for (const char* text :
         {"{\"players\": 3}", "{\"accounts\": [{\"id\": 1", "{\"accounts\": [{\"id\": \"x\"}]}"}) {
        TempDir state;
        state.write("accounts.json", text);
        const AccountStore store(state.str());
        EXPECT_TRUE(store.all().empty()) << text;
        ASSERT_FALSE(store.setAside().empty()) << text;
        EXPECT_FALSE(store.setAsideWhy().empty()) << text;
        // The file is moved, not copied. Its old name is free again and, as checked below, its
        // content survives unchanged under the new name in the same folder.
        EXPECT_FALSE(std::filesystem::exists(state.path() / "accounts.json")) << text;
        const auto kept = std::filesystem::path(store.setAside());
        EXPECT_EQ(kept.parent_path(), state.path()) << text;
        EXPECT_EQ(kept.filename().string().rfind("accounts.json.unreadable-", 0), 0u) << text;
        EXPECT_EQ(state.read(kept.filename().string()), text);
    }
}

// An id the store could not count on from (the next account's, the rooms' computer tanks') is refused
// as an unreadable file is.
TEST(AccountStore, AnIdBeyondWhatTheStoreCountsSetsTheFileAside) {
    // The largest signed 64-bit value leaves no next id to hand out. The second value would still
    // fit the type but is refused too, so the store's limit lies below that of the type. Zero and
    // negative ids are out of range as well.
    for (const char* id : {"9223372036854775807", "9007199254740992", "0", "-5"}) {
        TempDir state;
        const std::string text =
            std::string(R"({"accounts": [{"id": )") + id +
            R"(, "name": "g", "nickname": "g", "passwordHash": "h", "deviceId": "d", "named": true}]})";
        state.write("accounts.json", text);
        const AccountStore store(state.str());
        EXPECT_TRUE(store.all().empty()) << id;
        // The reason is checked so that the case cannot pass because the file was refused for
        // something else, such as a missing member.
        EXPECT_NE(store.setAsideWhy().find("out of range"), std::string::npos)
            << id << ": " << store.setAsideWhy();
        EXPECT_EQ(state.read(std::filesystem::path(store.setAside()).filename().string()), text) << id;
    }
}

TEST(AccountStore, AFolderThatCannotBeWrittenStopsTheStart) {
    TempDir state;
    {
        // This first store has to close before the folder is locked, so that a good file is there
        // to be compared at the end.
        AccountStore store(state.str());
        store.createGuest("pw", "device-1");
    }
    const std::string before = state.read("accounts.json");
    {
        const ReadOnlyFolder locked(state.path());
        if (!locked.holds()) GTEST_SKIP() << "this machine lets every write through";
        // A try block instead of EXPECT_THROW, because the message is checked too. An exception of
        // another type is not caught here and fails the test.
        try {
            AccountStore store(state.str());
            ADD_FAILURE() << "a store over a read-only folder";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("cannot be written"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(state.read("accounts.json"), before);
}

// The level follows the experience by "user.lvupexp" (5 needs 1500, 6 needs 2200), each need spent, as far
// as the experience reaches (12 with 999999 ends at 34 with 9999); the maximum level (60, which the table
// gives no need) is not left.
TEST(PlayerStates, ExperienceRaisesTheLevelByTheTablesWhenKept) {
    const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    struct Case {
        std::int32_t lv;
        std::int64_t exp, lvAfter, expAfter;
    };
    // Traced for 3800 at level 5: less 1500 leaves 2300 at level 6, less 2200 leaves 100 at level
    // 7, which is not enough to go on. With 1499 the first need is missed by one and nothing
    // changes.
    for (const Case& c : {Case{5, 1499, 5, 1499}, Case{5, 1700, 6, 200}, Case{5, 3800, 7, 100},
                          Case{12, 999999, 34, 9999}, Case{60, 999999, 60, 999999}}) {
        game::protocol::User user;
        user.set_lv(c.lv);
        user.set_exp(c.exp);
        snapshot.levelUp(user);
        EXPECT_EQ(user.lv(), c.lvAfter) << c.exp;
        EXPECT_EQ(user.exp(), c.expAfter) << c.exp;
    }
    TempDir state;
    AccountStore store(state.str());
    const std::int64_t id = store.createGuest("pw", "device-1").id;
    PlayerStates states(store, snapshot);
    auto data = states.get(*store.byId(id));
    data->user()->set_exp(data->user()->exp() + 500);  // a battle's 500 on the new guest's 1200 at level 5
    // Saving raises the level in the shared record itself, so `data` sees it without a new get:
    // 1200 and 500 make 1700, less 1500 leaves 200 at level 6.
    states.save(id);
    EXPECT_EQ(data->user()->lv(), 6);
    EXPECT_EQ(data->user()->exp(), 200);
}

// What decides whether a claim pays is written with the currencies and read back after a restart.
TEST(PlayerStates, ClaimRecordsAndClaimsSurviveARestart) {
    TempDir state;
    const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    std::int64_t id = 0;
    std::size_t mails = 0;
    {
        AccountStore store(state.str());
        id = store.createGuest("pw", "device-1").id;
        PlayerStates states(store, snapshot);
        auto data = states.get(id);
        // The lines below use the first mail and the first activity and follow the quest pointer,
        // so the test has to stop here if one of them is absent.
        ASSERT_TRUE(data->quest() && !data->mail().empty() && !data->active().empty());
        mails = data->mail().size();
        data->active()[0]->set_optioninfo(R"({"month":"202612","days":[28]})");
        data->active()[0]->set_hasdone(1);
        data->quest()->set_completed(R"(["q_first_win"])");
        data->mail()[0]->set_extrstate(1);
        data->user()->set_invite(42);
        ASSERT_TRUE(data->relation());
        data->relation()->set_sendnum(2);
        data->relation()->hassend() = {"100002", "100003"};
        // A claim is told apart by player, name and number. The first call records it and answers
        // true, a repeat answers false, and the number 20816, checked after the restart, is still
        // open.
        EXPECT_TRUE(states.claim(id, "continuelogin", 20815));
        EXPECT_FALSE(states.claim(id, "continuelogin", 20815));
        states.save(id);
    }
    AccountStore store(state.str());
    PlayerStates states(store, snapshot);
    const auto data = states.get(id);
    EXPECT_EQ(data->active()[0]->optioninfo(), R"({"month":"202612","days":[28]})");
    EXPECT_EQ(data->active()[0]->hasdone(), 1);
    EXPECT_EQ(data->quest()->completed(), R"(["q_first_win"])");
    // Loading must neither drop mails nor add the snapshot's mails a second time to those that
    // were kept.
    ASSERT_EQ(data->mail().size(), mails);
    EXPECT_EQ(data->mail()[0]->extrstate(), 1);
    EXPECT_FALSE(data->mail()[0]->title().empty());
    EXPECT_EQ(data->user()->invite(), 42);
    EXPECT_EQ(data->relation()->sendnum(), 2);
    EXPECT_EQ(data->relation()->hassend(), (std::vector<std::string>{"100002", "100003"}));
    // A new mail's id is none of the kept ones.
    const std::string fresh = freshMailId(*data, "g");
    // Giving the new id to a mail in the record makes it taken, so the next call has to come up
    // with another one.
    data->mail()[0]->set_id(fresh);
    EXPECT_NE(freshMailId(*data, "g"), fresh);
    EXPECT_TRUE(states.claimed(id, "continuelogin", 20815));
    EXPECT_FALSE(states.claimed(id, "continuelogin", 20816));
}

TEST(PlayerStates, AKeptCopySharesNothingAndPutsThePlayerBack) {
    TempDir state;
    const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    AccountStore store(state.str());
    const std::int64_t id = store.createGuest("pw", "device-1").id;
    PlayerStates states(store, snapshot);
    const auto data = states.get(id);
    // Plain values are taken before the changes, since `data` points at the live record and would
    // show the changed ones.
    const std::int64_t dollar = data->user()->dollar();
    const std::size_t mails = data->mail().size();
    PlayerStates::Kept kept = states.keep(id);
    data->user()->set_dollar(dollar + 100);
    // The mail sits behind a pointer in the list. If keep copied just the list, this change would
    // show in the kept copy too, and the state checked after the restore would be 1 instead of 0.
    data->mail()[0]->set_extrstate(1);
    data->mail().push_back(data->mail()[0]);
    states.claim(id, "code:WELCOME100", 0);
    states.offersBought(id).insert("offer1");
    // Restoring uses up the kept copy, hence the move. Besides the record it takes back the claim
    // and the bought offer, which are held apart from it.
    states.restore(std::move(kept));
    EXPECT_EQ(states.get(id), data);  // the same record, its contents put back
    EXPECT_EQ(data->user()->dollar(), dollar);
    ASSERT_EQ(data->mail().size(), mails);
    EXPECT_EQ(data->mail()[0]->extrstate(), 0);
    EXPECT_FALSE(states.claimed(id, "code:WELCOME100", 0));
    EXPECT_TRUE(states.offersBought(id).empty());
}

TEST(EnterGameSnapshot, TwoTanksItemsDriversAndSkinsFromTheGameData) {
    const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    // The account is filled in by hand and belongs to no store: the snapshot builds a record from
    // the account alone, without a stored inventory.
    PlayerAccount account;
    account.id = 100001;
    account.name = "guest100001";
    const auto data = snapshot.data(account);
    ASSERT_TRUE(data->user());
    EXPECT_EQ(data->user()->name(), "guest100001");
    EXPECT_GT(data->user()->lv(), 1);
    EXPECT_GT(data->user()->dollar(), 0);
    EXPECT_EQ(data->equip().size(), 5u);  // a chassis and a turret for each of two tanks, one paint
    // The tank in use wears 1001, 2001 and 3001; the second tank is not worn.
    std::vector<std::string> worn;
    // Collected in list order, so the comparison below also fixes the order in which the worn
    // parts appear.
    for (const auto& equip : data->equip())
        if (equip->used() == 1) worn.push_back(equip->equipno().value_or(""));
    EXPECT_EQ(worn, (std::vector<std::string>{"1001", "2001", "3001"}));
    EXPECT_FALSE(data->item().empty());
    EXPECT_FALSE(data->driver().empty());
    // One skin of its own, so that the skin window offers the others for sale.
    ASSERT_EQ(data->skin().size(), 1u);
    EXPECT_EQ(data->skin()[0]->skinno(), "8001");
    EXPECT_THROW(EnterGameSnapshot("/nonexistent/data.json"), std::runtime_error);
}

}  // namespace
}  // namespace devserver
