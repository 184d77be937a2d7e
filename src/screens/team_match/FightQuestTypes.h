#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The lobby's fight-quest window and its rows.
void registerFightQuestTypes(engine::TypeRegistry& types);

}  // namespace game
