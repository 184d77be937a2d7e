/*
 * Checks effect names and turns a named effect into a live instance through the template library.
 * Checking and spawning are separate steps: spawn does not consult namesEffect, so the caller asks
 * first.
 */
#include "battle/tanks/chassis/ParticleHolder.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "resources/TemplateLibrary.h"

namespace game {

void ParticleHolder::describe(engine::TypeBuilder<ParticleHolder>& t) {
    t.field("particle", &ParticleHolder::particle).field("attachPoint", &ParticleHolder::attachPoint);
}

bool ParticleHolder::namesEffect() const {
    // An empty name means no effect and is no error, so it passes without a warning.
    if (particle.empty()) return false;
    // Two dots are refused anywhere in the name, not only between slashes: "fx/smoke" passes,
    // "fx..smoke" does not.
    if (particle.front() == '/' || particle.find("..") != std::string::npos ||
        particle.find('\\') != std::string::npos) {
        Logger::LogWarning("Effect name refused: " + particle, "yellow");
        return false;
    }
    return true;
}

void ParticleHolder::spawn(engine::Component& owner, engine::Transform* fallbackParent,
                           std::function<void(engine::GameObject*)> done) const {
    // The load answers through a callback, so the owner is held as a Ref and tested there before
    // anything is made or reported.
    engine::Ref<engine::Component> alive(&owner);
    engine::Ref<engine::Transform> parent(attachPoint ? attachPoint.get() : fallbackParent);
    TemplateLibrary::current().load(particle, particle, [alive, parent, done](engine::GameObject* prefab) {
        if (!alive) return;
        if (!prefab) return done(nullptr);
        engine::GameObject* made = engine::Object::Instantiate(*prefab, parent.get());
        made->transform()->setLocalPosition(glm::vec3(0.0f));
        made->SetActive(true);
        done(made);
    });
}

}  // namespace game
