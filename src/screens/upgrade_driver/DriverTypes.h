#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the driver screens.
void registerDriverTypes(engine::TypeRegistry& types);

}  // namespace game
