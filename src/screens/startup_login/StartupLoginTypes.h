#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The start-up and login screens' component types, by the names their templates use.
void registerStartupLoginTypes(engine::TypeRegistry& types);

}  // namespace game
