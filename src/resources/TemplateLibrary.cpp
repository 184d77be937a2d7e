#include "resources/TemplateLibrary.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace game {

void TemplateLibrary::load(const std::string& bundle, const std::string& asset, TemplateCallback done) {
    if (loader) return loader(bundle, asset, std::move(done));
    const std::string name = bundle.empty() || bundle == asset ? asset : bundle + "/" + asset;
    if (auto it = templates_.find(name); it != templates_.end() && it->second) return done(it->second.get());
    const std::string file = engine::Application::streamingAssetsPath() + "/" + name + ".json";
    if (!engine::isSafeRelativeName(name) || !std::filesystem::exists(file)) return done(nullptr);
    engine::GameObject* made = nullptr;
    try {
        made = engine::Object::Instantiate(engine::Prefab::load(file));
    } catch (const std::exception& e) {
        engine::Debug::LogError(file + ": " + e.what());
        return done(nullptr);
    }
    made->SetActive(false);
    engine::Object::DontDestroyOnLoad(made);
    templates_[name] = engine::Ref<engine::GameObject>(made);
    done(made);
}

}  // namespace game
