#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the battle result screens, for their templates.
void registerResultTypes(engine::TypeRegistry& types);

}  // namespace game
