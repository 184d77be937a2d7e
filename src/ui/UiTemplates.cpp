/*
 * Turns a resource key into a template object: a live cache entry is returned at once, otherwise
 * the key's JSON file is instantiated under one shared root and remembered.
 */
#include "ui/UiTemplates.h"

#include <filesystem>

#include "data/DataAccessor.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UiTypes.h"

namespace game {

engine::GameObject* UiTemplates::load(const std::string& key) {
    // An entry whose object has been destroyed counts as absent and is replaced below.
    if (auto it = cache_.find(key); it != cache_.end() && it->second) return it->second.get();
    const auto path = DataAccessor::instance().resGetResPath(key);
    if (!path) return nullptr;
    const std::string file = engine::Application::streamingAssetsPath() + "/" + *path + ".json";
    if (!std::filesystem::exists(file)) {
        engine::Debug::LogError("no template: " + file);
        return nullptr;
    }
    if (!root_) {
        root_ = engine::GameObject::Create("UiTemplates");
        // Switched off before any template goes under it.
        root_->SetActive(false);
        engine::Object::DontDestroyOnLoad(root_.get());
    }
    engine::GameObject* go = engine::ui::instantiatePrefab(file, root_->transform());
    if (!go) return nullptr;
    go->setName(std::filesystem::path(*path).filename().string());
    cache_[key] = go;
    return go;
}

}  // namespace game
