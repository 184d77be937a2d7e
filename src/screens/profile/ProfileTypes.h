#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The component types of the profile screens, under the names their templates use.
void registerProfileTypes(engine::TypeRegistry& types);

}  // namespace game
