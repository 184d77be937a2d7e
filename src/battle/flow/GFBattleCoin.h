#pragma once
#include "battle/flow/BattleGameFrame.h"

namespace game {

// The coin battle frame keeps whatever bundle variant was active.
class GFBattleCoin : public BattleGameFrame {
public:
    void gfLoad() override { battleLoad(false); }
    void OnLevelWasLoaded(const std::string& levelName) override { battleSceneStart(levelName); }
};

}  // namespace game
