#pragma once
#include "battle/flow/FrameHost.h"

namespace game {

// The frames' settings from SettingUtil. No preload list of battle or garage objects exists in this
// client, so a preload reports nothing and the frames' own steps carry the progress.
class StartupFrameHost final : public FrameHost {
public:
    void reloadBattleAIInfo() override;
    bool qualityLow() override;
    std::string curShowSWeaponShopno() override;
    void setCurShowSWeaponShopno(const std::string& shopno) override;
    void preloadObjects(bool, std::function<void(float)>) override {}
    void collectGarbage(bool unloadUnusedAssets, bool gc) override;
    float roomConfig(std::string_view key) override;
    bool gameManagerExists() override;
    bool closeBattleParticle() override;
    bool controlAutoLock() override;
    float lockDefaultAngle(int maxLock) override;
    float lockRectValue(bool multiLock) override;
    bool reverseInversion() override;
    AITuning aiTuning() override;
};

}  // namespace game
