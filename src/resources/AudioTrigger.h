#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

// One sound an AudioTrigger plays under its key.
struct AudioInfo {
    std::string key;
    bool sole = false;
    bool loop = false;
    std::shared_ptr<engine::AudioClip> audio;
    float delayTime = 0;
    float triggerPercent = 0;
    bool isRandomPlay = false;
    std::vector<std::shared_ptr<engine::AudioClip>> randomAudios;
};

// Sounds configured on an object and played by trigger key.
class AudioTrigger : public engine::Component {
public:
    std::vector<AudioInfo> audioInfos;
    // Keys a model asset names: each gets an entry without a clip of its own at creation.
    std::vector<std::string> keys;
    std::string autoTriggerKey;
    std::optional<std::size_t> nextPlayInfo;  // index into audioInfos

    void atrPlay(std::string triggerKey);
    void _atrPlay();

    void Awake() override;
    void Start() override;

    static void describe(engine::TypeBuilder<AudioTrigger>& t) {
        t.field("autoTriggerKey", &AudioTrigger::autoTriggerKey)
            .field("keys", &AudioTrigger::keys)
            .method("atrPlay", &AudioTrigger::atrPlay)
            .method("_atrPlay", &AudioTrigger::_atrPlay);
    }
};

// The click sound of an interface element: a clip of the "sound_ui" bundle.
class UIAudioPlay : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    std::string uiAudioKey;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    static void describe(engine::TypeBuilder<UIAudioPlay>& t) {
        t.field("uiAudioKey", &UIAudioPlay::uiAudioKey);
    }
};

// Sources that animation events start by index.
class AnimationTriggerAudioClip : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    void playAudioClip(int idx);
    static void describe(engine::TypeBuilder<AnimationTriggerAudioClip>& t) {
        t.field("audioSources", &AnimationTriggerAudioClip::audioSources)
            .method("playAudioClip", &AnimationTriggerAudioClip::playAudioClip);
    }
};

}  // namespace game
