#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The tanks' components that levels and prefabs name.
void registerTankTypes(engine::TypeRegistry& types);

}  // namespace game
