#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "AccountStore.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

constexpr int kPlayers = 24;

// An inventory of about 4 KB, as a player's is after a few battles, with `dollar` in it.
std::string inventoryWith(std::int64_t dollar) {
    json::object items;
    for (int i = 0; i < 300; ++i) items["item" + std::to_string(4000 + i)] = i;
    return json::serialize(json::object{{"dollar", dollar}, {"items", std::move(items)}});
}

std::int64_t dollarOf(const AccountStore& store, std::int64_t id) {
    const PlayerAccount* account = store.byId(id);
    if (!account || account->inventory.empty()) return -1;
    return json::parse(account->inventory).at("dollar").to_number<std::int64_t>();
}

// A folder of kPlayers guests, every one with its inventory: beyond what is rewritten whole.
std::vector<std::int64_t> seedPlayers(const TempDir& state) {
    std::vector<std::int64_t> ids;
    {
        AccountStore store(state.str());
        for (int i = 0; i < kPlayers; ++i) {
            ids.push_back(
                store.createGuest("secret-of-device-" + std::to_string(i), "d" + std::to_string(i)).id);
            store.setInventory(ids.back(), inventoryWith(0));
        }
    }
    EXPECT_GT(state.read("accounts.json").size(), AccountStore::kWholeFileBytes);
    return ids;
}

void copyFolder(const TempDir& from, const TempDir& to) {
    for (const auto& entry : fs::directory_iterator(from.path()))
        fs::copy_file(entry.path(), to.path() / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
}

// A small store is rewritten whole at each change, so the file a person or a test reads is current; a
// large one writes a line to the journal and leaves the snapshot as it was. What a kill leaves (the
// folder copied while the store runs) loads with every change, and the start folds the journal in; a
// clean close folds it too.
TEST(AccountJournal, ALargeStoreJournalsEachChangeAndEveryStartOrCloseFoldsIt) {
    TempDir small;
    {
        AccountStore store(small.str());
        const std::int64_t id = store.createGuest("secret-of-device-x", "dx").id;
        store.setInventory(id, inventoryWith(5));
        EXPECT_EQ(small.read("accounts.journal"), "");
        const json::value saved = json::parse(small.read("accounts.json"));
        EXPECT_EQ(saved.at("accounts").at(0).at("inventory").at("dollar"), 5);
    }

    TempDir state;
    const std::vector<std::int64_t> ids = seedPlayers(state);
    AccountStore store(state.str());
    EXPECT_EQ(state.read("accounts.journal"), "");  // folded at the start
    const std::string snapshot = state.read("accounts.json");
    store.setInventory(ids[3], inventoryWith(30));
    store.markNamed(ids[4]);
    const std::int64_t added = store.createGuest("secret-of-device-new", "dn").id;
    EXPECT_TRUE(state.read("accounts.json") == snapshot);
    const std::string journal = state.read("accounts.journal");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 3) << journal;

    TempDir killed;
    copyFolder(state, killed);
    {
        const AccountStore after(killed.str());
        EXPECT_EQ(dollarOf(after, ids[3]), 30);
        EXPECT_TRUE(after.byId(ids[4])->named);
        ASSERT_NE(after.byId(added), nullptr);
        EXPECT_TRUE(after.passwordMatches(*after.byId(added), "secret-of-device-new"));
        EXPECT_EQ(killed.read("accounts.journal"), "");
        EXPECT_TRUE(killed.read("accounts.json") != snapshot);
    }
    EXPECT_FALSE(fs::exists(killed.path() / "accounts.journal"));  // a clean close leaves none
    EXPECT_EQ(dollarOf(AccountStore(killed.str()), ids[3]), 30);

    // The journal is folded once it is as large as the snapshot: the snapshot catches up on its own.
    for (int i = 0; state.read("accounts.json") == snapshot; ++i) {
        ASSERT_LT(i, 2 * kPlayers) << "the journal never folds";
        store.setInventory(ids[i % kPlayers], inventoryWith(100 + i));
    }
    EXPECT_EQ(state.read("accounts.journal"), "");
}

