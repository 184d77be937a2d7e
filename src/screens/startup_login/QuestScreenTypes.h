#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The daily quest and achievement windows and their rows.
void registerQuestScreenTypes(engine::TypeRegistry& types);

}  // namespace game
