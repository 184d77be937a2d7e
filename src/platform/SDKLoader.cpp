/*
 * Creates the scene object that carries the channel SDK bridge once, and holds a reference to it
 * until reset destroys the object.
 */
#include "platform/SDKLoader.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "platform/QVSDKAndroidGameObject.h"

namespace game {

SDKLoader& SDKLoader::instance() {
    static SDKLoader loader;
    return loader;
}

void SDKLoader::onInit(const std::string& channelKey, Callback<bool> ready) {
    engine::Debug::Log("SDKLoader onInit -> " + channelKey);
    if (curActive) return;
    auto* object = engine::GameObject::Create(QVChannelSDK::BaseSDKGameObject::SDKGameObjectName);
    auto* bridge = object->AddComponent<QVChannelSDK::QVSDKAndroidGameObject>();
    // The reference and the ready callback are both set before InitSDK, so an answer that arrives
    // during that call finds them.
    curActive = bridge;
    bridge->sdkReadyCallback = std::move(ready);
    bridge->InitSDK(channelKey);
}

void SDKLoader::reset() {
    if (auto* bridge = curActive.get()) engine::Object::DestroyImmediate(bridge->gameObject());
    curActive.reset();
}

}  // namespace game
