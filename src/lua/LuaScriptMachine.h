#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/ScriptMachine.h"
#include "engine/Ref.h"

namespace game {

class LuaManager;

// The Lua bridge as the layers below see it. Registering the managers puts a Lua manager on a
// persistent object, enters it in the manager registry as "LuaManager" (with the scripts' socket manager
// as "NetworkManager" and the panel manager as "PanelManager") and starts it: the script
// bundles of the asset folder, "LuaEntry", then "GameSetting.Init" with the platform configuration.
class LuaScriptMachine final : public ScriptMachine {
public:
    // The platform configuration text that "GameSetting.Init" receives (the version check's reply).
    explicit LuaScriptMachine(std::string platformConfig = "{}")
        : platformConfig_(std::move(platformConfig)) {}

    bool running() const override;
    std::optional<ScriptValues> call(std::string_view function, const ScriptValues& args) override;
    void registerManagers() override;
    void collectGarbage() override;
    void close() override;

private:
    LuaManager* manager() const;
    std::string platformConfig_;
    engine::Ref<LuaManager> manager_;
};

}  // namespace game
