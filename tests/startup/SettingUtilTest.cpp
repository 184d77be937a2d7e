/*
 * Exercises the stored player options, the reset at login and the battle tuning, with the
 * preference store as a second witness. The fixture puts a logged-in user and a scripted answer in
 * place; a test then calls SettingUtil and reads the outcome back, often through the literal
 * preference key, so a changed key shows as a failure. Tuning values arrive with Login and sit in
 * static fields, some of which a test overwrites directly.
 */
#include "startup/SettingUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "startup/GameManagerFixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// GoogleTest builds a new fixture object for each test, so scriptCalls starts empty and the counts
// from asked() cover one test alone.
class SettingUtilTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        // Scripts that answer every tuning question and note what they were asked.
        scripts->isRunning = true;
        // The lambda writes to this fixture's scriptCalls through the captured pointer, so it must
        // not be called once the fixture is gone.
        scripts->answer = [this](std::string_view function, const ScriptValues& args) -> ScriptValues {
            scriptCalls.emplace_back(function);
            if (function == "LuaConfig.IsControl1AutoLock" || function == "LuaConfig.IsControl2AutoLock")
                return {true};
            // The number is given as text on purpose: the login test expects 7.5f, which needs the
            // string to be parsed.
            if (function == "LuaConfig.GetConfigStatus") return {std::string("7.5")};
            // This branch must stand before the general "GameSetting.Get" one, whose prefix it
            // shares; after it, the answer would be 3 whatever the level. The argument has to be a
            // 64-bit integer, as std::get throws for another type. Level 6 gives 12.0.
            if (function == "GameSetting.GetAILockTargetToSafeTime")
                return {static_cast<double>(std::get<std::int64_t>(args.at(0)) * 2)};
            if (function.starts_with("GameSetting.Get")) return {std::int64_t{3}};
            return {};
        };
        // The tests rely on both numbers: 42 is the id the chat agreement is compared with, and 6
        // is the level passed to the scripts.
        session->user = SessionService::LoggedInUser{42, 6};
    }
    // Compares whole names, and a function asked twice counts twice.
    std::size_t asked(std::string_view function) const {
        return std::count(scriptCalls.begin(), scriptCalls.end(), std::string(function));
    }
    std::vector<std::string> scriptCalls;
};

TEST_F(SettingUtilTest, FirstRunPicksQualityTwoAndTheNextStartAppliesTheStoredChoice) {
    // Starting from 0 means that the 2 expected below can only come from QualityInit.
    engine::Device::main().setQualityLevel(0);
    SettingUtil::QualityInit();
    EXPECT_EQ(engine::Device::main().qualityLevel(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PPF_SET_QUALITY_LOW", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PPF_SET_QUALITY_INCREAS", -1), 0);

    // With both switches now stored as 0, the second start has to move the device from 1 back to
    // 2.
    engine::Device::main().setQualityLevel(1);
    SettingUtil::QualityInit();
    EXPECT_EQ(engine::Device::main().qualityLevel(), 2);

    // The low switch is stored first and the device then put at 2, so the final 0 shows that the
    // stored choice overrides the current level.
    SettingUtil::SetQualityLow(true);
    engine::Device::main().setQualityLevel(2);
    SettingUtil::QualityInit();
    EXPECT_EQ(engine::Device::main().qualityLevel(), 0);
    EXPECT_TRUE(SettingUtil::GetQualityLow());
}

// The quality switch is read every step and kept between reads: each way the stored value changes shows.
TEST_F(SettingUtilTest, TheLowQualitySwitchFollowsEveryChangeOfItsPreference) {
    SettingUtil::SetQualityLow(true);
    EXPECT_TRUE(SettingUtil::GetQualityLow());
    // Written past the setter, straight into the store: a kept value that only SetQualityLow
    // refreshed would still read true here.
    PlayerPrefs::SetInt(SettingUtil::PPF_SET_QUALITY_LOW, 0);
    EXPECT_FALSE(SettingUtil::GetQualityLow());
    PlayerPrefs::SetInt(SettingUtil::PPF_SET_QUALITY_LOW, 1);
    EXPECT_TRUE(SettingUtil::GetQualityLow());
    PlayerPrefs::DeleteKey(SettingUtil::PPF_SET_QUALITY_LOW);
    EXPECT_FALSE(SettingUtil::GetQualityLow());
    // The switch has to be on again before DeleteAll, or the false that follows would prove
    // nothing.
    SettingUtil::SetQualityLow(true);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(SettingUtil::GetQualityLow());
}

