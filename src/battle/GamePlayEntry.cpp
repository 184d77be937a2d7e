/*
 * Finds an entry's current game play by its number and ends it on unload, where 0 means that none
 * is being played.
 */
#include "battle/GamePlayEntry.h"

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"

namespace game {

GamePlay* GamePlayEntry::pgGetCurGamePlay() const {
    if (curGameplayId == 0) return nullptr;
    const auto it = gamePlayMaps.find(curGameplayId);
    return it == gamePlayMaps.end() ? nullptr : it->second.get();
}

void GamePlayEntry::gpUnLoad() {
    // Broadcast before the id is cleared, so listeners get the ending play's number and can still
    // look it up.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_GP_RELEASE), gpTypeId(), curGameplayId, false);
    curGameplayId = 0;
    gpFinished();
}

void GamePlayEntry::gpFinished() {
    Services::current().get<FrameHost>().collectGarbage(true, true);
}

}  // namespace game
