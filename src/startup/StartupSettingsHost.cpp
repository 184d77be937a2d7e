/*
 * Passes each read and write straight to SettingUtil and caches nothing, so the screens see
 * changes made elsewhere, such as by the scripts. Only the text reload goes to the loader instead.
 */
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
bool StartupSettingsHost::qualityIncreased() {
    return SettingUtil::isQAIncreas();
}
void StartupSettingsHost::setQualityIncreased(bool on) {
    SettingUtil::SetQAIncreas(on);
}
bool StartupSettingsHost::simpleOperate() {
    return SettingUtil::isSimpleOperate();
}
void StartupSettingsHost::setSimpleOperate(bool simple) {
    SettingUtil::setSimpleOperate(simple);
}
// The default is an int mode, while the current choice in simpleOperate is a bool, so the two are
// not interchangeable.
int StartupSettingsHost::defaultSimpleOperate() {
    return SettingUtil::default_simple_operate;
}
void StartupSettingsHost::setDefaultSimpleOperate(int mode) {
    SettingUtil::setDefaultOperate(mode);
}
bool StartupSettingsHost::reverseInversion() {
    return SettingUtil::isReverseInversion();
}
void StartupSettingsHost::setReverseInversion(bool on) {
    SettingUtil::setReverseInversion(on);
}
bool StartupSettingsHost::scopeLeftHand() {
    return SettingUtil::isScopeLeftHand();
}
void StartupSettingsHost::setScopeLeftHand(bool on) {
    SettingUtil::setScopeLeftHand(on);
}
// Read straight from the variable, whereas the setter goes through a function of the store.
bool StartupSettingsHost::autoLock() {
    return SettingUtil::isControlAutoLockCs;
}
void StartupSettingsHost::setAutoLock(bool on) {
    SettingUtil::ReSetControlAutoLock(on);
}

// Does nothing while there is no loader.
void StartupSettingsHost::reloadTexts() {
    if (TankLoader* loader = TankLoader::instance()) loader->loaderLang();
}

// Works one way: this host can set the consent but not withdraw it.
void StartupSettingsHost::agreeChat() {
    SettingUtil::IsAgree = true;
}

}  // namespace game
