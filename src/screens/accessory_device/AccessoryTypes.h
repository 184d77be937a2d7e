#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the accessory tab and its windows.
void registerAccessoryTypes(engine::TypeRegistry& types);

}  // namespace game
