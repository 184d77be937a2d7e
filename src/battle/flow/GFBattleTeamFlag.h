#pragma once
#include "battle/flow/BattleGameFrame.h"
#include "core/IGameFrame.h"

namespace game {

// The flag battle frame: the common battle load and its own preload, which shows the object preload
// as the first half and holds until the room server is connected.
class GFBattleTeamFlag : public IGameFrame {
public:
    void gfLoad() override { BattleGameFrame::battleLoad(); }
    void gfUnload() override {}
    void OnLevelWasLoaded(const std::string& levelName) override {
        BattleGameFrame::battleSceneStart(levelName);
    }
    void gfReady() override {}
    engine::Routine gfPreload(Callback<float> loadProcess) override;
};

}  // namespace game
