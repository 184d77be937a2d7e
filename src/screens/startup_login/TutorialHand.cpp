/*
 * Moves the object from one local position to another in an endless loop. positionRun prepares the
 * tween and starts it, step applies each value and flags the end, and Update sees the flag and
 * starts the same tween again.
 */
#include "screens/startup_login/TutorialHand.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TutorialHand::cache() {
    if (!mTrans) mTrans = dynamic_cast<engine::ui::RectTransform*>(transform());
    posAnimation.Init(this);
}

void TutorialHand::Start() {
    cache();
}

void TutorialHand::positionRun(const glm::vec3& start, const glm::vec3& end) {
    cache();
    mStartPos = start;
    // A restart still pending from an earlier run is dropped and its tween stopped, so the old
    // path cannot move the hand any more.
    again_ = false;
    posAnimation.StopTween();
    positionTw = TweenVector3();
    positionTw.setStartVector3(start);
    positionTw.setTargetVector3(end);
    positionTw.setDuration(1.0f);
    engine::Ref<TutorialHand> self(this);
    positionTw.AddOnChangedCallback([self](glm::vec3 value, float progress) {
        if (self) self->step(value, progress);
    });
    transform()->setLocalPosition(start);
    posAnimation.StartTween(positionTw);
}

void TutorialHand::step(const glm::vec3& value, float progress) {
    transform()->setLocalPosition(value);
    // Only a progress of exactly 1 counts as the end; 0.99 just moves the hand.
    if (progress != 1.0f) return;
    // Back at the start; the loop starts over from the next frame, outside the tween that just ended.
    transform()->setLocalPosition(mStartPos);
    again_ = true;
}

void TutorialHand::Update() {
    if (!again_) return;
    again_ = false;
    posAnimation.StartTween(positionTw);
}

void TutorialHand::describe(engine::TypeBuilder<TutorialHand>& t) {
    t.field("mTrans", &TutorialHand::mTrans);
}

}  // namespace game
