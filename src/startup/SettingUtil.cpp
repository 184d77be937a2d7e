/*
 * Keeps the player's options in PlayerPrefs and the lock-on, AI and room tuning in static
 * variables. Init prepares the event recorder and the picture quality; Login then resets the
 * per-account options if the account changed and fetches the tuning from the scripts.
 * reloadBattleAIInfo repeats the part of that fetch that depends on the player's level. Scripts
 * must be able to answer before Login runs, because a missing number is stored as 0 and does not
 * leave the earlier default in place.
 */
#include "startup/SettingUtil.h"

#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cstdint>

#include "base/Services.h"
#include "core/ChannelHelper.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "platform/DeviceInterface.h"
#include "platform/EventRecord.h"
#include "platform/SessionService.h"
#include "startup/GameManager.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// Serves both directions, from type to stored text and back. The text is what lies in the
// preferences, so changing a string makes choices saved under the old one read as ALT_NONE. A new
// type needs a row here, or it will be stored as ALT_NONE.
constexpr std::array<std::pair<AutoLoginType, std::string_view>, 6> kAutoLoginNames{{
    {AutoLoginType::ALT_NONE, "ALT_NONE"},
    {AutoLoginType::ALT_FB, "ALT_FB"},
    {AutoLoginType::ALT_ACCOUNT, "ALT_ACCOUNT"},
    {AutoLoginType::ALT_GUEST1, "ALT_GUEST1"},
    {AutoLoginType::ALT_GUEST2, "ALT_GUEST2"},
    {AutoLoginType::ALT_INTERNAL_PLATFORM, "ALT_INTERNAL_PLATFORM"},
}};

bool isOne(const char* key, int defaultValue) {
    // Only 1 counts as on; a stored 0, 2 or -1 is off.
    return PlayerPrefs::GetInt(key, defaultValue) == 1;
}

void setFlag(const char* key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

// The pointer is borrowed from the game manager and is null while there is no manager or no
// recorder, so callers check it on each use and do not keep it.
QEventRecord::EventRecord* recorder() {
    auto* manager = GameManager::instance;
    return manager ? manager->eventRecord.get() : nullptr;
}

// First result of a script function as a number or a flag; 0 or false without scripts or a result.
float luaFloat(std::string_view function, const ScriptValues& args = {}) {
    const auto results = ScriptBridge::call(function, args);
    if (!results || results->empty()) return 0.0f;
    const auto& first = results->front();
    if (const auto* d = std::get_if<double>(&first)) return static_cast<float>(*d);
    // A script number may arrive as a double or as an integer, so 3 and 3.0 both become 3.0f. Text
    // goes through the helper's conversion, and a result of another type falls through to 0.
    if (const auto* i = std::get_if<std::int64_t>(&first)) return static_cast<float>(*i);
    if (const auto* s = std::get_if<std::string>(&first)) return HelperConversions::hlpObjectToFloat(*s);
    return 0.0f;
}

bool luaBool(std::string_view function) {
    return ScriptBridge::callBool(function, {}, false);
}

ScriptValues playerLevel() {
    const auto user = Services::current().get<SessionService>().loggedInUser();
    // Without a logged-in user the scripts are asked for the values of level 0.
    return {static_cast<std::int64_t>(user ? user->level : 0)};
}

}  // namespace

std::string_view autoLoginTypeName(AutoLoginType type) {
    for (const auto& [value, name] : kAutoLoginNames)
        if (value == type) return name;
    // The result views a string literal, so it stays valid for the life of the program.
    return "ALT_NONE";
}

void SettingUtil::Init() {
    auto* record = recorder();
    if (record) {
        // Only development builds keep the local event log.
        if (ChannelHelper::instance().publicType() == "dev") record->start();
        // No login has happened yet at this point, so events go under the last account's id until
        // Login sets the new one.
        record->setUserId(PlayerPrefs::GetString(PPF_LAST_ACCID));
        record->setPlatform(ChannelHelper::instance().ptName());
    }
    // Runs with or without a recorder, since the quality does not depend on it.
    QualityInit();
}

void SettingUtil::QualityInit() {
    // sysconf gives -1 when it cannot tell, and the size is then logged as 0. Widening before the
    // multiplication matters where long has 32 bits: 1048576 pages of 4096 bytes are 4294967296
    // bytes, which gives 4096 megabytes. The figure is only logged and plays no part in the choice
    // below.
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
    const long long megabytes =
        pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize / (1024 * 1024) : 0;
    engine::Debug::Log(fmt::format("systemMemorySize = {}", megabytes));
    // An existing key means a choice was stored before. It is applied to the device again, and the
    // return keeps the automatic fit from replacing it.
    if (PlayerPrefs::HasKey(PPF_SET_QUALITY_LOW)) {
        SetQualityLow(GetQualityLow());
        return;
    }
    DeviceInterface::DevSetFitQuality();
    // Must follow the fit, as it stores the level the fit arrived at: level 0 is saved as 1, any
    // other level as 0. From then on the key exists and the fit is not run again.
    PlayerPrefs::SetInt(PPF_SET_QUALITY_LOW, engine::Device::main().qualityLevel() == 0 ? 1 : 0);
    PlayerPrefs::SetInt(PPF_SET_QUALITY_INCREAS, 0);
}

