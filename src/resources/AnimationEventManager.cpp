/*
 * Adds sound events to animation clips and handles the callback they lead to. On Start a trigger
 * hands its events to the shared manager, which attaches them with the parameter "event|param".
 * The callback splits that text again, so the two places must keep the same form.
 */
#include "resources/AnimationEventManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "resources/AudioManager.h"

namespace game {

namespace {

const char* eventName(ANIMATION_EVENT e) {
    return e == ANIMATION_EVENT::SOUND_PLAY ? "SOUND_PLAY" : "";
}

}  // namespace

AnimationEventManager& AnimationEventManager::current() {
    return engine::Engine::current().facility<AnimationEventManager>();
}

void AnimationEventManager::aemAddClipEvent(engine::AnimationClip& clip, const AnimationEventGem& gem) {
    auto& added = eventGems_[clip.name];
    // The check covers what this manager added under the clip's name, not the clip's own events.
    // Since parameters do not count, a second sound at the same time for the same function is
    // dropped and the first stays.
    if (std::any_of(added.begin(), added.end(), [&](const AnimationEventGem& g) { return g.sameEvent(gem); }))
        return;
    clip.AddEvent({gem.triggerTime, gem.functionName,
                   fmt::format("{0}|{1}", eventName(gem.triggerEvent), gem.eventParam)});
    added.push_back(gem);
}

void AnimationEventTrigger::Start() {
    auto* animator = GetComponent<engine::Animator>();
    auto clip = animator ? animator->currentClip(0) : nullptr;
    if (!clip) return;
    for (const auto& gem : animationEvents) AnimationEventManager::current().aemAddClipEvent(*clip, gem);
}

void AnimationEventTrigger::cbAnimationEventTrigger(std::string parameter) {
    Logger::Log(fmt::format("cbAnimationEventTrigger = {0}", parameter), "white");
    // Only the first '|' separates, so "SOUND_PLAY|a|b" passes on "a|b".
    const auto bar = parameter.find('|');
    if (bar == std::string::npos) return;
    // No clip is named by the parameter, so nothing is heard; the call stays as the sound system's entry.
    if (parameter.substr(0, bar) == "SOUND_PLAY")
        if (auto* audio = AudioManager::instance())
            audio->admPlayGUISound(parameter.substr(bar + 1), nullptr);
}

}  // namespace game
