#include "startup/AbsentServices.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "platform/DeviceInterface.h"

namespace game {

std::string AbsentHelpers::uiLanguage() {
    return DeviceInterface::DevGetLanguage();
}

void AbsentUi::showInformWindow(const InformWindowRequest& request) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), request.msgText, false);
}

}  // namespace game
