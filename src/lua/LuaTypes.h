#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the component types of this folder under their class names, so scene data can name them.
void registerLuaTypes(engine::TypeRegistry& types);

}  // namespace game
