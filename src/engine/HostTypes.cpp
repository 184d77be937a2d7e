/*
 * Fills the given registry with the host layer's component types: nine are added here by name, and
 * the physics, render and navigation modules receive the same registry through their own
 * registerTypes functions.
 */
#include "engine/HostTypes.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/StraightBeam.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"

namespace engine {

void registerHostTypes(TypeRegistry& types) {
    // The string is the registered name by which GameObject::AddComponent looks a type up, so
    // changing one breaks whatever still uses the old name.
    types.add<Camera>("Camera");
    types.add<Animator>("Animator");
    types.add<AudioSource>("AudioSource");
    types.add<AudioListener>("AudioListener");
    types.add<ParticleSystem>("ParticleSystem");
    types.add<ParticleSystemRenderer>("ParticleSystemRenderer");
    types.add<TrailRenderer>("TrailRenderer");
    types.add<LineRenderer>("LineRenderer");
    types.add<StraightBeam>("StraightBeam");
    physics::registerTypes(types);
    render::registerTypes(types);
    navigation::registerTypes(types);
}

}  // namespace engine
