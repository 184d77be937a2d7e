/*
 * Serves the room service by clearing the notices' open flag and by loading a battle sound and
 * broadcasting its clip for playback.
 */
#include "screens/battle_hud/HudRoomBattle.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "resources/AudioManager.h"
#include "screens/battle_hud/MessageNotice.h"

namespace game {

void HudRoomBattle::closeMessageNotice() {
    if (auto* notices = MessageNotice::instance()) notices->isOpen = false;
}

bool HudRoomBattle::playBattleSound(const std::string& name) {
    auto* audio = AudioManager::instance();
    if (!audio) return false;
    audio->loadClipFor("sound_battle", name, [name](AudioClipPtr clip) {
        if (clip)
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), name, std::move(clip), false,
                                 false, false, false);
    });
    // True means only that the load was requested; if no clip arrives, the callback broadcasts
    // nothing.
    return true;
}

}  // namespace game
