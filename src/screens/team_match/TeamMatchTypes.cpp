/*
 * Makes the screens' component classes known to the engine's type registry under the names given
 * here. Each entry pairs a class with a string, and the string repeats the class name exactly,
 * including the lower-case first letter of types such as propertyItem. A template that refers to a
 * component by name depends on that spelling, so renaming a class must leave its string alone
 * unless the templates change too.
 */
#include "screens/team_match/TeamMatchTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/results/RankModTapItem.h"
#include "screens/team_match/FightModMaxWindow.h"
#include "screens/team_match/FightSceneCardUI.h"
#include "screens/team_match/FormTeamOpener.h"
#include "screens/team_match/FormTeamWindow.h"
#include "screens/team_match/LobbyLabel.h"
#include "screens/team_match/LobbyWindow.h"
#include "screens/team_match/ModMaxWindow.h"
#include "screens/team_match/PkModMaxWindow.h"
#include "screens/team_match/PlayerItem.h"
#include "screens/team_match/PlayerWindow.h"
#include "screens/team_match/PrepareItem.h"
#include "screens/team_match/PreparePanel.h"
#include "screens/team_match/formPropItem.h"
#include "screens/team_match/formTeamItem1.h"
#include "screens/team_match/formTeamItem2.h"
#include "screens/team_match/propertyItem.h"

namespace game {

void registerTeamMatchTypes(engine::TypeRegistry& types) {
    // The base window comes ahead of PreparePanel, whose describe() takes over the LobbyWindow
    // description through inherit.
    types.add<LobbyWindow>("LobbyWindow");
    types.add<ModMaxWindow>("ModMaxWindow");
    types.add<FightModMaxWindow>("FightModMaxWindow");
    types.add<PkModMaxWindow>("PkModMaxWindow");
    types.add<FightSceneCardUI>("FightSceneCardUI");
    types.add<RankModTapItem>("RankModTapItem");
    types.add<propertyItem>("propertyItem");
    types.add<FormTeamWindow>("FormTeamWindow");
    types.add<formTeamItem1>("formTeamItem1");
    types.add<formTeamItem2>("formTeamItem2");
    types.add<formPropItem>("formPropItem");
    types.add<PlayerItem>("PlayerItem");
    types.add<PlayerWindow>("PlayerWindow");
    types.add<PreparePanel>("PreparePanel");
    types.add<PrepareItem>("PrepareItem");
    types.add<FormTeamOpener>("FormTeamOpener");
    types.add<LobbyLabel>("LobbyLabel");
}

}  // namespace game
