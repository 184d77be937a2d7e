/*
 * Loads bundles and built-in templates by key and shares them between requests through loaded_,
 * where each bundle carries a reference count. A request queues its callback, resolves the key
 * into an ordered list of dependencies, loads that list, runs the callbacks queued for the key
 * and, if asked to, unloads after kHoldSeconds. A multi request starts one such routine per name
 * and does the unloading itself. The asset map has to be installed before bundles are requested,
 * since a key without a map entry is read as a template.
 */
#include "resources/ResourceManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "core/Logger.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Sprite.h"
#include "resources/AssetBundleManager.h"
#include "resources/BundleFiles.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The engine's manager, so that each engine (a test's, the program's) has its own.
struct ResourceManagerSlot : engine::Facility {
    explicit ResourceManagerSlot(engine::Engine&) {}
    engine::Ref<ResourceManager> manager;
};

std::string lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned because std::tolower is undefined for most negative values, which
    // a plain char can hold in non-ASCII text.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

ResourceManager& ResourceManager::Instance() {
    auto& slot = engine::Engine::current().facility<ResourceManagerSlot>();
    if (!slot.manager) {
        auto* object = engine::GameObject::Create("ResourceManager");
        // Keeps the manager, and with it the loaded bundles and their counts, across scene
        // changes.
        engine::Object::DontDestroyOnLoad(object);
        slot.manager = engine::Ref<ResourceManager>(object->AddComponent<ResourceManager>());
    }
    return *slot.manager;
}

void ResourceManager::OnDestroy() {
    UnloadAllAssetBundle();
}

ResourceObject ResourceManager::Loaded::object() const {
    return ResourceObject{wrapper ? wrapper->Bundle : nullptr, prefab};
}

void ResourceManager::installAssetMap(std::optional<AssetList> assetMap, std::string assetFolder,
                                      std::string shippedFolder) {
    assetJsonData_ = std::move(assetMap);
    assetFolder_ = std::move(assetFolder);
    shippedFolder_ = std::move(shippedFolder);
    UpdateAssetFolderFiles();
}

// Null without a map as well as for a key the map lacks; LoadAssetFromFile takes the template
// branch in both cases.
const AssetList::Entry* ResourceManager::GetAssetBundleData(const std::string& assetName) const {
    return assetJsonData_ ? assetJsonData_->find(assetName) : nullptr;
}

// DecideAssetPath answers from this listing and not from the disk, so the listing has to be
// refreshed after files are added or removed.
void ResourceManager::UpdateAssetFolderFiles() {
    filesInAssetsFolder_ = GetFolderFiles(assetFolder_);
}

// With folders "a" and "s", file "x" gives "a/x" when it is listed and "s/x" otherwise; the
// shipped path is returned without checking that the file exists.
std::string ResourceManager::DecideAssetPath(const std::string& fileName) const {
    return ((filesInAssetsFolder_.count(fileName) ? fs::path(assetFolder_) : fs::path(shippedFolder_)) /
            fileName)
        .string();
}

// The template bypasses loaded_, so there is nothing to unload afterwards and its lifetime is up
// to whoever keeps the pointer.
void ResourceManager::GetSignleAsset(const std::string& bundleName, const Callback& callBack) {
    const auto prefab = loadBuiltInTemplate(bundleName);
    if (callBack) callBack(bundleName, ResourceObject{nullptr, prefab});
}

void ResourceManager::GetMultiAssets(const std::vector<std::string>& bundleNames, MultiCallback callBack,
                                     std::function<void(const std::string&)> processChange) {
    StartCoroutine(GetMultiAssetCoroutine(bundleNames, std::move(callBack), std::move(processChange)));
}

engine::Routine ResourceManager::GetMultiAssetCoroutine(
    std::vector<std::string> bundleNames, MultiCallback callBack,
    std::function<void(const std::string&)> processChange) {
    if (bundleNames.empty()) co_return;
    // Shared with the callbacks, which sit in callbacks_ and so must not depend on this routine's
    // frame.
    auto result = std::make_shared<std::map<std::string, ResourceObject>>();
    // The single requests run with unload off: this routine holds the whole set for the same time
    // and then releases each name once.
    for (const auto& name : bundleNames)
        StartCoroutine(GetSignleAssetCoroutine(
            name,
            [result, processChange](const std::string& loaded, const ResourceObject& object) {
                if (processChange) processChange(loaded);
                (*result)[loaded] = object;
            },
            false));
    while (result->size() != bundleNames.size()) co_await engine::NextFrame{};
    if (callBack) callBack(*result);
    co_await engine::WaitForSeconds{kHoldSeconds};
    for (const auto& name : bundleNames) UnloadAssetBundle(name);
}

