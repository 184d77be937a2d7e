/*
 * Broadcasts the UI lock event first, then closes the top window, passing playAni on.
 */
#include "ui/PointAnywhere.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "ui/UIManager.h"

namespace game {

void PointAnywhere::OnPointerClick(engine::ui::PointerEventData&) {
    Messenger::Broadcast(gameEventName(GameEvents::EVT_UI_LOCK_SHOW), true);
    UIManager::UIMCloseTopWindow(false, playAni, false);
}

}  // namespace game
