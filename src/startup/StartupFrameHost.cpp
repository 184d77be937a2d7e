/*
 * Answers the battle frames' questions from SettingUtil and passes garbage collection on to the
 * game manager. Values are read at the time of each call, so a script's change shows at the next
 * one.
 */
#include "startup/StartupFrameHost.h"

#include "startup/GameManager.h"
#include "startup/SettingUtil.h"

namespace game {

void StartupFrameHost::reloadBattleAIInfo() {
    SettingUtil::reloadBattleAIInfo();
}

float StartupFrameHost::roomConfig(std::string_view key) {
    return SettingUtil::getRoomConfig(key);
}

bool StartupFrameHost::closeBattleParticle() {
    return SettingUtil::isCloseBattleParticle;
}

bool StartupFrameHost::controlAutoLock() {
    return SettingUtil::isControlAutoLock();
}

float StartupFrameHost::lockDefaultAngle(int maxLock) {
    return SettingUtil::getLockDefaultAngle(maxLock);
}

bool StartupFrameHost::reverseInversion() {
    return SettingUtil::isReverseInversion();
}

float StartupFrameHost::lockRectValue(bool multiLock) {
    return multiLock ? SettingUtil::getMultiLockRectValue() : SettingUtil::getLockRectValue();
}

void StartupFrameHost::collectGarbage(bool unloadUnusedAssets, bool gc) {
    // Without a game manager the request is dropped.
    if (GameManager::instance) GameManager::instance->gmmGC(unloadUnusedAssets, gc);
}

bool StartupFrameHost::qualityLow() {
    return SettingUtil::GetQualityLow();
}

std::string StartupFrameHost::curShowSWeaponShopno() {
    return SettingUtil::curShowSWeaponShopno();
}

void StartupFrameHost::setCurShowSWeaponShopno(const std::string& shopno) {
    SettingUtil::setCurShowSWeaponShopno(shopno);
}

FrameHost::AITuning StartupFrameHost::aiTuning() {
    // Filled by position: the values are all floats, so two swapped here would still compile. The
    // result is a snapshot, and a caller must ask again after reloadBattleAIInfo.
    return {SettingUtil::aiNavAgentRadius, SettingUtil::aiLockTargetToSafeTime,
            SettingUtil::aiKeepTargetPlayerSafeTime, SettingUtil::aiClearHateListLv};
}

bool StartupFrameHost::gameManagerExists() {
    return GameManager::instance != nullptr;
}

}  // namespace game
