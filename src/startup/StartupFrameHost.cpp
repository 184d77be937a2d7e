#include "startup/StartupFrameHost.h"

#include "startup/SettingUtil.h"

namespace game {

void StartupFrameHost::reloadBattleAIInfo() {
    SettingUtil::reloadBattleAIInfo();
}

bool StartupFrameHost::qualityLow() {
    return SettingUtil::GetQualityLow();
}

}  // namespace game
