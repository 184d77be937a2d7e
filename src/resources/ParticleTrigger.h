#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class RenderTexture;
class Transform;
}  // namespace engine

namespace game {

// One effect a trigger plays: its key, the template's bundle and asset name, and where it appears.
struct ParticleTriggerInfo {
    std::string key;
    std::string resPath;
    engine::Ref<engine::Transform> hp;
};

// Effects configured on an object, played by key at their mount points.
class ParticleTrigger : public engine::Component {
public:
    std::vector<ParticleTriggerInfo> particles;
    // Entries a model asset names, key by key with their templates, mounted at the own object.
    std::vector<std::string> keys, resPaths;

    void Awake() override;

    // Loads the first entry of that key and places its effect at the entry's mount point; an unknown key
    // or a failed load places nothing.
    void Play(std::string key);

    static void describe(engine::TypeBuilder<ParticleTrigger>& t) {
        t.field("keys", &ParticleTrigger::keys)
            .field("resPaths", &ParticleTrigger::resPaths)
            .method("Play", &ParticleTrigger::Play);
    }
};

// Renders its (orthographic) camera's particle layer into a 512 by 512 texture of its own, once a frame.
class ParticleCamera : public engine::Component {
public:
    std::shared_ptr<engine::RenderTexture> _renderTexture;

    void Awake() override;

private:
    engine::Routine renderEachFrame();
};

}  // namespace game
