#pragma once
#include "core/IGameFrame.h"

namespace game {

// The abstract base of the frames that load through the loading window; the five frame operations
// stay abstract in the same order.
class BaseGameFrame : public IGameFrame {
public:
    void gfLoad() override = 0;
    void gfUnload() override = 0;
    void OnLevelWasLoaded(const std::string& levelName) override = 0;
    void gfReady() override = 0;
    engine::Routine gfPreload(Callback<float> loadProcess) override = 0;
};

}  // namespace game
