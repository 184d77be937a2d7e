#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the legion screens.
void registerLegionTypes(engine::TypeRegistry& types);

}  // namespace game
