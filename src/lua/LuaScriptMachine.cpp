#include "lua/LuaScriptMachine.h"

#include "engine/GameObject.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/NetworkManager.h"
#include "lua/PanelManager.h"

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
    if (!m || !m->running()) return std::nullopt;
    return m->callScript(function, args);
}

void LuaScriptMachine::registerManagers() {
    if (manager()) return;
    auto* object = engine::GameObject::Create("ScriptManagers");
    engine::Object::DontDestroyOnLoad(object);
    manager_ = object->AddComponent<LuaManager>();
    ManagerRegistry::Add(std::string(LuaManager::kName), manager_.get());
    ManagerRegistry::Add(std::string(NetworkManager::kName), object->AddComponent<NetworkManager>());
    ManagerRegistry::Add(std::string(PanelManager::kName), object->AddComponent<PanelManager>());
    // The asset folder is the shipped one until remote updates exist, so the scripts start here rather
    // than after an update stage.
    manager_->startWithAssetBundles(platformConfig_);
}

void LuaScriptMachine::collectGarbage() {
    if (auto* m = manager()) m->LuaGC();
}

void LuaScriptMachine::close() {
    if (auto* m = manager()) m->Close();
}

}  // namespace game
