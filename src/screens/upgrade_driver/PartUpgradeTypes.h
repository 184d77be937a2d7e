#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The part level-up and star-up screens' component types.
void registerPartUpgradeTypes(engine::TypeRegistry& types);

}  // namespace game
