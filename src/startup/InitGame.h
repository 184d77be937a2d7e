#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// The first scene's object: starts the channel SDK, makes sure the store's expansion file (the
// ExpansionFiles service) is there, then activates the persistent root object (which carries the game
// manager).
class InitGame : public engine::Component {
public:
    static constexpr double OBB_POLL_SECONDS = 0.5;

    static inline InitGame* curInitGame = nullptr;

    engine::Ref<engine::GameObject> root;

    static void describe(engine::TypeBuilder<InitGame>& t) { t.field("root", &InitGame::root); }

    // Reads the client settings and starts the channel SDK.
    void Awake() override;
    void OnDestroy() override;

    void onSDKReady(bool success);
    void CheckObb();
    void ExternalStorageSuccess();
    engine::Routine loadObb();
    void StartupGame();

private:
    enum class ObbState { NoFolder, Missing, Started };
    // Looks for (and logs) the expansion folder and its main file; starts the game when the file is there.
    ObbState checkObbPresent();

    std::string obbFolder_;
};

}  // namespace game
