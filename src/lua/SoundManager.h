#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The scripts' small sound player: background music on its own source and one-off sounds at a point,
// each behind its preference switch. It keeps every clip it loads.
class SoundManager : public engine::Component {
public:
    static constexpr std::string_view kName = "SoundManager";
    static constexpr const char* kBackSoundKey = "Ostrevel_BackSound";
    static constexpr const char* kSoundEffectKey = "Ostrevel_SoundEffect";

    engine::Ref<engine::AudioSource> audio;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> sounds;

    void Add(const std::string& key, std::shared_ptr<engine::AudioClip> clip);
    std::shared_ptr<engine::AudioClip> Get(const std::string& key) const;
    // From the shipped files ("<asset folder>/sound/<path>.wav" unless told otherwise); null when missing.
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path);
    static bool CanPlayBackSound();
    static bool CanPlaySoundEffect();
    void PlayBacksound(const std::string& name, bool play);
    // A one-off sound at a world point, on an object of its own that goes when the sound ends.
    void Play(std::shared_ptr<engine::AudioClip> clip, glm::vec3 position);

    void Start() override;
};

}  // namespace game
