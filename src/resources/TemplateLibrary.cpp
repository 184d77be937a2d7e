/*
 * Finds or makes the switched-off template object for a name and hands it to a callback. A request
 * tries the override, then the templates already made, then the listed bundle and last the
 * built-in source. Both loading paths end in `keep`, which stores the object for later requests.
 */
#include "resources/TemplateLibrary.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "resources/AssetBundleImp.h"
#include "resources/AssetBundleManager.h"
#include "resources/BundleFiles.h"
#include "resources/ResourceManager.h"

namespace game {

void TemplateLibrary::load(const std::string& bundle, const std::string& asset, TemplateCallback done) {
    if (loader) return loader(bundle, asset, std::move(done));
    // "fx" with "boom" gives "fx/boom"; an empty bundle, or "boom" with "boom", gives "boom".
    const std::string name = bundle.empty() || bundle == asset ? asset : bundle + "/" + asset;
    // A template already held is answered before `load` returns, so callers must be ready for an
    // immediate callback.
    if (auto it = templates_.find(name); it != templates_.end() && it->second) return done(it->second.get());
    // The loaded bundle goes by its variant's name, the one the load picks now.
    const std::string loadedBundle = AssetBundleManager::current().RemapVariantName(bundle, false);
    // Names and callback are captured by value, since the answer may come after this call has
    // ended.
    const bool fromBundle = loadListedBundleAsset(bundle, asset, [=, this](const auto& text) {
        engine::GameObject* made = nullptr;
        try {
            if (text) made = keep(name, engine::Prefab::parse(*text, name), loadedBundle, asset);
        } catch (const std::exception& e) {
            engine::Debug::LogError(name + ": " + e.what());
        }
        // Stands outside the `try`, so an exception thrown by the requester is not mistaken for a
        // parse failure and it is not called twice.
        done(made);
    });
    if (fromBundle) return;
    ResourceManager::Instance().GetSignleAsset(
        name, [this, done](const std::string& key, const ResourceObject& res) {
            done(res.prefab ? keep(key, *res.prefab) : nullptr);
        });
}

engine::GameObject* TemplateLibrary::keep(const std::string& name, const engine::Prefab& prefab,
                                          const std::string& bundle, const std::string& asset) {
    // Two requests in flight for one name share the first template made.
    if (auto it = templates_.find(name); it != templates_.end() && it->second) return it->second.get();
    engine::GameObject* made = engine::Object::Instantiate(prefab);
    if (!bundle.empty()) AssetBundleImp::take(*made, bundle, asset);
    made->SetActive(false);
    // Keeps the template across scene changes.
    engine::Object::DontDestroyOnLoad(made);
    templates_[name] = engine::Ref<engine::GameObject>(made);
    return made;
}

}  // namespace game
