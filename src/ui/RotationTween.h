#pragma once
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

// A prize wheel: spins up to `Maxspeed`, cruises until the pointer enters the chosen sector, then slows
// so that it stops on that sector's centre and calls back.
class RotationTween : public engine::Component {
public:
    engine::Ref<engine::Transform> Plytrans;
    std::string uisoundkey;
    std::vector<engine::Ref<engine::Transform>> Slipobjs;
    Callback<> stopcallback;
    float Maxspeed = 5;
    float Minspeed = 3;
    float Reducestep = 5;
    float upstep = 5;
    float missangle = 0.1f;
    int stoproundcount = 2;
    int startroundcount = 1;
    bool run = false;
    bool up = false;
    int stopindx = 0;
    int testttttstopindx = 2;
    float curspeed = 0;
    bool isstop = true;
    float onecountangle = 0;
    bool isstartstop = false;
    bool isstartuping = false;
    int curindex = 0;
    int lastindexcount = 1;

    void OnPlay(int indx);
    void Play();
    void FixedUpdate() override;
    // The 1-based sector under the pointer at wheel angle z (plays the sector sound on a change).
    int sectorIndex(float z);

    static void describe(engine::TypeBuilder<RotationTween>& t);
};

}  // namespace game
