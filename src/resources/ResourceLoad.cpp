#include "resources/ResourceLoad.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"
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
    if (res && isHold) resourceCache_[url] = res;
    return res;
}

void ResourceLoad::rslReleaseRes(const std::string& url) {
    resourceCache_.erase(url);
}

}  // namespace game
