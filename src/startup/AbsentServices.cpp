/*
 * Answers two helper calls while the helper families are absent: the device gives the language,
 * and a request to show items is only logged.
 */
#include "startup/AbsentServices.h"

#include "engine/Debug.h"
#include "platform/DeviceInterface.h"

namespace game {

std::string AbsentHelpers::uiLanguage() {
    return DeviceInterface::DevGetLanguage();
}

void AbsentHelpers::showGetItem(const GetItemsType&, std::function<void()>, bool,
                                const std::optional<std::string>&, bool) {
    // The callback is dropped uncalled, so no caller may wait for it.
    engine::Debug::LogWarning("got items not shown: the helper families are absent");
}

}  // namespace game
