#pragma once
#include "screens/startup_login/SettingsHost.h"

namespace game {

// The settings screens' and the pause window's host: the settings store and the loader's language reload.
class StartupSettingsHost final : public SettingsHost {
public:
    bool qualityLow() override;
    void setQualityLow(bool low) override;
    bool qualityIncreased() override;
    void setQualityIncreased(bool on) override;
    bool simpleOperate() override;
    void setSimpleOperate(bool simple) override;
    int defaultSimpleOperate() override;
    void setDefaultSimpleOperate(int mode) override;
    bool reverseInversion() override;
    void setReverseInversion(bool on) override;
    bool scopeLeftHand() override;
    void setScopeLeftHand(bool on) override;
    bool autoLock() override;
    void setAutoLock(bool on) override;
    void reloadTexts() override;
    void agreeChat() override;
};

}  // namespace game
