#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the window components of the game UI under the names templates use.
void registerGameUiTypes(engine::TypeRegistry& types);

}  // namespace game
