#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the resources folder (holders, loads, audio, effects, atlases, models) under
// the names scene data uses.
void registerResourceTypes(engine::TypeRegistry& types);

}  // namespace game
