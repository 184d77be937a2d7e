#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The killed, pause and end-of-battle reward windows and their rows.
void registerEndOfBattleTypes(engine::TypeRegistry& types);

}  // namespace game
