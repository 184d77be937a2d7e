#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The sign-in hub and its panes.
void registerSignInTypes(engine::TypeRegistry& types);

}  // namespace game
