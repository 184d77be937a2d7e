#pragma once
#include "screens/startup_login/SettingsHost.h"
#include "startup/SettingUtil.h"

namespace game {

// The settings screens' host: the settings service and the loader's language reload.
class StartupSettingsHost : public SettingsHost {
public:
    bool qualityLow() override;
    void setQualityLow(bool low) override;
    bool autoLock() override;
    void setAutoLock(bool on) override;
    bool qaIncreased() override { return SettingUtil::isQAIncreas(); }
    void setQaIncreased(bool on) override { SettingUtil::SetQAIncreas(on); }
    bool simpleOperate() override { return SettingUtil::isSimpleOperate(); }
    void setSimpleOperate(bool on) override { SettingUtil::setSimpleOperate(on); }
    bool scopeLeftHand() override { return SettingUtil::isScopeLeftHand(); }
    void setScopeLeftHand(bool on) override { SettingUtil::setScopeLeftHand(on); }
    bool reverseInversion() override { return SettingUtil::isReverseInversion(); }
    void setReverseInversion(bool on) override { SettingUtil::setReverseInversion(on); }
    void reloadTexts() override;
};

}  // namespace game