engine::Routine ResourceManager::GetSignleAssetCoroutine(std::string resName, Callback callBack,
                                                         bool unload) {
    AddToCallbacks(resName, std::move(callBack));
    std::vector<std::string> willLoads;
    try {
        GetAllDependencies(resName, willLoads);
    } catch (const std::exception& e) {
        Logger::LogError(std::string("asset ") + resName + ": " + e.what(), "red");
        co_return;
    }
    for (const auto& name : willLoads) {
        // A bundle that is already loaded goes through here too, which only raises its count. That
        // matches UnloadAssetBundle, which takes one reference off each key of the same list.
        LoadAssetFromFile(name);
        if (name != resName) continue;
        // The requested key records the full list, which is how UnloadAssetBundle later knows what
        // to release. A template has no wrapper and records nothing.
        if (auto it = loaded_.find(name); it != loaded_.end() && it->second.wrapper)
            it->second.wrapper->dependence = willLoads;
    }
    const auto it = loaded_.find(resName);
    ExecuteCallbacks(resName, it == loaded_.end() ? ResourceObject{} : it->second.object());
    if (!unload) co_return;
    co_await engine::WaitForSeconds{kHoldSeconds};
    UnloadAssetBundle(resName);
}

void ResourceManager::AddToCallbacks(const std::string& bundleName, Callback cb) {
    if (cb) callbacks_[bundleName].push_back(std::move(cb));
}

void ResourceManager::ExecuteCallbacks(const std::string& bundleName, const ResourceObject& res) {
    const auto it = callbacks_.find(bundleName);
    // An empty result calls nobody and leaves the queue in place, so a later successful load of
    // the key serves these callbacks too.
    if (!res || it == callbacks_.end()) return;
    // The queue is taken out before the calls, so a callback may request the same key again
    // without changing the list being walked.
    const auto pending = std::move(it->second);
    callbacks_.erase(it);
    for (const auto& cb : pending) cb(bundleName, res);
}

// Appends a key after its dependencies: if A needs B and C, and both need D, the order is D, B, C,
// A. Keys already in out are finished and skipped, while visiting holds those still being
// expanded, so A needing B needing A throws at the second A.
void ResourceManager::collect(const std::string& key, std::vector<std::string>& out,
                              std::set<std::string>& visiting) const {
    if (std::find(out.begin(), out.end(), key) != out.end()) return;
    if (!visiting.insert(key).second)
        throw std::runtime_error("the asset map's dependencies of " + key + " form a cycle");
    if (const auto* entry = GetAssetBundleData(key))
        for (const auto& dep : entry->d) collect(dep, out, visiting);
    visiting.erase(key);
    out.push_back(key);
}

void ResourceManager::GetAllDependencies(const std::string& bundleName,
                                         std::vector<std::string>& willLoads) const {
    std::set<std::string> visiting;
    collect(bundleName, willLoads, visiting);
}

void ResourceManager::LoadAssetFromFile(const std::string& bundleName) {
    auto it = loaded_.find(bundleName);
    if (const auto* entry = GetAssetBundleData(bundleName)) {
        // A first load starts at RefCount 1 and later ones add to it. Dependencies are not
        // followed here; the caller walks the list from GetAllDependencies.
        if (it != loaded_.end() && it->second.wrapper) {
            ++it->second.wrapper->RefCount;
            return;
        }
        const std::string path = DecideAssetPath(entry->fileName());
        std::shared_ptr<engine::AssetBundle> bundle;
        try {
            bundle = engine::AssetBundle::LoadFromFile(
                path, gameObject()->engine().facility<AssetBundleManager>().maxBundleBytes);
        } catch (const engine::EngineError& e) {
            engine::Debug::LogError(e.what());
        }
        // Nothing is recorded on failure, so isLoaded stays false and the next request reads the
        // file again.
        if (!bundle) {
            Logger::LogError("there no asset bundle name:" + bundleName, "red");
            return;
        }
        // Its pictures become sprites of the UI by their names.
        engine::ui::SpriteLibrary::of(gameObject()->engine()).addBundle(bundle);
        loaded_[bundleName] =
            Loaded{AssetBundleWapper{bundleName, path, std::move(bundle), false, std::nullopt}, nullptr};
        return;
    }
    auto prefab = loadBuiltInTemplate(bundleName);
    if (!prefab) {
        Logger::LogError("there no resource name:" + bundleName, "red");
        return;
    }
    // A template entry carries no count: loading it again replaces the entry, and the first unload
    // removes it.
    loaded_[bundleName] = Loaded{std::nullopt, std::move(prefab)};
}

