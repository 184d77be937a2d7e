/*
 * Registers the windows and list items of the legion screens with the engine's type registry, each
 * under a text equal to its class name. The fields and methods of types such as LegionRankItem and
 * LegionScWindow are listed in their own static describe functions, not here.
 */
#include "screens/legion/LegionTypes.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/legion/CreateLegionMaxWindow.h"
#include "screens/legion/LegionBattleItem.h"
#include "screens/legion/LegionChildWindow.h"
#include "screens/legion/LegionDonateItem.h"
#include "screens/legion/LegionIconItem.h"
#include "screens/legion/LegionItem.h"
#include "screens/legion/LegionMaxWindow.h"
#include "screens/legion/LegionMemberItem.h"
#include "screens/legion/LegionNextLvItem.h"
#include "screens/legion/LegionRankItem.h"
#include "screens/legion/LegionScItem.h"
#include "screens/legion/LegionScWindow.h"
#include "screens/legion/LvHelpItem.h"
#include "screens/legion/LvHelpWindow.h"
#include "screens/legion/LvItem.h"

namespace game {

void registerLegionTypes(engine::TypeRegistry& types) {
    // add takes the class as a template argument, so a new type needs its header included above as
    // well as a line here. The name is separate text: renaming a class does not change it.
    types.add<LegionMaxWindow>("LegionMaxWindow");
    types.add<CreateLegionMaxWindow>("CreateLegionMaxWindow");
    types.add<LegionChildWindow>("LegionChildWindow");
    types.add<LegionItem>("LegionItem");
    types.add<LegionIconItem>("LegionIconItem");
    types.add<LegionDonateItem>("LegionDonateItem");
    types.add<LegionBattleItem>("LegionBattleItem");
    types.add<LegionMemberItem>("LegionMemberItem");
    types.add<LegionRankItem>("LegionRankItem");
    types.add<LegionScWindow>("LegionScWindow");
    types.add<LegionScItem>("LegionScItem");
    types.add<LegionNextLvItem>("LegionNextLvItem");
    types.add<LvHelpWindow>("LvHelpWindow");
    types.add<LvHelpItem>("LvHelpItem");
    types.add<LvItem>("LvItem");
}

}  // namespace game
