#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the resources folder that scene data can name.
void registerResourceTypes(engine::TypeRegistry& types);

}  // namespace game