void SettingUtil::Login(const std::string& accId) {
    const std::string last = PlayerPrefs::GetString(PPF_LAST_ACCID);
    // Another account on this device starts from the defaults: after "17", a login as "23" resets,
    // while "17" again keeps its options. The new id is stored in the same block, so the reset
    // happens once per change. setDefaultOperate must have run before this for its mode to be the
    // one stored.
    if (last.empty() || last != accId) {
        PlayerPrefs::SetInt(PPF_KEY_DAZ_OPERATE, default_simple_operate);
        PlayerPrefs::SetInt(PPF_KEY_REVERSE_INVERSION, 0);
        PlayerPrefs::SetString(PPF_LAST_ACCID, accId);
        PlayerPrefs::SetString(PPF_READ_GM_NOTICE, "");
        setCurShowSWeaponShopno("");
        ScriptBridge::call("GameSetting.ResetDefaultGameSetting");
    }
    if (auto* record = recorder()) {
        // The id is set before the event is recorded, so the recorder already knows the new user
        // when "Login" arrives.
        record->setUserId(accId);
        record->record("Login", fmt::format("userid:{0}", accId), false);
    }
    // Fetched at every login, also for the same account, and it overwrites what scripts assigned
    // to these fields in between.
    isControl1AutoLock = luaBool("LuaConfig.IsControl1AutoLock");
    isControl2AutoLock = luaBool("LuaConfig.IsControl2AutoLock");
    lockRectValue = luaFloat("GameSetting.GetLockRectValue");
    multiLockRectValue = luaFloat("GameSetting.getMultiLockRectValue");
    lockDefaultAngle = luaFloat("GameSetting.GetLockDefaultAngle");
    multiLockDefaultAngle = luaFloat("GameSetting.GetMultiLockDefaultAngle");
    aiNavAgentRadius = luaFloat("GameSetting.GetAINavAgentRadius");
    // A missing key counts as 1, so the player's switch starts on.
    isControlAutoLockCs = isOne(PPF_SET_USE_LOCK_FIGHT, 1);
    isCloseBattleParticle = luaBool("GameSetting.isCloseBattleParticle");
    reloadBattleAIInfo();
}

void SettingUtil::Fini() {
    ScriptBridge::call("GameSetting.Fini");
}

void SettingUtil::reloadBattleAIInfo() {
    // Read once, so the three level-dependent values below belong to the same level.
    const ScriptValues level = playerLevel();
    // Replaces this one entry and leaves the rest of the map as the scripts last set it.
    roomConfig["tank_destroy_time"] =
        luaFloat("LuaConfig.GetConfigStatus", {std::string("tank_destroy_time")});
    aiLockTargetToSafeTime = luaFloat("GameSetting.GetAILockTargetToSafeTime", level);
    aiKeepTargetPlayerSafeTime = luaFloat("GameSetting.GetAIKeepTargetPlayerSafeTime", level);
    aiClearHateListLv = luaFloat("GameSetting.GetAIClearHateListLv", level);
}

void SettingUtil::AgreeChat() {
    const auto user = Services::current().get<SessionService>().loggedInUser();
    if (!user) return;
    // Only ever raises the flag: if the stored id belongs to someone else, IsAgree keeps the value
    // it had.
    if (HelperConversions::hlpObjectToLong(PlayerPrefs::GetString(PPF_CHAT_RULE)) == user->id) IsAgree = true;
}

// Read by the AI every step: kept while no preference changed.
bool SettingUtil::GetQualityLow() {
    static std::uint64_t seen = 0;
    static bool low = false;
    // A change to any preference causes one new read: when the count goes from 7 to 8 the flag is
    // read again, then reused until the count moves on. The two statics have no lock, so calls
    // must not overlap between threads.
    if (const std::uint64_t count = PlayerPrefs::changeCount(); count != seen) {
        low = isOne(PPF_SET_QUALITY_LOW, 0);
        seen = count;
    }
    return low;
}

void SettingUtil::SetQualityLow(bool isUseLow) {
    setFlag(PPF_SET_QUALITY_LOW, isUseLow);
    // Two levels are used here, 0 for low and 2 otherwise.
    engine::Device::main().setQualityLevel(isUseLow ? 0 : 2);
}

bool SettingUtil::isQAIncreas() {
    return isOne(PPF_SET_QUALITY_INCREAS, 0);
}

void SettingUtil::SetQAIncreas(bool isIncreas) {
    // The host has no post-processing effect that would recheck its resources.
    setFlag(PPF_SET_QUALITY_INCREAS, isIncreas);
}

