#include "startup/StartupSettingsHost.h"

#include "resources/TankLoader.h"
#include "startup/SettingUtil.h"

namespace game {

bool StartupSettingsHost::qualityLow() {
    return SettingUtil::GetQualityLow();
}

void StartupSettingsHost::setQualityLow(bool low) {
    SettingUtil::SetQualityLow(low);
}

bool StartupSettingsHost::autoLock() {
    return SettingUtil::isControlAutoLockCs;
}

void StartupSettingsHost::setAutoLock(bool on) {
    SettingUtil::ReSetControlAutoLock(on);
}

void StartupSettingsHost::reloadTexts() {
    if (TankLoader* loader = TankLoader::instance()) loader->loaderLang();
}

}  // namespace game
