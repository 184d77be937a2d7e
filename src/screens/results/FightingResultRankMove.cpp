// The rank level-up move of the record page: the rank badge grows to the ring's centre and, clicked away,
// moves to its place on the page.
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "screens/results/FightingResultWindow.h"

namespace game {

// Each tween value gets two listeners: one for the window's end-of-move handling and one that
// applies the value to the badge. The second holds its own reference and tests it, so a missing
// badge is skipped.
void FightingResultWindow::addMoveListeners() {
    engine::Ref<engine::Transform> moved = rankMoveTarget;
    positionTw.AddOnChangedCallback([this](glm::vec3 v, float p) { onPositionChanged(v, p); });
    positionTw.AddOnChangedCallback([moved](glm::vec3 v, float) {
        if (moved) moved->setLocalPosition(v);
    });
    scaleTw.AddOnChangedCallback([this](glm::vec3 v, float p) { onScaleChanged(v, p); });
    scaleTw.AddOnChangedCallback([moved](glm::vec3 v, float) {
        if (moved) moved->setLocalScale(v);
    });
}

// Starts both tweens from where the badge stands now, so a move that begins part-way through
// another does not jump. It must run just before StartTween.
void FightingResultWindow::startFromMoved() {
    if (!rankMoveTarget) return;
    positionTw.setStartVector3(rankMoveTarget->localPosition());
    scaleTw.setStartVector3(rankMoveTarget->localScale());
}

void FightingResultWindow::onPlayRankLvupMove() {
    StartCoroutine(rankLvupMove());
}

// Growth starts 2 seconds in (1 + 0.5 + 0.5), the move to the centre 1.4 seconds later. As growth
// takes 0.15 seconds, it is over before the move starts.
engine::Routine FightingResultWindow::rankLvupMove() {
    rankLvupPosAnimation.Init(this);
    rankLvupScaleAnimation.Init(this);
    if (expCenterTarget) scaleTw.setTargetVector3(expCenterTarget->localScale());
    scaleTw.setDuration(0.2f);
    addMoveListeners();
    co_await engine::WaitForSeconds{1.0};
    HelperGeneral::playUISound("ui_rank_lvup", std::nullopt);
    co_await engine::WaitForSeconds{0.5};
    co_await engine::WaitForSeconds{0.5};
    scaleTw.setDuration(0.15f);
    startFromMoved();
    rankLvupScaleAnimation.StartTween(scaleTw);
    if (expCenterTarget) positionTw.setTargetVector3(expCenterTarget->localPosition());
    positionTw.setDuration(0.1f);
    addMoveListeners();
    co_await engine::WaitForSeconds{1.4};
    startFromMoved();
    rankLvupPosAnimation.StartTween(positionTw);
}

void FightingResultWindow::onRankLvupFinishedClick() {
    isRankLvupFinished = true;
    rankLvupPosAnimation.Init(this);
    rankLvupScaleAnimation.Init(this);
    // Needed again here, because a finished position tween has removed the listeners of both
    // tweens.
    addMoveListeners();
    scaleTw.setDuration(0.15f);
    // Just the position gets a new target; the scale keeps the one it had.
    if (rankLvupFinishedTarget) positionTw.setTargetVector3(rankLvupFinishedTarget->localPosition());
    positionTw.setDuration(0.15f);
    startFromMoved();
    rankLvupPosAnimation.StartTween(positionTw);
    rankLvupScaleAnimation.StartTween(scaleTw);
}

void FightingResultWindow::onPositionChanged(glm::vec3, float progress) {
    // Progress reaches 1 at the end of the move; until then the listeners must stay, as they are
    // what moves the badge.
    if (progress < 1) return;
    positionTw.RemoveAllCallback();
    scaleTw.RemoveAllCallback();
}

void FightingResultWindow::onScaleChanged(glm::vec3, float progress) {
    // The closing sound waits for the badge to reach its full scale.
    if (progress >= 1) HelperGeneral::playUISound("ui_rank_lvup2", std::nullopt);
}

}  // namespace game
