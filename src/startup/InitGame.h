#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// The first scene's object: starts the channel SDK, makes sure the store's expansion file is there,
// then activates the persistent root object (which carries the game manager).
class InitGame : public engine::Component {
public:
    // The store's expansion-file service. On the desktop the shipped asset folder stands for the
    // expansion file: its folder is the asset folder, and it exists when that folder does. The desktop
    // has no store to download from (no download hook).
    struct ExpansionFiles {
        std::function<std::string()> expansionFolder;
        // The main expansion file in the folder; nullopt when it is missing.
        std::function<std::optional<std::string>(const std::string& folder)> mainFile;
        // Starts the store's download of the expansion file. Unset: nothing can be downloaded.
        std::function<void()> startDownload;
    };
    static ExpansionFiles& expansionFiles();
    static void resetExpansionFiles();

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
