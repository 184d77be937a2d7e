#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The mailbox and notice screens' components.
void registerMailTypes(engine::TypeRegistry& types);

}  // namespace game