TEST_F(SettingUtilTest, LoginWithAnotherAccountResetsThePerAccountValuesOnce) {
    // Makes the non-simple scheme the default, so that the reset for the second account is visible
    // against the true stored in between.
    SettingUtil::setDefaultOperate(0);
    SettingUtil::Login("acc-1");
    // A first login, with no account stored before it, counts as a change of account and resets
    // once.
    EXPECT_EQ(asked("GameSetting.ResetDefaultGameSetting"), 1u);

    SettingUtil::setSimpleOperate(true);
    SettingUtil::setReverseInversion(true);
    SettingUtil::setCurShowSWeaponShopno("shop-9");
    PlayerPrefs::SetString("ReadGMNotice", "1,2");
    // The same account again: the count stays at 1 and the values set above survive.
    SettingUtil::Login("acc-1");
    EXPECT_EQ(asked("GameSetting.ResetDefaultGameSetting"), 1u);
    EXPECT_TRUE(SettingUtil::isSimpleOperate());
    EXPECT_EQ(SettingUtil::curShowSWeaponShopno(), "shop-9");

    SettingUtil::Login("acc-2");
    EXPECT_EQ(asked("GameSetting.ResetDefaultGameSetting"), 2u);
    EXPECT_FALSE(SettingUtil::isSimpleOperate());
    EXPECT_EQ(PlayerPrefs::GetInt("PPF_KEY_REVERSE_INVERSION", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("PPF_SET_LAST_ACCID"), "acc-2");
    EXPECT_EQ(PlayerPrefs::GetString("ReadGMNotice", "x"), "");
    EXPECT_EQ(SettingUtil::curShowSWeaponShopno(), "");
}

TEST_F(SettingUtilTest, LoginFillsTheTuningFromTheScripts) {
    EXPECT_EQ(SettingUtil::getRoomConfig("tank_destroy_time"), 0.0f);
    SettingUtil::Login("acc-1");
    EXPECT_TRUE(SettingUtil::isControl1AutoLock);
    // The script answers with the integer 3, which has to be converted for this float field.
    EXPECT_EQ(SettingUtil::lockRectValue, 3.0f);
    EXPECT_EQ(SettingUtil::getRoomConfig("tank_destroy_time"), 7.5f);
    EXPECT_EQ(SettingUtil::aiLockTargetToSafeTime, 12.0f);  // asked with the player's level 6
    EXPECT_FALSE(SettingUtil::isCloseBattleParticle);       // no answer reads as false
    // The scripted answer is 7.5 for whatever setting GetConfigStatus is asked about, so the 0
    // shows that a name outside the filled ones is not looked up there on reading.
    EXPECT_EQ(SettingUtil::getRoomConfig("other"), 0.0f);
}

TEST_F(SettingUtilTest, WithoutScriptsTheTuningTakesZeroAndFalse) {
    // The answer function stays installed; only the running flag is cleared. Were the scripts
    // still asked, the lock flag would be true and the angle 3.
    scripts->isRunning = false;
    SettingUtil::Login("acc-1");
    EXPECT_FALSE(SettingUtil::isControl1AutoLock);
    EXPECT_EQ(SettingUtil::lockDefaultAngle, 0.0f);
    EXPECT_TRUE(SettingUtil::isControlAutoLockCs);  // from the preferences, 1 when absent
}

TEST_F(SettingUtilTest, AutoLockNeedsTheSchemeAllowanceAndThePlayersSwitch) {
    // The expected value is the allowance of the active scheme and the player's switch together:
    // control1 counts when simple is set, control2 when it is not. The third case has control2
    // allowed under the simple scheme and is therefore false.
    struct Case {
        bool simple, control1, control2, playerSwitch, expected;
    };
    for (const Case c : {Case{true, true, false, true, true}, Case{true, true, false, false, false},
                         Case{true, false, true, true, false}, Case{false, true, false, true, false},
                         Case{false, false, true, true, true}}) {
        PlayerPrefs::SetInt("PREFS_KEY_DAZ_OPERATE", c.simple ? 1 : 0);
        SettingUtil::isControl1AutoLock = c.control1;
        SettingUtil::isControl2AutoLock = c.control2;
        SettingUtil::isControlAutoLockCs = c.playerSwitch;
        EXPECT_EQ(SettingUtil::isControlAutoLock(), c.expected)
            << c.simple << c.control1 << c.control2 << c.playerSwitch;
    }
}

TEST_F(SettingUtilTest, SwitchWritesOnlyOnAChange) {
    // The switch must already be on here; then setting it to true changes nothing and the key
    // stays absent.
    SettingUtil::ReSetControlAutoLock(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("PPF_SET_USE_LOCK_FIGHT"));
    SettingUtil::ReSetControlAutoLock(false);
    EXPECT_EQ(PlayerPrefs::GetInt("PPF_SET_USE_LOCK_FIGHT", -1), 0);
    EXPECT_FALSE(SettingUtil::isControlAutoLockCs);
}

TEST_F(SettingUtilTest, IntOptionsAreTrueOnlyForOne) {
    // 2 separates a comparison with 1 from a test for non-zero, which would read true.
    PlayerPrefs::SetInt("PREFS_KEY_DAZ_OPERATE", 2);
    EXPECT_FALSE(SettingUtil::isSimpleOperate());
    PlayerPrefs::DeleteKey("PREFS_KEY_DAZ_OPERATE");
    EXPECT_TRUE(SettingUtil::isSimpleOperate());  // default_simple_operate
    EXPECT_FALSE(SettingUtil::isScopeLeftHand());
    SettingUtil::setReverseInversion(false);
    EXPECT_TRUE(SettingUtil::isReverseInversion());
}

TEST_F(SettingUtilTest, OptionSettersAnnounceTheNewValue) {
    std::vector<std::string> seen;
    // Replaces the fixture's answer, so these calls land in the local list and not in scriptCalls.
    // The list is captured by reference and must outlive each call made through this answer.
    scripts->answer = [&](std::string_view function, const ScriptValues&) -> ScriptValues {
        seen.emplace_back(function);
        return {};
    };
    // Both start as the opposite of what is sent, so a true can only come from a listener.
    bool simple = false, left = false;
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_OPERATE_SIMPLE),
                           Callback<bool>([&](bool v) { simple = v; }));
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_SCOPE_LEFTHAND),
                           Callback<bool>([&](bool v) { left = v; }));
    SettingUtil::setSimpleOperate(true);
    SettingUtil::setScopeLeftHand(true);
    EXPECT_TRUE(simple);
    EXPECT_TRUE(left);
    EXPECT_TRUE(SettingUtil::isScopeLeftHand());
    // Only the control scheme goes on to the scripts.
    EXPECT_EQ(seen, std::vector<std::string>{"Messenger.Brocast"});
}

