#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

// A particle emitter without pictures: it emits over time, ages its particles and reports their
// count, so effects start, run out and stop as on a device. Time runs on the scaled frame time.
class ParticleSystem : public Component {
public:
    // Particles one system may hold, whatever its settings say: each one is kept in memory.
    static constexpr int kParticleCap = 100000;
    static constexpr double kMaxRateOverTime = 1e6;

    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float rateOverTime = 10.0f;  // particles per second
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;

    // `withChildren` extends the call to the systems of the object's children.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds particles now (none beyond `maxParticles`, nor beyond `kParticleCap`).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_; }
    // Not playing, not paused and no particle left.
    bool isStopped() const { return !playing_ && !paused_ && ages_.empty(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(ages_.size()); }
    // True while playing or while particles remain.
    bool IsAlive(bool withChildren = true) const;

    void OnEnable() override;
    void Update() override;

    static void describe(TypeBuilder<ParticleSystem>& t) {
        t.field("duration", &ParticleSystem::duration)
            .field("loop", &ParticleSystem::loop)
            .field("playOnAwake", &ParticleSystem::playOnAwake)
            .field("startDelay", &ParticleSystem::startDelay)
            .field("startLifetime", &ParticleSystem::startLifetime)
            .field("rateOverTime", &ParticleSystem::rateOverTime)
            .range(0, kMaxRateOverTime)
            .field("maxParticles", &ParticleSystem::maxParticles)
            .range(0, kParticleCap)
            .field("simulationSpeed", &ParticleSystem::simulationSpeed);
    }

private:
    std::vector<ParticleSystem*> systems(bool withChildren);
    void playSelf();

    bool playing_ = false, paused_ = false, emitting_ = false;
    float time_ = 0, emitCarry_ = 0;
    std::vector<float> ages_;
};

// Draws a particle system's particles; only its sorting matters headless.
class ParticleSystemRenderer : public Renderer {
public:
    static void describe(TypeBuilder<ParticleSystemRenderer>& t) { t.inherit<Renderer>(); }
};

}  // namespace engine
