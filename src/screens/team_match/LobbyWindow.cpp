/*
 * Sets canDestroy and plays the in or hide state; returning from a higher window drives
 * winAnimator directly, returning from an equal one goes through playAnimation.
 */
#include "screens/team_match/LobbyWindow.h"

#include "engine/Animator.h"

namespace game {

void LobbyWindow::ChangeShowHigh() {
    canDestroy = true;
    if (winAnimator) winAnimator->Play(AnimatNameIn);
    resetDefaultSelected();
}

void LobbyWindow::ChangeShowEqual() {
    canDestroy = true;
    resetDefaultSelected();
    playAnimation(AnimatNameIn);
}

void LobbyWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    canDestroy = false;
    if (winAnimator) winAnimator->Play(AnimatNameHid);
}

}  // namespace game
