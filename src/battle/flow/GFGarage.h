#pragma once
#include "core/Callback.h"
#include "core/IGameFrame.h"

namespace game {

// The garage frame: leaves the battle state behind, asks for the room types and loads the garage
// through the loading window; the player's tank model goes under the garage's tank root when ready.
class GFGarage : public IGameFrame {
public:
    GFGarage();
    ~GFGarage() override;
    void gfLoad() override;
    void gfUnload() override;
    void OnLevelWasLoaded(const std::string&) override {}
    void gfReady() override;
    engine::Routine gfPreload(Callback<float> loadProcess) override;
    void msgPlayerReady();

private:
    Callback<> playerReady_;
    bool listening_ = false;
};

}  // namespace game
