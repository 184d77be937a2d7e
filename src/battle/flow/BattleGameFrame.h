#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/flow/BaseGameFrame.h"

namespace game {

// The common behaviour of the battle frames: the battle preload, and the battle scene made once the
// room's level is active.
class BattleGameFrame : public BaseGameFrame {
public:
    bool isSuperFlyMode = false;

    void gfLoad() override {}
    // Ends the reports of the preloads started while the frame was loaded.
    void gfUnload() override;
    void gfReady() override {}
    // With the debug line, then the battle scene start.
    void OnLevelWasLoaded(const std::string& levelName) override;
    // The connection phase climbs to 0.7, the room phase to 0.9, then 0.9 and 1.0.
    engine::Routine gfPreload(Callback<float> loadProcess) override;

    // The room's scene id, empty without a room.
    static std::string roomSceneId();
    // Bundles held, the sd variant (unless told not to) and the loading window for the room's scene.
    static void battleLoad(bool setVariant = true);
    // Makes the battle scene when the level is the room's battle level.
    static void battleSceneStart(const std::string& levelName);
    // A routine that starts the battle objects' preload and then climbs by `step` a frame to 1; the
    // preload's reports only ever raise the progress.
    static engine::Routine preloadThenClimb(Callback<float> loadProcess, bool garage, float step);

private:
    // True from a preload's start until the frame unloads; a resource report that comes after the
    // preload ended reports only while it holds.
    std::shared_ptr<bool> loaded_ = std::make_shared<bool>(false);
};

}  // namespace game
