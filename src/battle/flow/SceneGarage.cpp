/*
 * Opens and closes the garage by playing clips on the wall and camera animators, with curState
 * guarding against playing the same change twice. An update start closes the garage and an update
 * finish opens it again; the scene-enter event opens it as well. Separate animation events play a
 * clip directly and leave curState alone.
 */
#include "battle/flow/SceneGarage.h"

#include "core/GameEventListeners.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "net/Player.h"
#include "services/room_team/RoomTeam.h"

namespace game {

SceneGarage::SceneGarage()
    : animation_(decltype(animation_)::bind(this, &SceneGarage::msgSceneAnimation)),
      enterScene_(Callback<>::bind(this, &SceneGarage::tmrWaitOpen)) {}

void SceneGarage::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_SCENE_ANIMATION, animation_);
    listenGameEvent(on, GameEvents::EVT_PLAYER_ENTER_SCENE, enterScene_);
}

void SceneGarage::Start() {
    listen(true);
}

void SceneGarage::OnDestroy() {
    listen(false);
}

void SceneGarage::play(engine::Animator* animator, const std::string& clip) {
    // An animator that is not assigned is skipped, so the state changes go on without it.
    if (animator) animator->Play(clip);
}

// Acts only on a closed garage, so the several paths that lead here open it once per closing.
void SceneGarage::tmrWaitOpen() {
    if (curState != AnimationState::CLOSE) return;
    play(wallAnimator.get(), "GarageWall_Open");
    // Back from a battle the camera already stands in the garage: only the marker is reset.
    auto* roomTeam = Player::current() ? dynamic_cast<RoomTeam*>(&Player::current()->roomTeam()) : nullptr;
    // Any non-zero marker becomes 1 and the camera clip is left out, while the wall still opens.
    // With a marker of 0, or without a RoomTeam, both clips play.
    if (roomTeam && roomTeam->team.IsGoGar != 0)
        roomTeam->team.IsGoGar = 1;
    else
        play(cameraAnimator.get(), "GarageCamera_Open");
    curState = AnimationState::OPEN;
}

void SceneGarage::msgSceneAnimation(std::string animationKey, std::string animatype) {
    if (animatype == "Camera")
        play(cameraAnimator.get(), animationKey);
    else if (animatype == "Wall")
        play(wallAnimator.get(), animationKey);
}

// A second start while already closed changes nothing, so startTime keeps the moment of the first
// closing.
void SceneGarage::msgPlayerPDUpdateStart() {
    if (curState == AnimationState::CLOSE) return;
    play(wallAnimator.get(), "GarageWall_Close");
    play(cameraAnimator.get(), "GarageCamera_Close");
    curState = AnimationState::CLOSE;
    startTime = static_cast<float>(engine::Engine::currentClock().time());
}

void SceneGarage::msgPlayerPDUpdateFinish() {
    // Opening first sets curState to OPEN; the broadcast below also reaches this garage's own
    // listener, which then finds nothing to open.
    tmrWaitOpen();
    if (isInit) return;
    isInit = true;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_ENTER_SCENE), false);
}

}  // namespace game
