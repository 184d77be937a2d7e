/*
 * Compares the script's current novice task with the one the game data names and, when they match,
 * runs the given scene entry with the local room id set. A check that fails returns false before
 * the tutorial flag or the room id is touched.
 */
#include "startup/NewPlayerStart.h"

#include <string>

#include "core/Logger.h"
#include "core/ScriptBridge.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "net/OfflinePackage.h"

namespace game {
namespace {

constexpr const char* kBattleTaskKey = "ui.sysnovicetask.newuser.battleid";
constexpr const char* kRoomKey = "ui.sysnovicetask.newuser.roomid";

}  // namespace

bool startFirstBattleIfNew(const std::function<void()>& enterTutorialScene) {
    if (!ScriptBridge::available()) return false;
    ScriptBridge::call("require", {std::string("NoviceTask.SysNoviceTask")});
    const bool open = ScriptBridge::callBool("SysNoviceTask.taskopen", {}, false);
    const std::string task = ScriptBridge::callString("SysNoviceTask.getCurTaskID", {}, "");
    if (!open) return false;
    const auto config = DataAccessor::instance().configGetData();
    // Without both keys the first battle cannot be found: the player goes to the garage.
    if (!config || !config->rows().contains(kBattleTaskKey) || !config->rows().contains(kRoomKey)) {
        Logger::LogError(std::string("new player: the game data lacks ") + kBattleTaskKey + " or " + kRoomKey,
                         "red");
        return false;
    }
    // The texts must be equal: with "101" in the data and "102" from the script, the player goes
    // to the garage.
    if (task != config->GetConfigInfo(kBattleTaskKey).configValue()) return false;
    TurManger::instance().battleTur = true;
    // Set only around the callback; left set, it would still name this room after the entry has
    // ended.
    OfflinePackage::enterLocalRoomId = config->GetConfigInfo(kRoomKey).configValue();
    if (enterTutorialScene) enterTutorialScene();
    OfflinePackage::enterLocalRoomId.clear();
    return true;
}

}  // namespace game
