/*
 * Starts the phone's attribution plugin, asks for conversion data, which is only logged, and then
 * reports the app launch.
 */
#include "platform/AttributionStartUp.h"

#include "engine/Debug.h"
#include "engine/Phone.h"

namespace game {

void AttributionStartUp::Init(const std::string& developerKey, const std::string& appId) {
    auto& plugin = engine::Phone::main().attribution();
    plugin.init(developerKey, appId);
    plugin.requestConversionData(
        [](const std::string& data) { engine::Debug::Log("attribution data: " + data); },
        [](const std::string& error) { engine::Debug::Log("attribution error: " + error); });
    // Set before the call below, because trackAppLaunch does nothing while the flag is false.
    isInit = true;
    trackAppLaunch();
}

void AttributionStartUp::trackAppLaunch() {
    if (isInit) engine::Phone::main().attribution().trackAppLaunch();
}

}  // namespace game
