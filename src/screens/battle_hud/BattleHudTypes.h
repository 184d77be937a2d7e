#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the battle screen's widgets under the names templates use.
void registerBattleHudTypes(engine::TypeRegistry& types);

}  // namespace game
