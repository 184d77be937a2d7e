#pragma once
#include <string>

#include "core/IGameFrame.h"

namespace game {

// The login frame: loads the level "Login" itself and shows the login panel; no loading window.
class GFLogin : public IGameFrame {
public:
    // The login screen shown: "LoginPanel", or "LoginPanelEditor" where the player logs in by hand.
    static inline std::string loginPanelName = "LoginPanel";

    void gfLoad() override;
    void gfUnload() override {}
    void OnLevelWasLoaded(const std::string& levelName) override {}
    void gfReady() override {}
    // Steps of 0.1 a frame, then exactly 1.
    engine::Routine gfPreload(Callback<float> loadProcess) override;
};

}  // namespace game
