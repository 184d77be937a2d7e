#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AssetBundle;
class Prefab;
}  // namespace engine

namespace game {

// Bundles read at once where the registered loader locates them (the asset folder's checked copy or
// the shipped one), outside the bundle manager's reference counts: for readers that take a whole bundle
// up front, such as the script loader, or one asset, such as a window prefab. Null or nullopt when no
// loader is registered, the bundle is not located or cannot be read (logged).
std::shared_ptr<engine::AssetBundle> openLocatedBundle(const std::string& name);
std::optional<std::string> loadLocatedAsset(const std::string& bundleName, const std::string& assetName);

// Loads one asset of a bundle that the bundle layout lists, through the bundle manager's registered loader
// (reference counted, dependencies first, retried) and hands it on; nullopt when it could not be read.
// False, without calling back, when no loader is registered or the layout lacks the bundle: the caller
// falls back to the application's built-in files.
using BundleAssetCallback = std::function<void(const std::optional<std::string>& asset)>;
bool loadListedBundleAsset(const std::string& bundleName, const std::string& assetName,
                           BundleAssetCallback done);

// A built-in template by path ("Prefab/UI/Panel/LoginPanel"): the shipped file "<path>.json". Null when
// the path would leave the shipped folder, the file is missing or is not a template (logged).
std::shared_ptr<const engine::Prefab> loadBuiltInTemplate(const std::string& path);

}  // namespace game
