/*
 * Forwards the core's script calls to one Lua manager component, which exists only after
 * `registerManagers`. Until then, and once that component is gone, the handle reads as null and
 * each forwarding method does nothing or reports failure through its result.
 */
#include "lua/LuaScriptMachine.h"

#include "engine/GameObject.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/NetworkManager.h"
#include "lua/PanelManager.h"
#include "lua/SoundManager.h"
#include "resources/ResourceManager.h"

namespace game {

LuaManager* LuaScriptMachine::manager() const {
    return manager_.get();
}

bool LuaScriptMachine::running() const {
    auto* m = manager();
    return m && m->running();
}

std::optional<ScriptValues> LuaScriptMachine::call(std::string_view function, const ScriptValues& args) {
    auto* m = manager();
    // nullopt means that no script was called, which a caller can tell apart from a call that
    // returned no values.
    if (!m || !m->running()) return std::nullopt;
    return m->callScript(function, args);
}

void LuaScriptMachine::registerManagers() {
    // A repeated call keeps the existing managers instead of creating a second set of persistent
    // objects.
    if (manager()) return;
    auto* object = engine::GameObject::Create("ScriptManagers");
    engine::Object::DontDestroyOnLoad(object);
    manager_ = object->AddComponent<LuaManager>();
    ManagerRegistry::Add(std::string(LuaManager::kName), manager_.get());
    ManagerRegistry::Add(std::string(NetworkManager::kName), object->AddComponent<NetworkManager>());
    ManagerRegistry::Add(std::string(PanelManager::kName), object->AddComponent<PanelManager>());
    ManagerRegistry::Add("ResourceManager", &ResourceManager::Instance());
    // The sound player's music source lives on an object of its own.
    auto* sound = engine::GameObject::Create("SoundManager");
    engine::Object::DontDestroyOnLoad(sound);
    ManagerRegistry::Add(std::string(SoundManager::kName), sound->AddComponent<SoundManager>());
    // Comes last so that the registry entries above are in place before the start.
    if (platformConfig_) manager_->startWithAssetBundles(*platformConfig_);
}

bool LuaScriptMachine::startWithAssetBundles(const std::vector<std::string>& bundleNames,
                                             const std::string& platformConfig) {
    auto* m = manager();
    if (!m) return false;
    m->startWithAssetBundles(bundleNames, platformConfig);
    // True says that a manager took the request, not that the bundles loaded.
    return true;
}

void LuaScriptMachine::collectGarbage() {
    if (auto* m = manager()) m->LuaGC();
}

void LuaScriptMachine::close() {
    if (auto* m = manager()) m->Close();
}

}  // namespace game
