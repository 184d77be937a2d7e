#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CacheParticle;
class IParticleOwner;

// Hands a loaded effect template (null on failure) to its requester.
using TemplateCallback = std::function<void(engine::GameObject*)>;
// Loads the template object `asset` of `bundle` (empty bundle: by plain asset name).
using TemplateLoader =
    std::function<void(const std::string& bundle, const std::string& asset, TemplateCallback)>;

// The running effects of one engine by handle, and where their templates come from.
class ParticleEffects : public engine::Facility {
public:
    explicit ParticleEffects(engine::Engine&) {}
    static ParticleEffects& current() { return engine::Engine::current().facility<ParticleEffects>(); }

    std::map<std::uint32_t, engine::Ref<engine::GameObject>> patHandle_;
    std::uint32_t indentifyId = 0;
    // Handles popped before their effect had loaded: it is not placed when it arrives.
    std::set<std::uint32_t> poppedEarly_;
    std::set<std::uint32_t> loading_;  // handles whose template has not answered yet
};

// Places pooled effects at a point or under a target and takes them back by handle. 0 is never a handle.
class ParticleManager : public engine::Component {
public:
    static std::uint32_t ptmAttach(const std::string& name, glm::vec3 spawnPos, glm::vec3 euler, float delay,
                                   engine::Transform* target, bool targetExist);
    static CacheParticle* ptmAttach(engine::GameObject* prefab, glm::vec3 spawnPos, glm::vec3 euler,
                                    float delay, engine::Transform* target);
    static std::uint32_t ptmAttachByPrefab(engine::GameObject* prefab, glm::vec3 spawnPos, glm::vec3 euler,
                                           float delay, engine::Transform* target);
    static std::uint32_t ptmAttach(const std::string& effectId, bool follow, IParticleOwner* owner);
    static CacheParticle* ptmGetParticleObj(std::uint32_t handle);
    static void ptmPop(std::uint32_t handle);

private:
    static CacheParticle* place(engine::GameObject* prefab, glm::vec3 spawnPos, glm::vec3 euler,
                                engine::Transform* target);
    static void timedReturn(CacheParticle& effect, float delay, std::uint32_t handle);
};

}  // namespace game
