#pragma once
#include "screens/startup_login/SettingsHost.h"

namespace game {

// The settings screens' host: the settings service and the loader's language reload.
class StartupSettingsHost : public SettingsHost {
public:
    bool qualityLow() override;
    void setQualityLow(bool low) override;
    bool autoLock() override;
    void setAutoLock(bool on) override;
    void reloadTexts() override;
};

}  // namespace game
