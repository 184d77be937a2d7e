/*
 * Runs one game play: the start hooks load it, a repeating timer then advances its progress
 * through the subclass's tick hook, and each assignment of the progress is broadcast. The timer's
 * id is shared state, with 0 meaning that no timer is pending.
 */
#include "battle/GamePlay.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/Timer.h"
#include "core/TimerManager.h"

namespace game {

void GamePlay::setGameProcess(std::int32_t value) {
    gameProcess_ = value;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_GP_PROCESS_UPDATE), value, false);
}

void GamePlay::gpStart(std::int32_t gpTypeId, const std::string& itemId) {
    // Stored before the hooks run, so that they can already read the item.
    useItemId = itemId;
    gpReleaseBabyAndScene();
    gpLoadGameObject();
    gpLoadGameLogic();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_GP_STARTED), gpTypeId, gameplayId, false);
    setGameProcess(0);
    // A tick counts only once the progress is complete, so the timer fires until then.
    const auto timer = Timer::create(gpGetProccessTickTime(), CallbackRetBool([this] {
                                         gpCaleGameProcess();
                                         if (gameProcess_ < 100) return false;
                                         // Cleared on completion, so a later gpRelease() does not
                                         // pop a timer that has finished.
                                         processTimerId = 0;
                                         return true;
                                     }),
                                     1, false);
    processTimerId = timer->timerId;
}

void GamePlay::gpRelease() {
    if (processTimerId == 0) return;
    TimerManager::tmmPopTimer(processTimerId);
    processTimerId = 0;
}

}  // namespace game
