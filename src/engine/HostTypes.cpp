#include "engine/HostTypes.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"

namespace engine {

void registerHostTypes(TypeRegistry& types) {
    types.add<Camera>("Camera");
    types.add<Animator>("Animator");
    physics::registerTypes(types);
    render::registerTypes(types);
    navigation::registerTypes(types);
}

}  // namespace engine
