/*
 * Exercises saving a login record to disk and reading it back, with the reader's status telling a
 * loaded, absent, undecodable or keyless file apart. The encoding depends on a process-wide data
 * key, so the fixture sets one before each test and sets another afterwards. Tests alter the raw
 * bytes through the temporary directory and then read through the same path, which shows what
 * becomes of the file itself as well as of the record.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "native/DataCipher.h"
#include "net/AccountFile.h"
#include "platform/DeviceInterface.h"
#include "protocol/account_items/login.h"
#include "support/TempDir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class AccountFileTest : public ::testing::Test {
protected:
    void SetUp() override { DeviceInterface::DevSetDataKey("account-file-key"); }
    void TearDown() override { DeviceInterface::DevSetDataKey("login-test-key"); }
    std::string path() const { return (dir.path() / "molvenix.acc").string(); }
    static protocol::LoginData record() {
        protocol::LoginData data;
        data.set_userName("guest100001");
        data.set_passwd("Ab3kIv8aWv2gMn1oRc2i");
        // Set to an empty string on purpose: it must come back as specified, unlike the account
        // id, which is left unset.
        data.set_pltName("");
        return data;
    }
    TempDir dir;
};

TEST_F(AccountFileTest, RoundTripsScrambledAndOwnerOnly) {
    AccountFile::write(path(), record());
    EXPECT_EQ(dir.read("molvenix.acc").find("Ab3kIv8aWv2gMn1oRc2i"), std::string::npos);
    EXPECT_EQ(fs::status(path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(path() + ".tmp"));
    const auto read = AccountFile::read(path());
    ASSERT_EQ(read.status, AccountFile::Status::Loaded);
    EXPECT_EQ(read.data->userName(), "guest100001");
    EXPECT_EQ(read.data->passwd(), "Ab3kIv8aWv2gMn1oRc2i");
    EXPECT_TRUE(read.data->pltNameSpecified());
    EXPECT_FALSE(read.data->accountIdSpecified());
}

TEST_F(AccountFileTest, NoFileIsNoAccount) {
    EXPECT_EQ(AccountFile::read(path()).status, AccountFile::Status::Absent);
}

TEST_F(AccountFileTest, CutTamperedOrForeignFilesAreKeptAside) {
    AccountFile::write(path(), record());
    const std::string good = dir.read("molvenix.acc");
    std::string flipped = good;
    // One changed bit in the middle keeps the length the same, so only a check of the content can
    // notice it.
    flipped[flipped.size() / 2] ^= 0x01;
    for (const std::string& bad : {good.substr(0, good.size() - 3), flipped, std::string("plain text")}) {
        dir.write("molvenix.acc", bad);
        const auto read = AccountFile::read(path());
        EXPECT_EQ(read.status, AccountFile::Status::Unreadable);
        EXPECT_FALSE(read.data);
        EXPECT_FALSE(fs::exists(path()));
        ASSERT_FALSE(read.keptAs.empty());
        // The bytes set aside are the bad ones unchanged, so nothing in them is lost.
        EXPECT_EQ(dir.read(fs::path(read.keptAs).filename().string()), bad);
    }
    // Each bad file got a name of its own; a new save does not touch them.
    AccountFile::write(path(), record());
    EXPECT_TRUE(fs::exists(path() + ".unreadable"));
    EXPECT_TRUE(fs::exists(path() + ".unreadable.2"));
    EXPECT_TRUE(fs::exists(path() + ".unreadable.3"));
}

TEST_F(AccountFileTest, WithoutAKeyNothingIsReadMovedOrWritten) {
    AccountFile::write(path(), record());
    const std::string before = dir.read("molvenix.acc");
    // The file is intact and only the key is gone, so it must not be treated as unreadable and
    // moved away.
    qvDataClearKey();
    EXPECT_EQ(AccountFile::read(path()).status, AccountFile::Status::NoKey);
    EXPECT_THROW(AccountFile::write(path(), record()), GameError);
    EXPECT_EQ(dir.read("molvenix.acc"), before);
    EXPECT_FALSE(fs::exists(path() + ".unreadable"));
}

}  // namespace
}  // namespace game