bool SettingUtil::isSimpleOperate() {
    // With no stored choice the script-set default decides, and through isOne only a default of 1
    // means simple.
    return isOne(PPF_KEY_DAZ_OPERATE, default_simple_operate);
}

void SettingUtil::setSimpleOperate(bool isSimple) {
    // Stored before the broadcast, so a listener that calls isSimpleOperate gets the new choice.
    setFlag(PPF_KEY_DAZ_OPERATE, isSimple);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_OPERATE_SIMPLE), isSimple, true);
}

bool SettingUtil::isScopeLeftHand() {
    return isOne(PPF_SET_SCOPE_LEFT_HAND, 0);
}

void SettingUtil::setScopeLeftHand(bool value) {
    setFlag(PPF_SET_SCOPE_LEFT_HAND, value);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_SCOPE_LEFTHAND), value, false);
}

void SettingUtil::setReverseInversion(bool value) {
    setFlag(PPF_KEY_REVERSE_INVERSION, value);
}

void SettingUtil::ReSetControlAutoLock(bool isuse) {
    // Compares with the copy in memory and writes nothing if they agree. Past this check the
    // preference and the copy change together, so isControlAutoLock can use the copy without
    // reading the store.
    if (isuse == isControlAutoLockCs) return;
    setFlag(PPF_SET_USE_LOCK_FIGHT, isuse);
    isControlAutoLockCs = isuse;
}

bool SettingUtil::isControlAutoLock() {
    const bool allowed = isSimpleOperate() ? isControl1AutoLock : isControl2AutoLock;
    return allowed && isControlAutoLockCs;
}

float SettingUtil::getRoomConfig(std::string_view key) {
    // The map's std::less<> compares a string_view directly, without building a std::string, and
    // find adds no entry for an unknown key as operator[] would.
    const auto it = roomConfig.find(key);
    return it == roomConfig.end() ? 0.0f : it->second;
}

std::string SettingUtil::curShowSWeaponShopno() {
    return PlayerPrefs::GetString(PPF_KEY_SHOW_SWEAPON);
}
void SettingUtil::setCurShowSWeaponShopno(const std::string& shopno) {
    PlayerPrefs::SetString(PPF_KEY_SHOW_SWEAPON, shopno);
}
std::string SettingUtil::guestAccountId() {
    return PlayerPrefs::GetString(PPF_KEY_GUEST_ACCID);
}
void SettingUtil::setGuestAccountId(const std::string& id) {
    PlayerPrefs::SetString(PPF_KEY_GUEST_ACCID, id);
}
std::string SettingUtil::lastShareUserId() {
    return PlayerPrefs::GetString(PPF_SET_LAST_SHARE_USER);
}
void SettingUtil::setLastShareUserId(const std::string& id) {
    PlayerPrefs::SetString(PPF_SET_LAST_SHARE_USER, id);
}
std::string SettingUtil::lastGameVersion() {
    return PlayerPrefs::GetString(PPF_SET_LAST_GAME_VERSION);
}
void SettingUtil::setLastGameVersion(const std::string& version) {
    PlayerPrefs::SetString(PPF_SET_LAST_GAME_VERSION, version);
}

AutoLoginType SettingUtil::autoLoginType() {
    const std::string text = PlayerPrefs::GetString(PPF_KEY_AUTO_LOGIN);
    for (const auto& [value, name] : kAutoLoginNames)
        if (name == text) return value;
    return AutoLoginType::ALT_NONE;
}

void SettingUtil::setAutoLoginType(AutoLoginType type) {
    const std::string name(autoLoginTypeName(type));
    Logger::Log("login type = " + name, "white");
    // Saved by name and not by number, so renumbering the enum does not change the meaning of
    // stored choices.
    PlayerPrefs::SetString(PPF_KEY_AUTO_LOGIN, name);
}

bool SettingUtil::isSharedFB(std::int64_t userId) {
    return std::to_string(userId) == lastShareUserId();
}

void SettingUtil::setShareFBStatus(std::int64_t userId, bool beginShare) {
    // One id is held at a time: beginning with 42 after 17 makes isSharedFB(17) false. Ending
    // clears the id whichever user is passed.
    setLastShareUserId(beginShare ? std::to_string(userId) : std::string());
}

// Repeats the initial values from the class definition, so a changed default must be changed in
// both places. Stored preferences are not touched.
void SettingUtil::resetTuning() {
    IsAgree = isControl1AutoLock = isControl2AutoLock = isCloseBattleParticle = false;
    isControlAutoLockCs = true;
    lockRectValue = 1.0f;
    multiLockRectValue = 2.0f;
    lockDefaultAngle = 4.0f;
    multiLockDefaultAngle = 30.0f;
    aiNavAgentRadius = 0.2f;
    aiLockTargetToSafeTime = 10.0f;
    aiKeepTargetPlayerSafeTime = 15.0f;
    aiClearHateListLv = 5.0f;
    roomConfig.clear();
    default_simple_operate = 1;
}

}  // namespace game
