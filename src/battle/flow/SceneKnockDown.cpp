/*
 * Tips a prop over when a collider enters or stays in its trigger. The first contact fixes the
 * turning axis, the speed and the end time and starts the optional sound and effect; FixedUpdate
 * then turns the prop step by step and destroys its game object when the time is up.
 */
#include "battle/flow/SceneKnockDown.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Callback.h"
#include "core/DelayDestroyManual.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "resources/AudioManager.h"
#include "resources/AudioVolume.h"
#include "resources/ParticleManager.h"
#include "resources/SceneAudioCache.h"

namespace game {
namespace {

// Applied to the audio source of the fall sound before it plays.
constexpr float kSoundMinDistance = 3.0f;

double gameTime() {
    return engine::Engine::currentClock().time();
}

}  // namespace

void SceneKnockDown::Start() {
    startPosition_ = transform()->position();
    startEuler_ = transform()->eulerAngles();
    gameObject()->setLayer(kPropLayer);
}

void SceneKnockDown::knockDown(engine::Collider& other) {
    // Enter and stay both lead here, stay repeatedly, so this latch lets only the first contact
    // set the direction and the timing.
    if (isKnockDown) return;
    isKnockDown = true;
    const float step = static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
    // A fall of no length takes one physics step.
    downSpeed = downTime > 0.0f ? step * 90.0f / downTime : 90.0f;
    // Height is dropped so that the axis stays level. The quarter turn about the vertical then
    // makes dir perpendicular to the line away from the toucher, and turning about it tips the
    // prop along that line.
    glm::vec3 away = transform()->position() - other.transform()->position();
    away.y = 0.0f;
    dir = engine::Transform::fromEuler(glm::vec3(0.0f, 90.0f, 0.0f)) * away;
    animationFinishedTime = static_cast<float>(gameTime()) + std::max(downTime, 0.0f);
    if (!audioSrcKey.empty()) playSound();
    if (!particleKey.empty())
        ParticleManager::ptmAttach(particleKey, transform()->position(), glm::vec3(0.0f), downTime, nullptr,
                                   false);
    isPlayAnimation = true;
}

void SceneKnockDown::playSound() {
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    // The clip may arrive after the prop is destroyed, so the callback holds a reference it can
    // test instead of a bare pointer. The lifetime is copied so that the inner callback needs no
    // prop at all.
    engine::Ref<SceneKnockDown> self(this);
    const float lifetime = downTime;
    audio->loadClipFor("sound_battle", audioSrcKey, [self, lifetime](AudioClipPtr clip) {
        SceneKnockDown* prop = self.get();
        if (!clip || !prop) return;
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_AUDIO_SCENE_PLAY), prop->gameObject()->name(),
                             prop->transform()->position(), clip, static_cast<engine::Transform*>(nullptr),
                             Callback<SceneAudioCache*>([lifetime](SceneAudioCache* cache) {
                                 if (!cache) return;
                                 if (auto* source = cache->audioSrc.get())
                                     source->minDistance = kSoundMinDistance;
                                 if (auto* destroy = cache->delayDestroyManual.get())
                                     destroy->ddmStart(lifetime, 0);
                                 if (auto* volume = cache->audioVol.get()) volume->reset(1.0f, false);
                                 cache->play(0);
                             }),
                             false);
    });
}

void SceneKnockDown::FixedUpdate() {
    if (!isPlayAnimation) return;
    // A toucher exactly above or below leaves dir at zero, which cannot be normalised; the prop
    // then stays upright until its time is up.
    if (glm::length(dir) > 0.0f) {
        const glm::quat turn = glm::angleAxis(glm::radians(downSpeed), glm::normalize(dir));
        transform()->setRotation(turn * transform()->rotation());
    }
    if (gameTime() >= animationFinishedTime) {
        isPlayAnimation = false;
        engine::Object::Destroy(gameObject());
    }
}

}  // namespace game
