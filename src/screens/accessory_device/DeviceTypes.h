#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The device windows, the coating and body lists, the skin and super-weapon windows and their cells.
void registerDeviceTypes(engine::TypeRegistry& types);

}  // namespace game
