#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"

namespace engine {

// Levels by name: "<scene folder>/<name>.json" (by default the "scenes" folder of the shipped files). Loading
// builds the new level first (a bad document throws EngineError and leaves the current level as it is), then
// destroys the previous level's objects except those kept with DontDestroyOnLoad, activates the new ones and
// calls OnLevelWasLoaded on every live component; then the heap's wholly free pages go back to the system.
// State is per engine.
class SceneManager {
public:
    static void setSceneFolder(std::string folder);
    static const std::string& sceneFolder();

    // Inside a frame the switch happens at the end of that frame; outside one, at once.
    static void LoadScene(std::string_view name);
    // Always switches at the end of a frame; the operation is done once the level is live.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // The same from a level document in hand (a level that a bundle holds) instead of the folder's file.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, std::string_view document);
    // The name of the last level that went live; empty before the first.
    static const std::string& loadedSceneName();
};

}  // namespace engine