// A journal's last line cut short by a kill was never answered: it is left out and the rest loads. A
// whole line that does not parse is no such thing: the snapshot and the journal are kept aside, and the
// store starts empty, as with a snapshot that does not parse.
TEST(AccountJournal, ATornLastLineIsLeftOutAndABadLineSetsBothFilesAside) {
    TempDir state;
    const std::vector<std::int64_t> ids = seedPlayers(state);
    const auto lineOf = [&](std::int64_t dollar) {
        const AccountStore store(state.str());
        PlayerAccount account = *store.byId(ids[0]);
        return std::string(R"({"id":)") + std::to_string(account.id) + R"(,"name":")" + account.name +
               R"(","nickname":"n","passwordHash":"h","deviceId":"d0","named":false,"inventory":)" +
               inventoryWith(dollar) + "}\n";
    };
    const std::string whole = lineOf(7);
    state.write("accounts.journal", whole + lineOf(8).substr(0, 90));
    {
        const AccountStore store(state.str());
        EXPECT_TRUE(store.setAside().empty()) << store.setAsideWhy();
        EXPECT_EQ(dollarOf(store, ids[0]), 7);
        EXPECT_EQ(store.all().size(), static_cast<std::size_t>(kPlayers));
    }
    for (const std::string& bad : {std::string("{\"id\": 1\n"), std::string("[1, 2]\n"),
                                   std::string("{\"id\": 0, \"name\": \"x\"}\n")}) {
        const std::string snapshot = state.read("accounts.json");
        state.write("accounts.journal", bad + whole);
        const AccountStore store(state.str());
        EXPECT_TRUE(store.all().empty()) << bad;
        EXPECT_NE(store.setAsideWhy().find("accounts.journal line 1"), std::string::npos)
            << store.setAsideWhy();
        EXPECT_TRUE(state.read(fs::path(store.setAside()).filename().string()) == snapshot) << bad;
        bool journalKept = false;
        for (const auto& entry : fs::directory_iterator(state.path()))
            if (entry.path().filename().string().rfind("accounts.journal.unreadable-", 0) == 0) {
                journalKept = state.read(entry.path().filename().string()) == bad + whole;
                fs::remove(entry.path());
            }
        EXPECT_TRUE(journalKept) << bad;
        // Put back for the next case.
        fs::rename(store.setAside(), state.path() / "accounts.json");
    }
}

// A child process changes the players one after the other and reports each change once the store has
// returned it; it is killed at a random moment, folds included. Every reported change is there after the
// restart; only the one it was making when killed may be there or not.
TEST(AccountJournal, AKillAtAnyMomentLosesNoChangeTheStoreReturned) {
    TempDir state;
    const std::vector<std::int64_t> ids = seedPlayers(state);
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 6; ++round) {
        std::map<std::int64_t, std::int64_t> before;
        {
            const AccountStore store(state.str());
            for (const std::int64_t id : ids) before[id] = dollarOf(store, id);
        }
        const std::int64_t base = 1000 * (round + 1);
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            try {
                AccountStore store(state.str());
                for (std::int64_t n = base;; ++n) {
                    store.setInventory(ids[n % kPlayers], inventoryWith(n));
                    if (::write(reports[1], &n, sizeof n) != sizeof n) ::_exit(1);
                }
            } catch (...) {
            }
            ::_exit(2);
        }
        ::close(reports[1]);
        std::int64_t last = base - 1, n = 0;
        const int wanted = std::uniform_int_distribution<int>(1, 3 * kPlayers)(random);
        for (int got = 0; got < wanted && ::read(reports[0], &n, sizeof n) == sizeof n; ++got) last = n;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ::kill(child, SIGKILL);
        while (::read(reports[0], &n, sizeof n) == sizeof n) last = n;
        ::close(reports[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;

        const AccountStore store(state.str());
        ASSERT_TRUE(store.setAside().empty()) << store.setAsideWhy();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // The newest change of this player the child reported, and the one it may have been making.
            std::int64_t reported = before[ids[i]], making = reported;
            for (std::int64_t m = base; m <= last + 1; ++m)
                if (m % kPlayers == static_cast<std::int64_t>(i)) (m <= last ? reported : making) = m;
            if (making < reported) making = reported;
            const std::int64_t kept = dollarOf(store, ids[i]);
            EXPECT_TRUE(kept == reported || kept == making)
                << "round " << round << " player " << i << ": kept " << kept << ", reported " << reported;
        }
    }
}

}  // namespace
}  // namespace devserver
