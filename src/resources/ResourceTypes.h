#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of audio, effects, atlases and models, under the names scene data uses.
void registerResourceTypes(engine::TypeRegistry& types);

}  // namespace game
