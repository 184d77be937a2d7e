#include "startup/AbsentServices.h"

#include "platform/DeviceInterface.h"

namespace game {

std::string AbsentHelpers::uiLanguage() {
    return DeviceInterface::DevGetLanguage();
}

}  // namespace game
