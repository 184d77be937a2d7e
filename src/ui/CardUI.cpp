/*
 * Moves a card with three parallel tweens whose callbacks write to its transform. Awake wires them
 * through cardInit, which has to happen before onMove starts them. onRefresh places the card at an
 * anchor at once, while onMove travels there over time.
 */
#include "ui/CardUI.h"

#include "engine/Transform.h"
#include "ui/UiPlacement.h"

namespace game {

void CardUI::Awake() {
    ObjectCache::Awake();
    cardInit();
}

void CardUI::cardInit() {
    posAnimation.Init(this);
    scaleAnimation.Init(this);
    rotationAnimation.Init(this);
    positionTw.AddOnChangedCallback([this](glm::vec3 v, float p) { onPositionChanged(v.x, v.y, v.z, p); });
    scaleTw.AddOnChangedCallback([this](glm::vec3 v, float p) { onScaleChanged(v.x, v.y, v.z, p); });
    rotationTw.AddOnChangedCallback([this](glm::vec3 v, float p) { onRotationChanged(v.x, v.y, v.z, p); });
}

void CardUI::objEnable() {
    ObjectCache::objEnable();
    cardEnable();
}

// The default cardDisable stops the tweens, so they do not go on moving a card that is back in the
// pool.
void CardUI::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    cardDisable();
}

void CardUI::onPositionChanged(float x, float y, float z, float percent) {
    placeWorld(*mTrans, {x, y, z});
    // The position tween alone ends the move; all three get the same duration.
    if (percent == 1.0f) onMoveFinished();
}

void CardUI::onScaleChanged(float x, float y, float z, float) {
    mTrans->setLocalScale({x, y, z});
}

void CardUI::onRotationChanged(float x, float y, float z, float) {
    mTrans->setLocalEulerAngles({x, y, z});
}

void CardUI::onRefresh(const std::any&, engine::Transform* targetTrans, CardsPanel* panel, int focusIdx,
                       int dataLength, ScrollType scrollStyle) {
    cp = panel;
    scrollType = scrollStyle;
    focusPosIdx = focusIdx;
    dataMaxLengthIdx = dataLength;
    // The slot data above is kept even without an anchor; only the placing is skipped.
    if (!targetTrans) return;
    placeLocal(*mTrans, targetTrans->localPosition());
    mTrans->setLocalScale(targetTrans->localScale());
    mTrans->setEulerAngles(targetTrans->eulerAngles());
}

void CardUI::onMove(engine::Transform* target, float duration) {
    // A move under way is not redirected; the new request is dropped.
    if (mIsMoving || !target) return;
    mIsMoving = true;
    // Maps angles above 180 to negative ones, so a turn from 350 to 10 runs from -10 to 10, 20
    // degrees instead of 340.
    const auto wrap = [](glm::vec3 e) {
        for (int i = 0; i < 3; ++i)
            if (e[i] > 180) e[i] -= 360;
        return e;
    };
    // Position is tweened in world space, scale and rotation in local space, matching what the
    // callbacks write.
    positionTw.m_StartVector3 = mTrans->position();
    positionTw.m_TargetVector3 = target->position();
    scaleTw.m_StartVector3 = mTrans->localScale();
    scaleTw.m_TargetVector3 = target->localScale();
    rotationTw.m_StartVector3 = wrap(mTrans->localEulerAngles());
    rotationTw.m_TargetVector3 = wrap(target->localEulerAngles());
    for (auto* tw : {&positionTw, &scaleTw, &rotationTw}) tw->m_Duration = duration;
    posAnimation.StartTween(positionTw);
    scaleAnimation.StartTween(scaleTw);
    rotationAnimation.StartTween(rotationTw);
}

void CardUI::stopAnimation() {
    posAnimation.StopTween();
    scaleAnimation.StopTween();
    rotationAnimation.StopTween();
}

}  // namespace game
