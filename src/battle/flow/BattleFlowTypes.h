#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The battle flow's components that levels name.
void registerBattleFlowTypes(engine::TypeRegistry& types);

}  // namespace game
