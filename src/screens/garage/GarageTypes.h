#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the garage's windows, cells and parts under the names templates use.
void registerGarageTypes(engine::TypeRegistry& types);

}  // namespace game
