/*
 * Declares the settings as static members only, so there is one set per process and no object to
 * create or pass around. Options that must survive a restart go through the key constants into the
 * preference store; the tuning variables are public, are written by Login, reloadBattleAIInfo and
 * the Lua bindings, and start again from these defaults in each run. None of them is guarded by a
 * lock.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/AutoLoginType.h"
#include "helpers/HelperNotices.h"

namespace game {

// The player's local options and per-account facts in the preference store, and the lock-on, AI and
// room tuning that the scripts supply at login (in memory only).
class SettingUtil {
public:
    // The text of a key is what saved preferences are found by; changing it loses the players'
    // stored value.
    static constexpr const char* PPF_SET_QUALITY_LOW = "PPF_SET_QUALITY_LOW";
    static constexpr const char* PPF_SET_QUALITY_INCREAS = "PPF_SET_QUALITY_INCREAS";
    // The text differs from the constant's name here and in some keys below, so use the constant
    // and do not retype the name.
    static constexpr const char* PPF_LAST_ACCID = "PPF_SET_LAST_ACCID";
    static constexpr const char* PPF_KEY_DAZ_OPERATE = "PREFS_KEY_DAZ_OPERATE";
    static constexpr const char* PPF_KEY_REVERSE_INVERSION = "PPF_KEY_REVERSE_INVERSION";
    static constexpr const char* PPF_SET_SCOPE_LEFT_HAND = "PPF_SET_SCOPE_LEFT_HAND";
    static constexpr const char* PPF_SET_USE_LOCK_FIGHT = "PPF_SET_USE_LOCK_FIGHT";
    static constexpr const char* PPF_KEY_SHOW_SWEAPON = "PREFS_KEY_SHOW_SWEAPONV2";
    static constexpr const char* PPF_KEY_GUEST_ACCID = "PPF_KEY_GUEST_ACCID";
    static constexpr const char* PPF_KEY_AUTO_LOGIN = "PPF_KEY_AUTO_LOGIN";
    static constexpr const char* PPF_SET_LAST_SHARE_USER = "PPF_SET_LAST_SHARE_USER";
    static constexpr const char* PPF_SET_LAST_GAME_VERSION = "PPF_SET_LAST_GAME_VERSION";
    // Shared with HelperNotices, so Login's reset for a new account also changes what is stored
    // under that helper's key.
    static constexpr const char* PPF_READ_GM_NOTICE = HelperNotices::kReadGMNoticeKey;
    static constexpr const char* PPF_CHAT_RULE = "ChatRule";

    // Tuning, with the values before the first login.
    static inline bool IsAgree = false;
    // isControl1AutoLock applies while the simple operation mode is on, isControl2AutoLock while
    // it is off; isControlAutoLock picks between them.
    static inline bool isControl1AutoLock = false;
    static inline bool isControl2AutoLock = false;
    // Copy of the PPF_SET_USE_LOCK_FIGHT preference. Change it through ReSetControlAutoLock, as a
    // direct write is not stored.
    static inline bool isControlAutoLockCs = true;
    static inline float lockRectValue = 1.0f;
    static inline float multiLockRectValue = 2.0f;
    static inline float lockDefaultAngle = 4.0f;
    static inline float multiLockDefaultAngle = 30.0f;
    static inline float aiNavAgentRadius = 0.2f;
    static inline bool isCloseBattleParticle = false;
    static inline float aiLockTargetToSafeTime = 10.0f;
    static inline float aiKeepTargetPlayerSafeTime = 15.0f;
    static inline float aiClearHateListLv = 5.0f;
    // The transparent comparator is what lets getRoomConfig search by string_view.
    static inline std::map<std::string, float, std::less<>> roomConfig;
    static inline int default_simple_operate = 1;

    static void Init();
    static void QualityInit();
    static void Login(const std::string& accId);
    static void Fini();
    static void reloadBattleAIInfo();
    static void AgreeChat();
    // Changes only the default: a stored choice stays until Login sees another account and writes
    // this mode over it.
    static void setDefaultOperate(int defaultMode) { default_simple_operate = defaultMode; }

    static bool GetQualityLow();
    static void SetQualityLow(bool isUseLow);
    static bool isQAIncreas();
    static void SetQAIncreas(bool isIncreas);
    static bool isSimpleOperate();
    static void setSimpleOperate(bool isSimple);
    static bool isScopeLeftHand();
    static void setScopeLeftHand(bool value);
    // The getter always answers true; the setter stores the choice all the same.
    static bool isReverseInversion() { return true; }
    static void setReverseInversion(bool value);
    static void ReSetControlAutoLock(bool isuse);
    // The scripts allow the automatic lock per control scheme; the player's switch can only turn it off.
    static bool isControlAutoLock();
    static float getLockRectValue() { return lockRectValue; }
    static float getMultiLockRectValue() { return multiLockRectValue; }
    static float getLockDefaultAngle(int maxLock) {
        // With the initial values a maximum of 1 gives 4 and a maximum of 2 gives 30; zero and
        // negative counts are treated as a single lock.
        return maxLock < 2 ? lockDefaultAngle : multiLockDefaultAngle;
    }
    static float getRoomConfig(std::string_view key);

    static std::string curShowSWeaponShopno();
    static void setCurShowSWeaponShopno(const std::string& shopno);
    static std::string guestAccountId();
    static void setGuestAccountId(const std::string& id);
    static std::string lastShareUserId();
    static void setLastShareUserId(const std::string& id);
    static std::string lastGameVersion();
    static void setLastGameVersion(const std::string& version);
    static AutoLoginType autoLoginType();
    static void setAutoLoginType(AutoLoginType type);
    static bool isSharedFB(std::int64_t userId);
    static void setShareFBStatus(std::int64_t userId, bool beginShare);

    // Back to the values before the first login (tests).
    static void resetTuning();
};

// Gives the text that is saved for a type, and "ALT_NONE" for a value without a name.
std::string_view autoLoginTypeName(AutoLoginType type);

}  // namespace game
