#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Routine.h"

namespace game {

// A top-level mode of the client (login, garage, a kind of battle). The frame registry enters and
// leaves frames; the loading screen drives the rest for frames that load through it.
class IGameFrame {
public:
    virtual ~IGameFrame() = default;
    virtual void gfLoad() = 0;
    virtual void gfUnload() = 0;
    virtual void OnLevelWasLoaded(const std::string& levelName) = 0;
    virtual void gfReady() = 0;
    // A routine that preloads the frame's assets, reporting progress from 0 to 1 (1 last).
    virtual engine::Routine gfPreload(Callback<float> loadProcess) = 0;
};

}  // namespace game
