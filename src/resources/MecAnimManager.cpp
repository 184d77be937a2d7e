/*
 * Drives a character's animator parameters and follows a touch reaction to its end.
 * setMamTouchState sends the touch id and starts a timer that runs touchWatcher; the watcher
 * requests TOUCH_NONE once the animator is in a transition, then waits until the clip it leads to
 * is the current one. lastTouchName_ holds the touch in progress and touchStateId_ its timer, and
 * both are cleared when the reaction ends. A touch can also change the face, through the emote
 * lookup and the morph animator.
 */
#include "resources/MecAnimManager.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Transform.h"

namespace game {

MecAnimManager::MecAnimManager(engine::Animator* animator, EmoteLookup emotes)
    : animator_(animator), emotes_(std::move(emotes)) {}

// The timers call back into this manager: none outlives it.
MecAnimManager::~MecAnimManager() {
    removeTimers();
}

void MecAnimManager::removeTimers() {
    for (std::uint32_t* id : {&randomMorphTimerId_, &touchStateId_}) {
        // Zero means no timer; resetting the id lets OnLeaveWorld and the destructor both run
        // this.
        if (*id) TimerManager::tmmPopTimer(*id);
        *id = 0;
    }
}

glm::vec3 MecAnimManager::mamGetPosition() const {
    const auto* animator = animator_.get();
    return animator ? animator->transform()->position() : glm::vec3(0.0f);
}

glm::vec3 MecAnimManager::mamGetDirection() const {
    const auto* animator = animator_.get();
    return animator ? animator->transform()->forward() : glm::vec3(0.0f);
}

void MecAnimManager::mamSetMorphAnimator(engine::Animator* morph) {
    animatorMorph_ = morph;
    // An animator attached late catches up with the current brow; NONE is not sent.
    if (curMorphState_ != MorphState::NONE && morph)
        morph->SetInteger("brow", static_cast<int>(curMorphState_));
}

void MecAnimManager::setMamMorphState(MorphState state) {
    if (auto* morph = animatorMorph_.get()) {
        morph->SetInteger("brow", static_cast<int>(state));
        Logger::Log(fmt::format("morph brow id = {}", static_cast<int>(state)), "white");
    }
    // The state is kept even without a morph animator, so that one attached later can be given it.
    curMorphState_ = state;
}

void MecAnimManager::setMamTouchState(TouchState state) {
    // A repeat of the touch in progress is ignored and does not restart its timer.
    if (state == lastTouchName_) return;
    auto* animator = animator_.get();
    // A sleeping character wakes up whatever the touch.
    curTouchState = curAnimState_ == AnimState::SLEEP ? TouchState::WAKE : state;
    if (animator) animator->SetInteger("touchId", static_cast<int>(curTouchState));
    if (const auto emote = emotes_ ? emotes_(curTouchState) : std::nullopt) {
        cacheMorphState_ = curMorphState_;
        setMamMorphState(*emote);
    } else {
        curMorphState_ = cacheMorphState_;
    }
    // touchWatcher sends TOUCH_NONE from inside its own timer, so that timer and lastTouchName_
    // must stay as they are.
    if (state == TouchState::TOUCH_NONE) return;
    if (touchStateId_) TimerManager::tmmPopTimer(touchStateId_);
    if (state == TouchState::TOUCH_END) {
        touchStateId_ = 0;
        lastTouchName_ = TouchState::TOUCH_NONE;
        return;
    }
    lastTouchName_ = state;
    touchClipDelayTime_ = 0;
    touchStateId_ = Timer::create(
                        0, [this] { return touchWatcher(); }, 1)
                        ->timerId;
}

bool MecAnimManager::touchWatcher() {
    touchClipDelayTime_ += static_cast<float>(engine::Engine::currentClock().deltaTime());
    const auto* animator = animator_.get();
    // The reaction's clip shows itself only while the animator is moving towards it, so its name
    // is taken from the next state.
    if (animator && animator->IsInTransition(0)) {
        const auto next = animator->clipOf(animator->GetNextAnimatorStateInfo(0).name);
        if (next && !next->name.empty()) {
            nextTouchClipName_ = next->name;
            if (curTouchState != TouchState::TOUCH_NONE) setMamTouchState(TouchState::TOUCH_NONE);
        }
    }
    // Without the empty check, the empty name of a missing clip would match before a transition
    // was seen.
    if (!nextTouchClipName_.empty() && nextTouchClipName_ == mamGetCurClipState()) {
        touchStateId_ = 0;
        lastTouchName_ = TouchState::TOUCH_NONE;
        // A name left here would end the next reaction at once if that clip were still playing.
        nextTouchClipName_.clear();
        touchClipDelayTime_ = 0;
        return true;
    }
    return false;
}

bool MecAnimManager::mamTouchStateFiniCallback() {
    touchStateId_ = 0;
    lastTouchName_ = TouchState::TOUCH_NONE;
    return true;
}

std::string MecAnimManager::mamGetCurClipState() const {
    const auto* animator = animator_.get();
    const auto clip = animator ? animator->currentClip(0) : nullptr;
    return clip ? clip->name : std::string();
}

void MecAnimManager::mamSetAnimation(const std::string& parameter, int value, const std::string&) {
    if (parameter.empty()) return;
    // The random morph timer is made active by the value 0 and inactive by any other.
    if (randomMorphTimerId_) TimerManager::tmmTimerActiveState(randomMorphTimerId_, value == 0);
    if (auto* animator = animator_.get()) animator->SetInteger(parameter, value);
}

// The morph of the current state comes from the animation table, which holds none here.
bool MecAnimManager::_mamSetMorphByAnimation() const {
    return false;
}

void MecAnimManager::animationReset() {
    if (!randomMorphTimerId_) return;
    _mamSetMorphByAnimation();
    TimerManager::tmmTimerReset(randomMorphTimerId_, true);
}

void MecAnimManager::OnLeaveWorld() {
    removeTimers();
}

}  // namespace game
