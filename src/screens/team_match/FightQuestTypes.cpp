/*
 * Registers both fight-quest types under string names, which lookups by name depend on.
 */
#include "screens/team_match/FightQuestTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/team_match/FightQuestWindow.h"

namespace game {

void registerFightQuestTypes(engine::TypeRegistry& types) {
    types.add<FightQuestWindow>("FightQuestWindow");
    types.add<FightQuestItem>("FightQuestItem");
}

}  // namespace game
