/*
 * Models particles as a bare list of ages, with no positions. The public calls go through
 * systems(), which yields this system alone or the ones found in its children, and set each one's
 * flags. Update ages and expires particles, then adds new ones through Emit, so a stopped system
 * still runs its old particles out while a paused one freezes.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::systems(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) playSelf();
}

void ParticleSystem::playSelf() {
    // Resuming keeps the clock, the carry and the emitting flag as Pause left them; a fresh start
    // zeroes clock and carry.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) return;
    playing_ = emitting_ = true;
    time_ = emitCarry_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* s : systems(withChildren)) s->playSelf();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (auto* s : systems(withChildren)) {
        s->playing_ = s->paused_ = s->emitting_ = false;
        s->time_ = 0;
        if (clear) s->ages_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (auto* s : systems(withChildren))
        if (s->playing_) s->playing_ = false, s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* s : systems(withChildren)) s->ages_.clear();
}

void ParticleSystem::Emit(int count) {
    // The outer max keeps the bound from going negative when maxParticles was lowered below the
    // live count. With a limit of 1000 and 990 alive, Emit(50) adds 10.
    const int room = std::max(0, std::min(maxParticles, kParticleCap) - particleCount());
    ages_.insert(ages_.end(), static_cast<std::size_t>(std::clamp(count, 0, room)), 0.0f);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return playing_ || !ages_.empty();
    for (auto* s : GetComponentsInChildren<ParticleSystem>(true))
        if (s->playing_ || !s->ages_.empty()) return true;
    return false;
}

void ParticleSystem::Update() {
    if (paused_) return;
    const float dt = static_cast<float>(gameObject()->engine().clock().deltaTime()) * simulationSpeed;
    for (float& age : ages_) age += dt;
    std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
    if (!playing_) return;
    const float before = time_;
    time_ += dt;
    if (emitting_ && time_ > startDelay) {
        // Only the part of the frame past the delay emits: with a delay of 1, a step from 0.9 to
        // 1.1 counts 0.1 seconds, which at rate 10 is one particle.
        const float active = time_ - std::max(before, startDelay);
        emitCarry_ += active * rateOverTime;
        // A rate set from code may be anything: what lies beyond the cap could never be emitted, and
        // converted to int it would overflow.
        const float whole = std::floor(emitCarry_);
        // The fraction stays for later frames, so 0.4 particles a frame gives one on the third,
        // with 0.2 left.
        emitCarry_ = std::isfinite(whole) ? emitCarry_ - whole : 0.0f;
        Emit(static_cast<int>(std::clamp(whole, 0.0f, static_cast<float>(kParticleCap))));
    }
    const float cycle = duration + startDelay;
    if (time_ < cycle) return;
    if (loop && cycle > 0) {
        // Keeps the overshoot: 5.2 in a cycle of 5 becomes 0.2. The start delay lies inside the
        // cycle, so it is waited out again on each loop.
        time_ = std::fmod(time_, cycle);
    } else {
        emitting_ = false;
        // A finished system plays on while its last particles live.
        if (ages_.empty()) playing_ = false;
        time_ = std::min(time_, cycle);
    }
}

}  // namespace engine
