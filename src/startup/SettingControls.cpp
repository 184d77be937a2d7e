/*
 * Forwards each getter and setter straight to static members of SettingUtil, with no copy, check
 * or conversion in between. Every instance therefore reads and changes the same settings.
 */
#include "startup/SettingControls.h"

#include "startup/SettingUtil.h"

namespace game {

bool SettingControls::qualityLow() {
    return SettingUtil::GetQualityLow();
}
void SettingControls::setQualityLow(bool low) {
    SettingUtil::SetQualityLow(low);
}
bool SettingControls::qualityIncreased() {
    return SettingUtil::isQAIncreas();
}
void SettingControls::setQualityIncreased(bool on) {
    SettingUtil::SetQAIncreas(on);
}
bool SettingControls::simpleOperate() {
    return SettingUtil::isSimpleOperate();
}
void SettingControls::setSimpleOperate(bool simple) {
    SettingUtil::setSimpleOperate(simple);
}
bool SettingControls::reverseInversion() {
    return SettingUtil::isReverseInversion();
}
void SettingControls::setReverseInversion(bool on) {
    SettingUtil::setReverseInversion(on);
}
bool SettingControls::scopeLeftHand() {
    return SettingUtil::isScopeLeftHand();
}
void SettingControls::setScopeLeftHand(bool on) {
    SettingUtil::setScopeLeftHand(on);
}
// Unlike the other getters, this reads a SettingUtil variable directly instead of calling a
// function, while the setter goes through ReSetControlAutoLock; code that changes that variable
// elsewhere shows up here at once.
bool SettingControls::autoLock() {
    return SettingUtil::isControlAutoLockCs;
}
void SettingControls::setAutoLock(bool on) {
    SettingUtil::ReSetControlAutoLock(on);
}

}  // namespace game