TEST_F(SettingUtilTest, AutoLoginTypeIsStoredByName) {
    SettingUtil::setAutoLoginType(AutoLoginType::ALT_GUEST2);
    EXPECT_EQ(PlayerPrefs::GetString("PPF_KEY_AUTO_LOGIN"), "ALT_GUEST2");
    EXPECT_EQ(SettingUtil::autoLoginType(), AutoLoginType::ALT_GUEST2);
    // Text that is not exactly the name of a type reads as ALT_NONE rather than failing, a bare
    // number and a lower-case spelling included.
    for (const char* stored : {"4", "ALT_UNKNOWN", "", "alt_fb"}) {
        PlayerPrefs::SetString("PPF_KEY_AUTO_LOGIN", stored);
        EXPECT_EQ(SettingUtil::autoLoginType(), AutoLoginType::ALT_NONE) << stored;
    }
}

TEST_F(SettingUtilTest, StoredFactsReadBack) {
    SettingUtil::setShareFBStatus(42, true);
    EXPECT_TRUE(SettingUtil::isSharedFB(42));
    // The flag is kept per user id: sharing as 42 leaves 43 untouched.
    EXPECT_FALSE(SettingUtil::isSharedFB(43));
    SettingUtil::setShareFBStatus(42, false);
    EXPECT_FALSE(SettingUtil::isSharedFB(42));

    // Stored before the guest id and read after it, which shows that the two do not share a key.
    SettingUtil::setCurShowSWeaponShopno("s1");
    SettingUtil::setGuestAccountId("guest-7");
    EXPECT_EQ(SettingUtil::guestAccountId(), "guest-7");
    EXPECT_EQ(PlayerPrefs::GetString("PPF_KEY_GUEST_ACCID"), "guest-7");
    EXPECT_EQ(SettingUtil::curShowSWeaponShopno(), "s1");
}

TEST_F(SettingUtilTest, ChatAgreementComesFromTheLoggedInUsersId) {
    // The id that does not match has to come first: AgreeChat only ever turns IsAgree on, so after
    // a match the false could no longer be seen.
    PlayerPrefs::SetString("ChatRule", "41");
    SettingUtil::AgreeChat();
    EXPECT_FALSE(SettingUtil::IsAgree);
    PlayerPrefs::SetString("ChatRule", "42");
    SettingUtil::AgreeChat();
    EXPECT_TRUE(SettingUtil::IsAgree);
    // Text that is no number is tolerated and leaves the earlier agreement standing.
    PlayerPrefs::SetString("ChatRule", "bad");
    SettingUtil::AgreeChat();
    EXPECT_TRUE(SettingUtil::IsAgree);  // never cleared here
}

TEST_F(SettingUtilTest, LockAngleDependsOnHowManyTargetsMayBeLocked) {
    // One target gets the narrow angle of 4, two get 30.
    EXPECT_EQ(SettingUtil::getLockDefaultAngle(1), 4.0f);
    EXPECT_EQ(SettingUtil::getLockDefaultAngle(2), 30.0f);
}

}  // namespace
}  // namespace game
