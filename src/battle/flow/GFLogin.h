#pragma once
#include "core/IGameFrame.h"

namespace game {

// The login frame: loads the level "Login" itself and shows the login panel; no loading window.
class GFLogin : public IGameFrame {
public:
    void gfLoad() override;
    void gfUnload() override {}
    void OnLevelWasLoaded(const std::string& levelName) override {}
    void gfReady() override {}
    // Steps of 0.1 a frame, then exactly 1.
    engine::Routine gfPreload(Callback<float> loadProcess) override;
};

}  // namespace game
