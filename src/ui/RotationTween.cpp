/*
 * Drives the wheel from FixedUpdate through three phases: speeding up, cruising, and braking
 * towards stopindx. Speeds are in degrees per second, and both accelerations are computed from the
 * number of turns they should take.
 */
#include "ui/RotationTween.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "lua/LuaHelper.h"

namespace game {

void RotationTween::describe(engine::TypeBuilder<RotationTween>& t) {
    t.field("Plytrans", &RotationTween::Plytrans)
        .field("uisoundkey", &RotationTween::uisoundkey)
        .field("Slipobjs", &RotationTween::Slipobjs)
        .field("Maxspeed", &RotationTween::Maxspeed)
        .field("Minspeed", &RotationTween::Minspeed)
        .field("Reducestep", &RotationTween::Reducestep)
        .field("upstep", &RotationTween::upstep)
        .field("missangle", &RotationTween::missangle)
        .field("stoproundcount", &RotationTween::stoproundcount)
        .field("startroundcount", &RotationTween::startroundcount)
        .field("testttttstopindx", &RotationTween::testttttstopindx)
        .method("OnPlay", &RotationTween::OnPlay)
        .method("Play", &RotationTween::Play);
}

// indx is 1-based and must name an existing sector, or the wheel never stops.
void RotationTween::OnPlay(int indx) {
    stopindx = indx;
    Play();
}

void RotationTween::Play() {
    curspeed = 0;
    curindex = 0;
    // Slipobjs must not be empty, as its size divides the circle.
    onecountangle = 360.0f / static_cast<float>(Slipobjs.size());
    run = up = true;
    isstop = false;
    isstartuping = false;
}

int RotationTween::sectorIndex(float z) {
    const int count = static_cast<int>(Slipobjs.size());
    // The added half sector centres sector 1 on angle 0. With 8 sectors of 45 degrees, z = 315
    // gives 67.5 / 45, so k = 1 and sector 2; z = 10 gives k = 8, which wraps to sector 1.
    const int k = static_cast<int>((360.0f - z + onecountangle * 0.5f) / onecountangle);
    const int index = k == count ? 1 : k + 1;
    if (index != lastindexcount && !uisoundkey.empty()) LuaHelper::playUISound(uisoundkey);
    lastindexcount = index;
    return index;
}

void RotationTween::FixedUpdate() {
    if (isstop || !Plytrans) return;
    const float dt = static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
    if (up) {
        if (!isstartuping) {
            // From v² = 2as: Maxspeed 360 over one turn gives 180, reached in 2 s. This replaces
            // any upstep from the template.
            upstep = Maxspeed * Maxspeed / (2.0f * static_cast<float>(startroundcount) * 360.0f);
            isstartuping = true;
        }
        curspeed += upstep * dt;
        if (curspeed >= Maxspeed) {
            curspeed = Maxspeed;
            isstartuping = false;
            run = false;
            up = false;
        }
    }
    const float z = Plytrans->localEulerAngles().z;
    curindex = sectorIndex(z);
    if (!run) {
        up = false;
        if (isstartstop) {
            curspeed -= Reducestep * dt;
        } else if (curindex == stopindx) {
            // Sheds speed down to Minspeed over stoproundcount whole turns, ending near where
            // braking began, at the sector's entry; the wheel then creeps to the centre.
            Reducestep = (curspeed * curspeed - Minspeed * Minspeed) /
                         (2.0f * static_cast<float>(stoproundcount) * 360.0f);
            isstartstop = true;
            curspeed -= Reducestep * dt;
        }
        if (curspeed <= Minspeed) curspeed = Minspeed;
        // Minspeed times the step must stay below missangle (3 * 0.02 = 0.06 against 0.1), or a
        // step can jump past the centre.
        if (curindex == stopindx && curspeed <= 2 * Minspeed &&
            std::fabs(static_cast<float>(curindex - 1) * onecountangle - 360.0f + z) <= missangle) {
            isstop = true;
            isstartstop = false;
            Plytrans->setLocalEulerAngles({0, 0, 360.0f - onecountangle * static_cast<float>(stopindx - 1)});
            // Called after the state is settled, so the callback may start another spin.
            if (stopcallback) stopcallback();
            return;
        }
    }
    Plytrans->Rotate({0, 0, -curspeed * dt});
}

}  // namespace game
