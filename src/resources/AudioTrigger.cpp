/*
 * Turns trigger keys, clicks and animation events into sound. A trigger finds its entry by key,
 * keeps that entry's index in nextPlayInfo and, at once or after a delay, broadcasts the entry
 * through the Messenger; a click first loads its clip through AudioManager and then broadcasts the
 * same event. Animation events bypass the messages and start a source directly.
 */
#include "resources/AudioTrigger.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "resources/AudioManager.h"

namespace game {

void AudioTrigger::Awake() {
    for (const auto& key : keys) {
        // Checked afresh for each key, so a name repeated in keys adds one entry, and an entry
        // already configured keeps its settings.
        const bool known = std::any_of(audioInfos.begin(), audioInfos.end(),
                                       [&](const AudioInfo& info) { return info.key == key; });
        if (!known) audioInfos.emplace_back().key = key;
    }
}

void AudioTrigger::Start() {
    if (!autoTriggerKey.empty()) atrPlay(autoTriggerKey);
}

void AudioTrigger::atrPlay(std::string triggerKey) {
    std::size_t i = 0;
    while (i < audioInfos.size() && audioInfos[i].key != triggerKey) ++i;
    if (i == audioInfos.size()) return;
    AudioInfo& info = audioInfos[i];
    if (info.triggerPercent > 0 && engine::Random::current().between(0, 100) < info.triggerPercent) return;
    // One delayed play waits at a time: a trigger that gets this far drops the one still waiting.
    if (nextPlayInfo) {
        CancelInvoke("_atrPlay");
        nextPlayInfo.reset();
    }
    // An entry without random clips keeps its own.
    if (info.isRandomPlay && !info.randomAudios.empty())
        info.audio = info.randomAudios[static_cast<std::size_t>(
            engine::Random::current().below(static_cast<std::int32_t>(info.randomAudios.size())))];
    nextPlayInfo = i;
    if (info.delayTime > 0)
        Invoke("_atrPlay", info.delayTime);
    else
        _atrPlay();
}

void AudioTrigger::_atrPlay() {
    if (!nextPlayInfo || *nextPlayInfo >= audioInfos.size()) return;
    // The entry is copied and the index cleared before broadcasting, so a listener that triggers
    // again can change audioInfos or set a new pending play undisturbed.
    const AudioInfo info = audioInfos[*nextPlayInfo];
    nextPlayInfo.reset();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), info.key, info.audio, info.sole, info.loop,
                         false, false);
}

void UIAudioPlay::OnPointerClick(engine::ui::PointerEventData&) {
    auto* manager = AudioManager::instance();
    if (!manager) return;
    manager->loadClipFor("sound_ui", uiAudioKey, [](AudioClipPtr clip) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_PLAY), std::string("UI"), clip, false, false,
                             false, false);
    });
}

void AnimationTriggerAudioClip::playAudioClip(int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= audioSources.size()) return;
    if (auto& s = audioSources[static_cast<std::size_t>(idx)]) s->Play();
}

}  // namespace game
