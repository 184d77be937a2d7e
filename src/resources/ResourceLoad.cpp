/*
 * Hands out built-in templates through a cache keyed by path and, apart from that cache, downloads
 * bundles that hold another bundle. Awake claims the static instance and OnDestroy gives it up
 * again. Template requests are answered before the call returns, while _rslLoadFile is a routine
 * that waits for its request.
 */
#include "resources/ResourceLoad.h"

#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/WebRequest.h"
#include "resources/BundleFiles.h"

namespace game {

void ResourceLoad::Awake() {
    if (instance && instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

void ResourceLoad::OnDestroy() {
    // A duplicate that Awake rejected must not clear the pointer to the one that serves.
    if (instance == this) instance = nullptr;
}

void ResourceLoad::rslLoadRes(const std::string& url, const std::function<void(const Template&)>& cbFunc) {
    const Template res = rslGetRes(url, true, true);
    if (cbFunc) cbFunc(res);
}

ResourceLoad::Template ResourceLoad::rslGetRes(const std::string& url, bool isLoad, bool isHold) {
    if (const auto it = resourceCache_.find(url); it != resourceCache_.end()) return it->second;
    if (!isLoad) return nullptr;
    Template res = loadBuiltInTemplate(url);
    // A missing template is not cached, so the next call tries the load again.
    if (res && isHold) resourceCache_[url] = res;
    return res;
}

// cbFunc is taken by value because the routine's frame must still own it after the wait.
engine::Routine ResourceLoad::_rslLoadFile(std::string url, BundleCallback cbFunc) {
    engine::WebRequestGuard guard{engine::WebRequest::Get(std::move(url))};
    guard.request->send();
    co_await std::static_pointer_cast<engine::AsyncOperation>(guard.request);
    if (guard.request->isError()) co_return;
    // Stays null when the outer bundle is empty, its first asset cannot be loaded or reading
    // throws an EngineError; the callback then still runs, with null.
    std::shared_ptr<engine::AssetBundle> unpacked;
    try {
        const auto fetched = engine::AssetBundle::LoadFromMemory(guard.request->text());
        const auto names = fetched->GetAllAssetNames();
        // The packed bundle is stored as it is: there is no transform to undo.
        if (const auto packed = names.empty() ? std::nullopt : fetched->LoadAsset(names.front()))
            unpacked = engine::AssetBundle::LoadFromMemory(*packed);
    } catch (const engine::EngineError& e) {
        engine::Debug::LogError(std::string("packed bundle not read: ") + e.what());
    }
    if (cbFunc) cbFunc(unpacked);
}

void ResourceLoad::rslReleaseRes(const std::string& url) {
    resourceCache_.erase(url);
}

}  // namespace game
