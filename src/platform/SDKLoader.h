#pragma once
#include "core/Callback.h"
#include "engine/Ref.h"

#include <string>

namespace game {

namespace QVChannelSDK {
class BaseSDKGameObject;
}

// Creates and holds the one channel SDK bridge. Callers check `curActive` and do nothing without it;
// the bridge is never created on demand.
class SDKLoader {
public:
    static SDKLoader& instance();

    engine::Ref<QVChannelSDK::BaseSDKGameObject> curActive;

    // Creates the bridge's scene object in the running engine and starts the SDK; the ready callback
    // runs when the SDK answers. A second call creates nothing and never calls its callback.
    void onInit(const std::string& channelKey, Callback<bool> ready);
    void onRelease() {}

    // Destroys the bridge (tests).
    void reset();
};

}  // namespace game
