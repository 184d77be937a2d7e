#include "platform/SDKLoader.h"

#include "engine/Debug.h"
#include "engine/Phone.h"
#include "platform/QVSDKAndroidGameObject.h"

namespace game {

SDKLoader& SDKLoader::instance() {
    static SDKLoader loader;
    return loader;
}

void SDKLoader::onInit(const std::string& channelKey, Callback<bool> ready) {
    engine::Debug::Log("SDKLoader onInit -> " + channelKey);
    if (curActive) return;
    auto bridge = std::make_shared<QVChannelSDK::QVSDKAndroidGameObject>();
    curActive = bridge;
    // The SDK's messages reach the bridge through its object name.
    std::weak_ptr<QVChannelSDK::BaseSDKGameObject> target = bridge;
    engine::Phone::main().setReceiver(QVChannelSDK::BaseSDKGameObject::SDKGameObjectName,
                                      [target](const engine::PhoneMessage& message) {
                                          if (auto object = target.lock())
                                              object->receiveMessage(message.method, message.argument);
                                      });
    bridge->sdkReadyCallback = std::move(ready);
    bridge->InitSDK(channelKey);
}

void SDKLoader::reset() {
    if (curActive) curActive->onFini();
    curActive.reset();
    engine::Phone::main().removeReceiver(QVChannelSDK::BaseSDKGameObject::SDKGameObjectName);
}

}  // namespace game
