#include "startup/AbsentServices.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "platform/DeviceInterface.h"

namespace game {

std::optional<std::string> AbsentActivities::monthSignInRewardKey() {
    throw InvalidOperationError("the monthly sign-in key source is not installed");
}

std::string AbsentHelpers::uiLanguage() {
    return DeviceInterface::DevGetLanguage();
}

std::string AbsentHelpers::itemKindOf(std::int32_t) {
    throw InvalidOperationError("the item kinds are not installed");
}

void AbsentUi::showInformWindow(const InformWindowRequest& request) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), request.msgText, false);
}

}  // namespace game
