/*
 * Starts named states on an action animator and sets its parameters. A request to amcSetAction
 * passes the name checks, then its play rule, and then play, which notes the name in
 * lastRequestState. Later rules compare against that note and against the clip now playing,
 * because the two differ while a new state is still fading in. Both animators are held by
 * reference and looked up at each use, and calls without one do nothing.
 */
#include "battle/tanks/model/AnimationCaster.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "data/DataAnimation.h"
#include "engine/Animator.h"
#include "resources/BaseAnimationGem.h"

namespace game {

void AnimationCaster::amcActionHandleSet(engine::Animator* animator) {
    hAction_ = animator;
}

void AnimationCaster::amcMorphHandleSet(engine::Animator* animator) {
    hMorph_ = animator;
}

void AnimationCaster::amcSetAction(int value) {
    if (auto* action = hAction_.get()) action->SetInteger(actionStateKey, value);
}

void AnimationCaster::amcSetRandomAction(float value) {
    if (auto* action = hAction_.get()) action->SetFloat(randomActionStateKey, value);
}

void AnimationCaster::amcSetSpeed(float value) {
    if (auto* action = hAction_.get()) action->SetFloat(speedStateKey, value);
}

bool AnimationCaster::isSecondPlay() {
    // With the note gone, the play rules can recognize a repeated request by the playing clip
    // alone.
    lastRequestState.clear();
    auto* action = hAction_.get();
    return action && action->GetBool(triggerSecondStateKey);
}

bool AnimationCaster::amcIsCurrentStateName(const std::string& stateName) const {
    auto* action = hAction_.get();
    if (!action) return false;
    // Compares the name of the clip on layer 0, not of the state, so the rules rely on a clip
    // being named like its state.
    const auto clip = action->currentClip(0);
    return clip && clip->name == stateName;
}

bool AnimationCaster::amcIsSameLastState(const std::string& stateName) const {
    return amcIsCurrentStateName(stateName) || lastRequestState == stateName;
}

bool AnimationCaster::amcSetAction(const std::string& stateName, PLAY_ACTION_TYPE playType,
                                   float durationTime) {
    Logger::Log("set state name " + stateName, "white");
    if (stateName.empty()) return false;
    if (curAnimationGem && !curAnimationGem->hasState(stateName)) return false;
    // Without an action animator nothing can start playing.
    auto* action = hAction_.get();
    if (!action) return false;
    // Both parameters are cleared before the rule is looked at, so a refused request clears them
    // too; for PAT_LOOP this is its whole effect.
    action->SetFloat(randomActionStateKey, 0);
    action->SetBool(triggerSecondStateKey, false);
    // Nothing new is started, hence false; the flag set here is what isSecondPlay reads later.
    const auto repeat = [&] {
        action->SetBool(triggerSecondStateKey, true);
        return false;
    };
    const auto logLast = [&] {
        Logger::Log(fmt::format("last state name = {0}, new state name = {1}", lastRequestState, stateName),
                    "white");
    };
    switch (playType) {
        case PLAY_ACTION_TYPE::PAT_NEW:
            if (amcIsSameLastState(stateName)) return false;
            break;
        case PLAY_ACTION_TYPE::PAT_LOOP:
            return false;
        case PLAY_ACTION_TYPE::PAT_LOOP_TRIGGER:
            logLast();
            if (amcIsCurrentStateName(stateName)) return repeat();
            break;
        case PLAY_ACTION_TYPE::PAT_LOOP_TRANSITION_TRIGGER:
            logLast();
            // Both must match here. If "run" still plays but "idle" was requested last, a new
            // request for "run" is played, where PAT_LOOP_TRIGGER would just set the repeat flag.
            if (amcIsCurrentStateName(stateName) && lastRequestState == stateName) return repeat();
            break;
        case PLAY_ACTION_TYPE::PAT_LOOP_WAIT:
            if (amcIsCurrentStateName(stateName) || lastRequestState == stateName) return false;
            break;
        default:
            return false;
    }
    play(*action, stateName, durationTime);
    return true;
}

void AnimationCaster::play(engine::Animator& action, const std::string& stateName, float durationTime) {
    lastRequestState = stateName;
    if (durationTime == 0)
        action.Play(stateName);
    else
        action.CrossFade(stateName, durationTime == -1 ? transitionDurationTime : durationTime);
}

void AnimationCaster::amcSetMorphByAnimationState(const std::string& stateName) {
    auto* morph = hMorph_.get();
    if (!morph) return;
    const std::string key = fmt::format("baby@{0}", stateName);
    std::string emoteId, soundKey;
    bool loop = false;
    DataAnimation::anmGetEmoteIdByAnimationKey(key, emoteId, soundKey, loop);
    // The id found may or may not carry the prefix: "smile" becomes "baby@smile", and "baby@smile"
    // stays as it is.
    if (emoteId.find("baby@") == std::string::npos) emoteId = fmt::format("baby@{0}", emoteId);
    morph->CrossFade(emoteId, transitionDurationTime);
}

}  // namespace game
