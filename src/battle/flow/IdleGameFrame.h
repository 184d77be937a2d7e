#pragma once
#include "battle/flow/BaseGameFrame.h"

namespace game {

// A frame whose content (loading window, level, preload) is added with the battle flow; until then
// entering or leaving it changes nothing and its preload ends at once without a report.
class IdleGameFrame : public BaseGameFrame {
public:
    void gfLoad() override {}
    void gfUnload() override {}
    void OnLevelWasLoaded(const std::string& levelName) override {}
    void gfReady() override {}
    engine::Routine gfPreload(Callback<float> loadProcess) override;
};

}  // namespace game
