#pragma once

namespace engine {

class TypeRegistry;

// Every component type of the host layer (cameras, physics, renderers, navigation) under the names levels
// use; what a bare engine (tools, tests) needs to load a level.
void registerHostTypes(TypeRegistry& types);

}  // namespace engine
