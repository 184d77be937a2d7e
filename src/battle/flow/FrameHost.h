#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace game {

// What the game frames and game plays need of the start-up layer: the settings, the object preloads
// and the game manager's memory release.
class FrameHost {
public:
    static constexpr const char* kServiceName = "frame host";
    virtual ~FrameHost() = default;
    // SettingUtil::reloadBattleAIInfo: the level-dependent settings of the computer tanks.
    virtual void reloadBattleAIInfo() = 0;
    // SettingUtil::GetQualityLow.
    virtual bool qualityLow() = 0;
    // SettingUtil::curShowSWeaponShopno: the super weapon shown on the garage tank; empty for none.
    virtual std::string curShowSWeaponShopno() = 0;
    // Sets it (the garage's weapon buttons); without a start-up layer nothing keeps it.
    virtual void setCurShowSWeaponShopno(const std::string& shopno) {}
    // Preloads the battle's (or the garage's) objects, reporting finished / total as it goes.
    virtual void preloadObjects(bool garage, std::function<void(float)> report) = 0;
    // GameManager::gmmGC (at most once per 20 s of game time).
    virtual void collectGarbage(bool unloadUnusedAssets, bool gc) = 0;
    // SettingUtil::getRoomConfig: a room setting of the scripts ("tank_destroy_time"), 0 when absent.
    virtual float roomConfig(std::string_view key) = 0;
    // GameManager::instance exists: the application root, gone while the program shuts down.
    virtual bool gameManagerExists() { return true; }

    // The weapons' settings, with their values before the first login when nobody provides them.
    // SettingUtil::isCloseBattleParticle: battle effects are switched off.
    virtual bool closeBattleParticle() { return false; }
    // SettingUtil::isControlAutoLock: the player's automatic lock.
    virtual bool controlAutoLock() { return false; }
    // SettingUtil::getLockDefaultAngle: the lock angle of a weapon locking `maxLock` targets.
    virtual float lockDefaultAngle(int maxLock) { return defaultLockAngle(maxLock); }
    // SettingUtil::getLockRectValue / getMultiLockRectValue: the lock corridor's half-width.
    virtual float lockRectValue(bool multiLock) { return multiLock ? 2.0f : 1.0f; }
    // SettingUtil::isReverseInversion: reversing keeps the stick's turn direction.
    virtual bool reverseInversion() { return true; }
    static float defaultLockAngle(int maxLock) { return maxLock < 2 ? 4.0f : 30.0f; }

    // SettingUtil's tuning of the computer tanks: the navigation agent's radius, how long (s) a
    // protected player may be held as a target and how long it is then spared, and the player level up
    // to which a tank forgets its attackers when it dies.
    struct AITuning {
        float navAgentRadius = 0.2f;
        float lockTargetToSafeTime = 10.0f;
        float keepTargetPlayerSafeTime = 15.0f;
        float clearHateListLv = 5.0f;
    };
    virtual AITuning aiTuning() { return {}; }

    // The current engine's switches, with their values before the first login when no host is provided.
    static bool battleEffectsOff();
    static bool graphicsQualityLow();
};

}  // namespace game
