#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the component types of this folder (the start-up object, the game manager, the engine's
// camera that the first scene names).
void registerStartupTypes(engine::TypeRegistry& types);

// Registers every component type of the client, folder by folder from the lowest layer up, so a type
// named only in scene data loads.
void registerComponentTypes(engine::TypeRegistry& types);

}  // namespace game
