/*
 * Enters the result screens' windows, list items and animation classes in the engine's type
 * registry under fixed names. It is one function of independent calls, none of which uses the
 * result of another. The long include list is needed because each call names a class as a template
 * argument, and the two UI headers complete Image and Text, which headers such as RankedWindow.h
 * only declare.
 */
#include "screens/results/ResultTypes.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/results/CommonRankResultWindow.h"
#include "screens/results/ComptionRuleWindow.h"
#include "screens/results/FightingAllRankWindow.h"
#include "screens/results/FightingBossResultItem.h"
#include "screens/results/FightingRankItem.h"
#include "screens/results/FightingResultItem.h"
#include "screens/results/FightingResultRankCommon.h"
#include "screens/results/FightingResultRankCommon2.h"
#include "screens/results/FightingResultRankCommon3.h"
#include "screens/results/FightingResultRankPickItem.h"
#include "screens/results/FightingResultWindow.h"
#include "screens/results/FightingTeamRankWindow.h"
#include "screens/results/FreePickResultWindow.h"
#include "screens/results/GettedExpAni.h"
#include "screens/results/LastRankTermWindow.h"
#include "screens/results/RankInContentAni.h"
#include "screens/results/RankInItem2.h"
#include "screens/results/RankItem.h"
#include "screens/results/RankLeftItem.h"
#include "screens/results/RankLvupWindow.h"
#include "screens/results/RankModItem.h"
#include "screens/results/RankMyTopItem.h"
#include "screens/results/RankPanel.h"
#include "screens/results/RankPersonWindow.h"
#include "screens/results/RankRewardWindow.h"
#include "screens/results/RankedWindow.h"
#include "screens/results/ResultDataItem.h"
#include "screens/results/ResultRwItem.h"
#include "screens/results/RuleRankWindow.h"
#include "screens/results/WinGetItem.h"
#include "screens/results/WinLostNotice.h"

namespace game {

// A new class for these screens needs its header above and a line here. The string is separate
// from the C++ name: renaming a class does not change it, and whatever looks the type up by name
// depends on it.
void registerResultTypes(engine::TypeRegistry& types) {
    types.add<FightingResultWindow>("FightingResultWindow");
    types.add<WinLostNotice>("WinLostNotice");
    types.add<CommonRankResultWindow>("CommonRankResultWindow");
    types.add<FreePickResultWindow>("FreePickResultWindow");
    types.add<FightingResultRankCommon>("FightingResultRankCommon");
    types.add<FightingResultRankCommon2>("FightingResultRankCommon2");
    types.add<FightingResultRankCommon3>("FightingResultRankCommon3");
    types.add<FightingResultRankPickItem>("FightingResultRankPickItem");
    // This class, like the other item and window classes here, lists its bindable members in a
    // static describe() for a TypeBuilder of its own type.
    types.add<ResultDataItem>("ResultDataItem");
    types.add<ResultRwItem>("ResultRwItem");
    types.add<WinGetItem>("WinGetItem");
    types.add<GettedExpAni>("GettedExpAni");
    types.add<FightingTeamRankWindow>("FightingTeamRankWindow");
    types.add<FightingAllRankWindow>("FightingAllRankWindow");
    types.add<FightingRankItem>("FightingRankItem");
    types.add<FightingResultItem>("FightingResultItem");
    types.add<FightingBossResultItem>("FightingBossResultItem");
    types.add<RankPanel>("RankPanel");
    types.add<RankItem>("RankItem");
    types.add<RankLeftItem>("RankLeftItem");
    types.add<RankInItem2>("RankInItem2");
    types.add<RankPersonWindow>("RankPersonWindow");
    types.add<RankLvupWindow>("RankLvupWindow");
    types.add<RankRewardWindow>("RankRewardWindow");
    // This class and the two after it have no header of their own name in the list above; they
    // come in with one of the others.
    types.add<RankRewardParentItem>("RankRewardParentItem");
    types.add<RankRewardChildItem>("RankRewardChildItem");
    types.add<RankRuleRewardItem>("RankRuleRewardItem");
    types.add<ComptionRuleWindow>("ComptionRuleWindow");
    // Here the spelling is "Comptition", but "Comption" in the window above. The strings have to
    // be used exactly as written.
    types.add<ComptitionItem>("ComptitionItem");
    types.add<ComptitionItemReward>("ComptitionItemReward");
    types.add<RuleRankWindow>("RuleRankWindow");
    types.add<RankInItem>("RankInItem");
    types.add<LastRankTermWindow>("LastRankTermWindow");
    // The same string as RankedWindow::kName, so the two must change together. RankedItem,
    // registered next, shares its header.
    types.add<RankedWindow>("RankedWindow");
    types.add<RankedItem>("RankedItem");
    types.add<RankModItem>("RankModItem");
    types.add<RankMyTopItem>("RankMyTopItem");
    types.add<RankInContentAni>("RankInContentAni");
    types.add<RankRewardItem>("RankRewardItem");
}

}  // namespace game
