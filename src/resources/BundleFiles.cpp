/*
 * Reads assets from bundles by two routes and built-in templates by a third. The located functions
 * open a bundle file directly and return the result; loadListedBundleAsset passes the request to
 * the registered BaseLoader, which answers through a callback; loadBuiltInTemplate reads a plain
 * JSON file from the shipped folder.
 */
#include "resources/BundleFiles.h"

#include <algorithm>
#include <filesystem>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/Debug.h"
#include "engine/EngineError.h"
#include "engine/Prefab.h"
#include "resources/AssetBundleManager.h"
#include "resources/BaseLoader.h"
#include "resources/BundleLocator.h"

namespace game {

std::shared_ptr<engine::AssetBundle> openLocatedBundle(const std::string& name) {
    auto* world = engine::Engine::currentOrNull();
    auto* manager = world ? &world->facility<AssetBundleManager>() : nullptr;
    BundleLocator* locator = manager ? manager->registerLoader : nullptr;
    // Covers a missing engine as well as a manager with no locator, since either null carries
    // through to here.
    if (!locator) return nullptr;
    const std::string path = locator->loaderGetBundleURL(name);
    if (path.empty()) return nullptr;
    try {
        return engine::AssetBundle::LoadFromFile(path, manager->maxBundleBytes);
    } catch (const engine::EngineError& e) {
        engine::Debug::LogError("bundle " + name + " cannot be read from " + path + ": " + e.what());
        return nullptr;
    }
}

std::optional<std::string> loadLocatedAsset(const std::string& bundleName, const std::string& assetName) {
    const auto bundle = openLocatedBundle(bundleName);
    return bundle ? bundle->LoadAsset(assetName) : std::nullopt;
}

bool loadListedBundleAsset(const std::string& bundleName, const std::string& assetName,
                           BundleAssetCallback done) {
    auto* world = engine::Engine::currentOrNull();
    if (!world || bundleName.empty()) return false;
    auto& manager = world->facility<AssetBundleManager>();
    // Another kind of BundleLocator may be registered; the cast then gives null and the caller
    // gets false.
    auto* loader = dynamic_cast<BaseLoader*>(manager.registerLoader);
    const auto* layout = manager.manifest();
    if (!loader || !layout) return false;
    // A bundle of variants ("ui.hd", "ui.sd") is listed under its variant names.
    const auto listed = layout->GetAllAssetBundles();
    // The dot limits the prefix test to variants: "ui" matches "ui.hd" but not "uikit".
    if (std::none_of(listed.begin(), listed.end(), [&](const std::string& name) {
            return name == bundleName || name.starts_with(bundleName + ".");
        }))
        return false;
    loader->Load(
        bundleName, assetName,
        [done = std::move(done)](bool ok, const std::string&, const BaseLoader::Asset& asset) {
            done(ok ? asset : std::nullopt);
        },
        false, false);
    // True means the request was taken, not that the asset loaded: an empty assetName also gets
    // here, and done receives nullopt.
    return true;
}

std::shared_ptr<const engine::Prefab> loadBuiltInTemplate(const std::string& path) {
    // Tested before the name is joined to the shipped folder, so a rejected path is never looked
    // up on disk.
    if (!engine::isSafeRelativeName(path)) return nullptr;
    const std::string file = engine::Application::streamingAssetsPath() + "/" + path + ".json";
    std::error_code ec;
    // With ec, a filesystem error gives false instead of an exception and so counts as a missing
    // file, which is not logged.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    try {
        return std::make_shared<const engine::Prefab>(engine::Prefab::load(file));
    } catch (const engine::EngineError& e) {
        // A window that cannot open blocks the player: its cause must reach the user.
        engine::Debug::LogFailure(e.what());
        return nullptr;
    }
}

}  // namespace game
