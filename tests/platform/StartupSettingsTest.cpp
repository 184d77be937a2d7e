/*
 * Checks what a client start reads from disk: the key that seals saved data, and the channel row
 * of the running platform. DataKeyStore::install puts a key into memory from the deployment
 * setting, from the key file or freshly made, and tells which; DeviceInterface and the saved
 * account then work with that key. The key and ChannelHelper outlive a single test, so the tests
 * clear or reset them.
 */
#include "PlatformFixture.h"

#include <sys/stat.h>

#include "platform/BaseSDKGameObject.h"
#include "platform/DataKeyStore.h"
#include "platform/DeviceInterface.h"
#include "platform/NotifyManager.h"

using game::ChannelHelper;
using game::DataKeyStore;
using game::DeviceInterface;
using game::QVChannelSDK::BaseSDKGameObject;
using game::QVChannelSDK::SDKLoginData;

namespace {

class DataKeyTest : public PlatformTest {
protected:
    // The key is not part of the fixture object, so one left by an earlier test would still be in
    // memory here.
    void SetUp() override {
        PlatformTest::SetUp();
        qvDataClearKey();
    }
    // A new start of the client: the key of the last run is gone from memory.
    DataKeyStore::Source start() {
        // Without this, sealed data could open with the key still in memory, and the tests would
        // not show that the file was read.
        qvDataClearKey();
        return DataKeyStore::install("", folder.string());
    }
    std::filesystem::path keyFile() const { return folder / DataKeyStore::KEY_FILE; }
};

TEST_F(DataKeyTest, FirstStartMakesAnOwnerOnlyKeyThatLaterStartsUse) {
    EXPECT_EQ(start(), DataKeyStore::Source::Made);
    struct stat info {};
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds. 0600 is
    // read and write for the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::filesystem::file_size(keyFile()), DataKeyStore::KEY_BYTES);
    // Sealed under the first start's key and opened after the second start, so the file must give
    // back the very same key.
    const auto sealed = DeviceInterface::DevEncryptBytes({1, 2, 3});

    EXPECT_EQ(start(), DataKeyStore::Source::File);
    EXPECT_EQ(DeviceInterface::DevDecryptBytes(sealed), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(DataKeyTest, TheDeploymentSettingWinsAndLeavesNoFile) {
    EXPECT_EQ(DataKeyStore::install("deployment-secret", folder.string()), DataKeyStore::Source::Setting);
    EXPECT_FALSE(std::filesystem::exists(keyFile()));
    const auto sealed = DeviceInterface::DevEncryptBytes({7});
    // 17 is the length of the text without its closing null. Data sealed after install opens under
    // this key, so install uses the setting just as qvDataSetKey does.
    qvDataSetKey("deployment-secret", 17);
    EXPECT_EQ(DeviceInterface::DevDecryptBytes(sealed), (std::vector<std::uint8_t>{7}));
}

TEST_F(DataKeyTest, SavedAccountKeepsItsTokenAcrossStartsAndReportsALostKey) {
    start();
    BaseSDKGameObject::saveAccount(SDKLoginData{"u1", "token-1", "desktop", "desktop", "", "guest", ""});
    // The token must not stand in the preferences as plain text.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SDKACCOUNT").find("token-1"), std::string::npos);

    start();
    EXPECT_EQ(BaseSDKGameObject::loadSavedAccount()->loginToken, "token-1");

    // Losing the file forces a different key, under which the stored token cannot be opened. The
    // account still loads with its user id; only the token comes back empty, and the log tells
    // why.
    std::filesystem::remove(keyFile());
    engine::LogCapture log;
    EXPECT_EQ(start(), DataKeyStore::Source::Made);
    const auto account = BaseSDKGameObject::loadSavedAccount();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->userId, "u1");
    EXPECT_EQ(account->loginToken, "");
    EXPECT_TRUE(log.contains("SDKACCOUNT login token unreadable"));
}

TEST_F(DataKeyTest, ADamagedKeyFileIsReportedAndReplaced) {
    // The stream is a temporary, so the file is written and closed before start reads it.
    std::ofstream(keyFile()) << "short";
    engine::LogCapture log;
    EXPECT_EQ(start(), DataKeyStore::Source::Made);
    EXPECT_TRUE(log.contains("cannot be read; a new key is made"));
    EXPECT_EQ(std::filesystem::file_size(keyFile()), DataKeyStore::KEY_BYTES);
    // The replacement has to be a usable file, not just a key in memory, or this start would make
    // yet another one.
    EXPECT_EQ(start(), DataKeyStore::Source::File);
}

TEST_F(PlatformTest, SampleChannelFileGivesTheDesktopRow) {
    auto& channel = ChannelHelper::instance();
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample/" + ChannelHelper::CHANNEL_FILE;
    ASSERT_TRUE(channel.load(sample, ChannelHelper::CRuntimePlatform::Window));
    EXPECT_EQ(channel.CurRuntimePlatform, ChannelHelper::CRuntimePlatform::Window);
    EXPECT_EQ(channel.publicType(), "dev");
    EXPECT_EQ(channel.ptName() + "_" + channel.chKey(), "desktop_tankclient_desktop_dev");
    // rfind from position 0 that returns 0 means "starts with"; what follows the prefix is left
    // open.
    EXPECT_EQ(game::NotifyManager::pushTag().rfind("desktop_tankclient_desktop_dev_Android_", 0), 0u);
    EXPECT_EQ(game::NotifyManager::pushAlias(42), "user_dev_42");
    channel.reset();
}

TEST_F(PlatformTest, ChannelFileFaultsAreLoggedAndLeaveWhatIsGood) {
    auto& channel = ChannelHelper::instance();
    engine::LogCapture log;
    // A file that cannot be loaded leaves no platform chosen and both names empty, so joining them
    // gives just "_".
    EXPECT_FALSE(channel.load((folder / "none.json").string(), ChannelHelper::CRuntimePlatform::Window));
    EXPECT_EQ(channel.CurRuntimePlatform, ChannelHelper::CRuntimePlatform::None);
    EXPECT_EQ(channel.ptName() + "_" + channel.chKey(), "_");

    // One wrong member does not spoil the row: chKey is a number and stays empty, colour is
    // unknown, and both are logged while ptName and publicType are taken. The Android row is read
    // as well, but FlurryId() answers for the Windows row, so "f1" shows only through androidInfo.
    std::ofstream(folder / "channel.json")
        << R"({"windowsInfo": {"ptName": "pc", "chKey": 5, "colour": "red", "publicType": "beta"},
              "AndroidInfo": {"ptName": "gp", "FlurryId": "f1"}})";
    ASSERT_TRUE(channel.load((folder / "channel.json").string(), ChannelHelper::CRuntimePlatform::Window));
    EXPECT_EQ(channel.ptName(), "pc");
    EXPECT_EQ(channel.chKey(), "");
    EXPECT_EQ(channel.publicType(), "beta");
    EXPECT_EQ(channel.FlurryId(), "");
    EXPECT_EQ(channel.androidInfo.FlurryId, "f1");
    EXPECT_TRUE(log.contains("windowsInfo.chKey is not a text"));
    EXPECT_TRUE(log.contains("windowsInfo.colour is not a field of the row"));
    channel.reset();
}

}  // namespace
