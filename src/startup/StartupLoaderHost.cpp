/*
 * Forwards the loader's version, default mode and UI start to their owners.
 */
#include "startup/StartupLoaderHost.h"

#include "startup/SettingUtil.h"
#include "ui/UIRoot.h"

namespace game {

void StartupLoaderHost::setLastGameVersion(const std::string& version) {
    SettingUtil::setLastGameVersion(version);
}

void StartupLoaderHost::setDefaultOperate(int mode) {
    SettingUtil::setDefaultOperate(mode);
}

void StartupLoaderHost::initUiRoot() {
    // Does nothing while no UI root exists.
    if (UIRoot* root = UIRoot::instance()) root->UIInit();
}

}  // namespace game
