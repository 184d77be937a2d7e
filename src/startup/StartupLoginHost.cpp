/*
 * Connects the login with the settings, the event recorder and the game's frames. A login that
 * fails leads back to the login frame through loginFinished; enterGame leads on to a new player's
 * first battle or to the garage. Calls that need the game manager or the logged-in services check
 * for them each time, and do nothing or return an empty string when they are absent.
 */
#include "startup/StartupLoginHost.h"

#include "core/ClientConfig.h"
#include "core/Config.h"
#include "engine/Device.h"
#include "net/Account.h"
#include "net/Player.h"
#include "platform/EventRecord.h"
#include "platform/StatisticsManager.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "startup/GameFrameManager.h"
#include "startup/GameManager.h"
#include "startup/NewPlayerStart.h"
#include "startup/SettingUtil.h"

namespace game {
namespace {

GameFrameManager* frames() {
    return GameManager::instance ? GameManager::instance->gmmGetGameFrameMgr() : nullptr;
}

}  // namespace

void StartupLoginHost::setAutoLoginType(AutoLoginType type) {
    SettingUtil::setAutoLoginType(type);
}

void StartupLoginHost::settingsLogin(const std::string& accountId) {
    SettingUtil::Login(accountId);
}

void StartupLoginHost::agreeChat() {
    SettingUtil::AgreeChat();
}

bool StartupLoginHost::isSharedFB(std::int64_t userId) {
    return SettingUtil::isSharedFB(userId);
}

void StartupLoginHost::setShareFBStatus(std::int64_t userId, bool beginShare) {
    SettingUtil::setShareFBStatus(userId, beginShare);
}

std::string StartupLoginHost::appVersion() {
    return GameManager::instance ? GameManager::instance->getVersion() : std::string();
}

std::string StartupLoginHost::countryStr() {
    return GameManager::instance ? GameManager::instance->contryStr : std::string();
}

std::string StartupLoginHost::uniqueIdentifier() {
    return engine::Device::main().uniqueIdentifier();
}

std::string StartupLoginHost::debugLoginPassword() {
    return Config::setting("DEBUG_LOGIN_PASSWORD");
}

void StartupLoginHost::loginFinished(bool success) {
    GameFrameManager* manager = frames();
    // Success changes no frame here; entering the game is left to enterGame.
    if (!manager || success) return;
    // The check keeps a failed attempt made on the login frame from loading that frame again.
    if (manager->gfmGetCurFrameKey() != ClientConfig::GF_LOGIN) manager->gfmLoad(ClientConfig::GF_LOGIN);
}

void StartupLoginHost::enterGame() {
    GameFrameManager* manager = frames();
    if (!manager) return;
    // The lambda holds the request that startFirstBattleIfNew may use for a new player. It
    // captures nothing and looks up the current player when it runs, so it holds no pointer that
    // could go stale.
    const bool firstBattle = startFirstBattleIfNew([] {
        if (RoomTeam* services = RoomTeam::of(Player::current())) services->team.sevTurEnterSceneRequest();
    });
    // A first battle replaces the normal entry, so neither the enter-game event nor the garage
    // load may follow it.
    if (firstBattle) return;
    StatisticsManager::OnEvent(StatisticsManager::StatisticsEvents::EVENT_ENTER_GAME);
    manager->gfmLoad(ClientConfig::GF_GARAGE);
}

void StartupLoginHost::recordEvent(const std::string& key, const std::string& ext) {
    // The manager can exist without a recorder, so both are checked; otherwise the event is
    // dropped.
    if (GameManager::instance && GameManager::instance->eventRecord)
        GameManager::instance->eventRecord->record(key, ext);
}

void StartupLoginHost::startRoutine(engine::Routine routine) {
    // The routine is handed over by move. Without a manager it is never started.
    if (GameManager::instance) GameManager::instance->StartCoroutine(std::move(routine));
}

void StartupLoginHost::checkPlatformBind(const std::string& platform, const std::string& platformId) {
    if (ModuleServices* services = ModuleServices::loggedIn())
        services->socHandle.sevCheckHadBindRequest(platform, platformId);
}

// Takes the id before the platform, the reverse of checkPlatformBind. Both are strings, so swapped
// arguments would still compile.
void StartupLoginHost::bindPlatformAccount(const std::string& platformId, const std::string& platform) {
    if (ModuleServices* services = ModuleServices::loggedIn())
        // The platform's signed identity goes with the id: the server binds nothing it cannot check.
        services->socHandle.socBindFaceBookRequest(
            platformId, Account::instance().accGetPlatformIdentityToken(), platform, "", "");
}

}  // namespace game