void ResourceManager::UnloadAssetBundle(const std::string& bundleName) {
    const auto it = loaded_.find(bundleName);
    if (it == loaded_.end()) return;
    // Each key of the request's set drops the one reference this request's load took: a dependency
    // shared along several paths is released once, and a dependency's own set is left to its own
    // request.
    const auto release = [this](const std::string& key) {
        const auto at = loaded_.find(key);
        if (at == loaded_.end()) return;
        if (at->second.wrapper) {
            // If A and B were both requested and both need D, D stands at 2. Unloading A leaves D
            // loaded at 1, and unloading B brings it to 0 and frees it.
            if (--at->second.wrapper->RefCount > 0) return;
            at->second.wrapper->Bundle->Unload();
        }
        loaded_.erase(at);
    };
    // A template, or a bundle loaded merely as a dependency, has no recorded set and releases just
    // itself.
    if (it->second.wrapper && it->second.wrapper->dependence) {
        const auto set = *it->second.wrapper->dependence;
        for (const auto& key : set)
            if (key != bundleName) release(key);
    }
    release(bundleName);
}

void ResourceManager::UnloadAllAssetBundle() {
    // Counts are ignored here. A request still in its hold time finds no entry afterwards, unless
    // the key was loaded again, and its unload then does nothing.
    for (auto& [key, loaded] : loaded_) {
        if (!loaded.wrapper) continue;
        engine::Debug::Log("unload " + key);
        loaded.wrapper->Bundle->Unload();
    }
    loaded_.clear();
}

void ResourceManager::ReleaseAllResources() {
    // The host keeps no other assets than those the keys held.
    UnloadAllAssetBundle();
}

// The pointer refers into loaded_ and is good only until that key is unloaded; changes to other
// keys do not move it.
const ResourceManager::AssetBundleWapper* ResourceManager::wrapper(const std::string& key) const {
    const auto it = loaded_.find(key);
    return it != loaded_.end() && it->second.wrapper ? &*it->second.wrapper : nullptr;
}

std::string ResourceManager::GetAssetName(std::string_view assetName) {
    const auto slash = assetName.rfind('/');
    auto name = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    // Cuts at the first dot, not the last: "ui/hero.min.png" gives "hero", and a name without a
    // dot is kept whole.
    return std::string(name.substr(0, name.find('.')));
}

bool ResourceManager::IsScene(std::string_view assetName) {
    return !assetName.empty() && lower(assetName).ends_with(".scene");
}

// Goes by the ending in any letter case, so "Hero.PNG" is a Texture, while an ending not listed,
// such as ".jpeg", falls through to Object.
ResourceManager::AssetType ResourceManager::GetAssetType(std::string_view assetName) {
    const std::string name = lower(assetName);
    const auto is = [&name](std::initializer_list<const char*> extensions) {
        return std::any_of(extensions.begin(), extensions.end(),
                           [&name](const char* e) { return name.ends_with(e); });
    };
    if (is({".png", ".tga", ".jpg", ".tif"})) return AssetType::Texture;
    if (is({".shader"})) return AssetType::Shader;
    if (is({".mat"})) return AssetType::Material;
    if (is({".prefab", ".scene"})) return AssetType::Template;
    if (is({".json"})) return AssetType::TextAsset;
    if (is({".mp3"})) return AssetType::AudioClip;
    if (is({".ttf"})) return AssetType::Font;
    if (is({".controller"})) return AssetType::Controller;
    return AssetType::Object;
}

}  // namespace game
