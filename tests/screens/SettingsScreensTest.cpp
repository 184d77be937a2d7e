/*
 * Drives the settings windows through a fixture that replaces the settings host, the game flow and
 * the UI service with recording fakes. Each case puts a window component on a bare object, calls
 * its handlers as a button press would, and then reads what reached PlayerPrefs, the fakes or the
 * window's own fields. Confirmations are not clicked: the fake UI service collects them in
 * `informs`, and a test confirms by calling the stored `method`. PlayerPrefs and the account file
 * path outlive a single test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/EngineWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/LoginCaster.h"
#include "platform/BaseSocialFriend.h"
#include "screens/startup_login/BindWindow.h"
#include "screens/startup_login/SendBugWindow.h"
#include "screens/startup_login/SetChangLangMaxWindow.h"
#include "screens/startup_login/SetSubWindows.h"
#include "screens/startup_login/SetWindow.h"
#include "screens/startup_login/SettingsHost.h"
#include "services/social/SocialManager.h"
#include "support/TempDir.h"

namespace game {
namespace {

// The absent host's answers, with the quality, the lock and the text reloads recorded.
struct RecordingSettings : AbsentSettingsHost {
    // `low` starts false, so a picture quality window opened on a fresh fake begins with high
    // quality on.
    bool low = false, lock = true, increased = false;
    int reloads = 0;
    bool qualityLow() override { return low; }
    void setQualityLow(bool value) override { low = value; }
    bool autoLock() override { return lock; }
    void setAutoLock(bool on) override { lock = on; }
    bool qualityIncreased() override { return increased; }
    void setQualityIncreased(bool on) override { increased = on; }
    void reloadTexts() override { ++reloads; }
};

class SettingsScreensTest : public EngineWorld {
protected:
    // Preferences are wiped after the base setup, so a value left by an earlier test cannot be
    // read as a setting.
    void SetUp() override {
        EngineWorld::SetUp();
        engine::PlayerPrefs::DeleteAll();
        settings = &fake<SettingsHost, RecordingSettings>();
        flow = &fake<GameFlow, fakes::Flow>();
        ui = &fake<UiService, fakes::Ui>();
    }
    // The account path is static state of LoginCaster. Without the reset, a later test would still
    // point at the temporary folder of an earlier one.
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        LoginCaster::setAccountFilePath("");
        EngineWorld::TearDown();
    }
    // Taken from the references that `fake` returns in SetUp; the fixture does not delete them.
    RecordingSettings* settings = nullptr;
    fakes::Flow* flow = nullptr;
    fakes::Ui* ui = nullptr;
};

TEST_F(SettingsScreensTest, OnlyAnotherLanguageReloadsTheTextsAndRestarts) {
    engine::PlayerPrefs::SetString("Lang", "en");
    auto* window = world->createObject("SetChangLangMaxWindow")->AddComponent<SetChangLangMaxWindow>();
    window->CurLang = "en";
    window->Makesure();
    EXPECT_EQ(settings->reloads, 0);
    EXPECT_TRUE(flow->calls.empty());
    // Differs from the stored "en", so this confirmation reloads once, restarts once and stores
    // the choice. The first one chose the stored language and left both records untouched.
    window->CurLang = "de";
    window->Makesure();
    EXPECT_EQ(settings->reloads, 1);
    EXPECT_EQ(flow->calls, std::vector<std::string>{"restartGame"});
    EXPECT_EQ(engine::PlayerPrefs::GetString("Lang"), "de");
}

TEST_F(SettingsScreensTest, WriteOffAsksFirstThenEverySettingReadsItsDefault) {
    TempDir home;
    const auto account = home.path() / "molvenix.acc";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before its path is handed over.
    std::ofstream(account) << "sealed";
    LoginCaster::setAccountFilePath(account.string());
    // Each stored value differs from what the checks below expect back. The quality flag, for
    // instance, is stored as 1 and read with the default -1, so a key merely set to 0 would still
    // fail.
    engine::PlayerPrefs::SetFloat("Audio_BG_Volume", 0.3f);
    engine::PlayerPrefs::SetString("Lang", "de");
    engine::PlayerPrefs::SetInt("PPF_SET_QUALITY_LOW", 1);
    engine::PlayerPrefs::SetInt("Vibrate", 1);
    auto* window = world->createObject("SetWindow")->AddComponent<SetWindow>();
    window->WriteOff();
    ASSERT_EQ(ui->informs.size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Lang"), "de");  // nothing goes before the confirmation
    EXPECT_TRUE(std::filesystem::exists(account));
    // Stands for the player pressing confirm; the wipe and the restart hang on this call.
    ui->informs.back().method();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Audio_BG_Volume", 1), 1.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Lang"), "");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PPF_SET_QUALITY_LOW", -1), -1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Vibrate", 0), 0);
    EXPECT_FALSE(std::filesystem::exists(account));
    EXPECT_EQ(flow->calls, std::vector<std::string>{"restartGame"});
}

TEST_F(SettingsScreensTest, TheToggleStoresFullOrNothingWhateverTheSliderLeft) {
    // A partial volume counts as on. The first press stores 0 and the second stores 1, not the
    // earlier 0.3.
    engine::PlayerPrefs::SetFloat("Audio_BG_Volume", 0.3f);
    auto* window = world->createObject("SetWindow")->AddComponent<SetWindow>();
    window->open(nullptr);
    EXPECT_TRUE(window->isBgmOn);
    window->BgmSound();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Audio_BG_Volume", -1), 0.0f);
    window->BgmSound();
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Audio_BG_Volume", -1), 1.0f);
    // The fake starts with `low` false, so this press turns high quality off and reaches the host
    // at once, without a confirmation.
    window->UseHighQA();
    EXPECT_TRUE(settings->low);
}

// A social network that logs in and out as told, counting the calls.
struct SocialAccount : QVSocialFriend::BaseSocialFriend {
    int logins = 0, logouts = 0;
    // Finishes at once and leaves its callback uncalled.
    engine::Routine sfLoadDatas(Callback<bool>) override { co_return; }
    std::string sfPlatformName() override { return "test"; }
    // Only counts: the callback is dropped, so a login takes effect in the test when it calls
    // setIsLogin itself.
    void sfLogin(const Callback<QVSocialFriend::SFResult>&) override { ++logins; }
    void sfLogout() override {
        ++logouts;
        // Clearing the flag inside the logout is what lets the link button come back after the
        // confirmed logout.
        setIsLogin(false);
    }
};

TEST_F(SettingsScreensTest, TheLinkButtonsFollowTheSocialAccountAndLogOutOnlyWhenLoggedIn) {
    auto* social = world->createObject("SocialManager")->AddComponent<SocialManager>();
    auto account = std::make_shared<SocialAccount>();
    // The test keeps its own shared pointer, so it can read the counters and switch the login
    // state after handing the account over.
    social->setConnector(account);
    auto* window = world->createObject("SetWindow")->AddComponent<SetWindow>();
    const auto button = [&](const char* name) {
        return engine::Ref<engine::ui::Button>(
            world->createObject(name, window->transform())->AddComponent<engine::ui::Button>());
    };
    window->LinkButton = button("Link");
    window->ChangeUserBtn = button("Change");
    window->open(nullptr);
    EXPECT_TRUE(window->LinkButton->gameObject()->activeSelf());
    EXPECT_FALSE(window->ChangeUserBtn->gameObject()->activeSelf());
    window->ChickOutFB();
    window->ChangeFacebookUser();
    EXPECT_TRUE(ui->informs.empty());
    EXPECT_EQ(account->logouts, 0) << "nobody to log out";
    window->LinkFB();
    EXPECT_EQ(account->logins, 1);

    // The state changes before the event goes out, because the window chooses its buttons while
    // handling the broadcast.
    account->setIsLogin(true);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_SOCIAL_FB_LOGIN), std::string("s1"), true, false);
    EXPECT_FALSE(window->LinkButton->gameObject()->activeSelf());
    EXPECT_TRUE(window->ChangeUserBtn->gameObject()->activeSelf());
    window->LinkFB();
    EXPECT_EQ(account->logins, 1) << "already linked";
    window->ChickOutFB();
    ASSERT_EQ(ui->informs.size(), 1u);
    EXPECT_EQ(account->logouts, 0) << "only on confirmation";
    ui->informs.back().method();
    EXPECT_EQ(account->logouts, 1);
    EXPECT_TRUE(window->LinkButton->gameObject()->activeSelf()) << "the logout shows the link button again";

    // Closed, the window hears no more.
    window->close(false);
    // The same login and event hid the link button while the window was open; here it has to stay
    // visible.
    account->setIsLogin(true);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_SOCIAL_FB_LOGIN), std::string("s1"), true, false);
    EXPECT_TRUE(window->LinkButton->gameObject()->activeSelf());
}

// Without a platform identity the server could check, the bind choice only closes the window.
TEST_F(SettingsScreensTest, BindWithoutAPlatformIdentityClosesWithoutARequest) {
    auto* window = world->createObject("BindWindow")->AddComponent<BindWindow>();
    window->open(nullptr);
    window->operateId_ = 1;  // a choice of an earlier opening
    // Opening again must reset the choice to 0, or the old 1 would carry over into this opening.
    window->open(nullptr);
    EXPECT_EQ(window->operateId_, 0);
    window->OnBind();
    EXPECT_EQ(window->operateId_, 0);
}

// High quality off also clears increased quality; increased alone may be chosen and is stored with low.
TEST_F(SettingsScreensTest, PictureQualityIsStoredOnlyOnConfirmation) {
    auto* window = world->createObject("SetPicQAMaxWindow")->AddComponent<SetPicQAMaxWindow>();
    window->open(nullptr);
    EXPECT_TRUE(window->ishigh);
    // Three presses in order: increased goes on, switching high quality off takes increased with
    // it, and the last press sets increased alone. That final state is what Makesure stores.
    window->ChangeQAIncreas();
    window->ChangeQA();
    EXPECT_FALSE(window->isQAIncreas);
    window->ChangeQAIncreas();
    EXPECT_FALSE(settings->low);  // nothing stored yet
    window->Makesure();
    EXPECT_TRUE(settings->low);
    EXPECT_TRUE(settings->increased);
}

// A report goes out only with text within the server's limit, counted in characters: an empty one
// does nothing, an over-long one is refused with a notice and kept to be shortened, a sent one is
// cleared from the field.
TEST_F(SettingsScreensTest, TheProblemReportIsSentOnlyWithTextWithinTheLimit) {
    auto* window = world->createObject("SendBugWindow")->AddComponent<SendBugWindow>();
    auto* input = world->createObject("Input")->AddComponent<engine::ui::InputField>();
    window->window2InputText = input;  // not opened: the reward shown needs the game data
    window->MakeSureBtn();
    EXPECT_TRUE(ui->informs.empty());

    // The text holds kMostChars characters but twice as many bytes, so a limit counted in bytes
    // would refuse the longest permitted report.
    std::string longest;
    for (std::size_t i = 0; i < SendBugWindow::kMostChars; ++i) longest += "\xC3\xA9";  // two bytes each
    input->setText(longest + "x");
    window->MakeSureBtn();
    EXPECT_EQ(ui->informs.size(), 1u);
    EXPECT_EQ(input->text(), longest + "x");

    // Exactly at the limit. The notice count stays at 1 from the refusal above, and the emptied
    // field shows that the report went out.
    input->setText(longest);
    window->MakeSureBtn();
    EXPECT_EQ(ui->informs.size(), 1u);
    EXPECT_EQ(input->text(), "");
}

}  // namespace
}  // namespace game
