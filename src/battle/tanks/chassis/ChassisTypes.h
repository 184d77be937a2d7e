#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The components of tank models that prefabs name: chassis and turret controllers, effect holders.
void registerChassisTypes(engine::TypeRegistry& types);

}  // namespace game
