/*
 * Runs bundle requests as coroutines on top of AssetBundleManager. Load and Loads merely start
 * LoadEx and LoadsEx, and LoadsEx awaits LoadEx for one pair after another, so the retries sit in
 * one place. Initialize registers this loader with the manager and has it read the bundle layout.
 */
#include "resources/BaseLoader.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "resources/AssetBundleManager.h"

namespace game {

void BaseLoader::Load(std::string bundle, std::string asset, AssetCallback callback, bool isUnloadBundle,
                      bool isFocusHD) {
    StartCoroutine(
        LoadEx(std::move(bundle), std::move(asset), std::move(callback), isUnloadBundle, isFocusHD));
}

engine::Routine BaseLoader::LoadEx(std::string bundle, std::string asset, AssetCallback callback,
                                   bool isUnloadBundle, bool isFocusHD) {
    // Captures the coroutine's own parameters by reference; they live in its frame and so outlast
    // the awaits.
    auto call = [&](bool ok, const Asset& value) {
        if (callback) callback(ok, asset, value);
    };
    if (bundle.empty() || asset.empty()) {
        call(false, std::nullopt);
        co_return;
    }
    auto& manager = AssetBundleManager::current();
    for (int attempt = 1;; ++attempt) {
        auto op = manager.LoadAssetAsync(bundle, asset, isFocusHD);
        co_await std::static_pointer_cast<engine::AsyncOperation>(op);
        // A finished operation ends the loop even without an asset: the callback then gets false
        // and no retry follows. With another result a new operation is requested, until the third
        // attempt reports failure.
        if (op->GetUpdateResult() == ABLO_UPDATE_RESULT::AUR_DONE) {
            auto value = op->GetAsset();
            call(value.has_value(), value);
            break;
        }
        if (attempt == kAttempts) {
            call(false, std::nullopt);
            break;
        }
    }
    // Reached after success and failure alike, once however many attempts were made, and after the
    // callback has run.
    if (isUnloadBundle) manager.UnloadAssetBundle(bundle, false);
}

void BaseLoader::Loads(std::vector<std::pair<std::string, std::string>> names, AssetsCallback callback,
                       bool isUnloadBundle, bool isFocusHD) {
    StartCoroutine(LoadsEx(std::move(names), std::move(callback), isUnloadBundle, isFocusHD));
}

engine::Routine BaseLoader::LoadsEx(std::vector<std::pair<std::string, std::string>> names,
                                    AssetsCallback callback, bool isUnloadBundle, bool isFocusHD) {
    std::map<std::string, std::string> result;
    bool isSuccess = true;
    for (const auto& [bundle, asset] : names) {
        // A blank pair makes the overall result false, yet the remaining pairs still load.
        if (bundle.empty() || asset.empty()) isSuccess = false;
        co_await LoadEx(
            bundle, asset,
            [&result](bool ok, const std::string& name, const Asset& value) {
                // Keyed by asset name alone: the same name from two bundles leaves the later one's
                // bytes, and an asset that failed is absent.
                if (ok && value) result[name] = *value;
            },
            false, isFocusHD);
    }
    if (callback) callback(isSuccess, result);
    if (!isSuccess || !isUnloadBundle) co_return;
    // One unload per pair, put off until the callback has run; LoadEx was given false above so
    // that it would not unload in between.
    for (const auto& [bundle, asset] : names) AssetBundleManager::current().UnloadAssetBundle(bundle, false);
}

engine::Routine BaseLoader::LoadLevel(std::string bundle, std::string level, bool isAdditive,
                                      LevelCallback callback) {
    auto op = AssetBundleManager::current().LoadLevelAsync(bundle, level, isAdditive);
    // Hands over the operation before the level has loaded, so the caller can follow it; a null
    // one is passed on too, but not awaited.
    if (callback) callback(op);
    if (op) co_await std::static_pointer_cast<engine::AsyncOperation>(op);
}

void BaseLoader::Start() {
    StartCoroutine(Initialize());
}

std::string BaseLoader::GetRelativePath() {
    const auto platform = engine::Application::platform();
    const std::string& shipped = engine::Application::streamingAssetsPath();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        return shipped;
    return "file://" + shipped;
}

std::optional<std::string> BaseLoader::GetPlatformFolderForAssetBundles(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::OSXPlayer:
            return "OSX";
        case engine::RuntimePlatform::WindowsPlayer:
            return "Windows";
        case engine::RuntimePlatform::IPhonePlayer:
            return "iOS";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::LinuxPlayer:
            break;
    }
    return std::nullopt;
}

engine::Routine BaseLoader::Initialize() {
    if (isInit_) co_return;
    // Set before the await, so a second call made while the layout is loading ends at once,
    // without waiting for it.
    isInit_ = true;
    if (auto* object = gameObject()) engine::Object::DontDestroyOnLoad(object);
    auto& manager = AssetBundleManager::current();
    // Registered before the manager initialises, since the registered loader is what answers for
    // file locations.
    manager.registerLoader = this;
    co_await std::static_pointer_cast<engine::AsyncOperation>(manager.Initialize("manifests"));
}

}  // namespace game
