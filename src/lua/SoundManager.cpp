/*
 * Plays music on one looping source of its own object and each effect on a short-lived object.
 * Start sets the music source, without which PlayBacksound returns at once. Clips loaded by path
 * are cached and shared by later requests.
 */
#include "lua/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "lua/Util.h"
#include "resources/AudioManager.h"

namespace game {

void SoundManager::Start() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    audio = engine::Ref<engine::AudioSource>(source);
}

void SoundManager::Add(const std::string& key, std::shared_ptr<engine::AudioClip> clip) {
    // The first clip of a key stays. A null clip is not stored, so a failed load is tried again on
    // the next request.
    if (clip && !sounds.contains(key)) sounds[key] = std::move(clip);
}

std::shared_ptr<engine::AudioClip> SoundManager::Get(const std::string& key) const {
    auto it = sounds.find(key);
    return it == sounds.end() ? nullptr : it->second;
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadAudioClip(const std::string& path) {
    if (auto cached = Get(path)) return cached;
    auto clip = AudioManager::shippedClips(gameObject()->engine()).clip(path);
    Add(path, clip);
    return clip;
}

bool SoundManager::CanPlayBackSound() {
    // The default of 1 means music is on until another value is stored.
    return engine::PlayerPrefs::GetInt(kBackSoundKey, 1) == 1;
}

bool SoundManager::CanPlaySoundEffect() {
    return engine::PlayerPrefs::GetInt(kSoundEffectKey, 1) == 1;
}

void SoundManager::PlayBacksound(const std::string& name, bool play) {
    if (!audio) return;
    // The name can be a path that contains the clip's name: a playing clip "town" matches
    // "music/town", so it is not restarted.
    const bool same = audio->clip && name.find(audio->clip->name) != std::string::npos;
    if (play && same) return;  // that music already plays
    if (play) {
        audio->loop = true;
        audio->clip = LoadAudioClip(name);
        audio->Play();
        return;
    }
    audio->Stop();
    // Cleared so that the same music can be started again; otherwise it would still count as
    // playing.
    audio->clip = nullptr;
    Util::ClearMemory();
}

void SoundManager::Play(std::shared_ptr<engine::AudioClip> clip, glm::vec3 position) {
    if (!clip || !CanPlaySoundEffect()) return;
    // A separate object for each effect lets sounds overlap; it is destroyed once the clip's
    // length has passed.
    engine::GameObject* one = engine::GameObject::Create("One shot audio");
    one->transform()->setPosition(position);
    auto* source = one->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->setVolume(AudioManager::admGetVolumeSetting(AudioManager::AUDIO_VOLUME_EFFECT_KEY));
    source->Play();
    engine::Object::Destroy(one, clip->length());
}

}  // namespace game
