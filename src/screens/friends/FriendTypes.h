#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The friends screens' components.
void registerFriendTypes(engine::TypeRegistry& types);

}  // namespace game
