#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/ScriptMachine.h"
#include "engine/Ref.h"

namespace game {

class LuaManager;

// The Lua bridge as the layers below see it. Registering the managers puts a Lua manager on a
// persistent object and enters it in the manager registry as "LuaManager" (with the scripts' socket
// manager as "NetworkManager", the panel manager as "PanelManager" and the scripts' sound player as
// "SoundManager"). Without a loader it also starts it: the script bundles of the asset folder,
// "LuaEntry", then "GameSetting.Init" with the platform configuration; with one, the loader's
// enter-game stage starts it.
class LuaScriptMachine final : public ScriptMachine {
public:
    // The platform configuration text that "GameSetting.Init" receives at registration; nullopt leaves
    // the start to the loader.
    explicit LuaScriptMachine(std::optional<std::string> platformConfig = "{}")
        : platformConfig_(std::move(platformConfig)) {}

    bool running() const override;
    std::optional<ScriptValues> call(std::string_view function, const ScriptValues& args) override;
    void registerManagers() override;
    bool startWithAssetBundles(const std::vector<std::string>& bundleNames,
                               const std::string& platformConfig) override;
    void collectGarbage() override;
    void close() override;

private:
    LuaManager* manager() const;
    std::optional<std::string> platformConfig_;
    engine::Ref<LuaManager> manager_;
};

}  // namespace game
