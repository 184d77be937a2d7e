#pragma once
#include <string>

namespace game {

// Starts the install-attribution service of the phone.
class AttributionStartUp {
public:
    static inline bool isInit = false;

    static void Init(const std::string& developerKey, const std::string& appId);
    static void trackAppLaunch();
};

}  // namespace game
