/*
 * Binds the hub's windows, panes and list cells to the text names under which the engine's type
 * registry knows them.
 */
#include "screens/activity/SignInTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/activity/LevelRewardItem.h"
#include "screens/activity/SignBagWindow.h"
#include "screens/activity/SignGoldWindow.h"
#include "screens/activity/SignInBigWindow.h"
#include "screens/activity/SignInDayWindow.h"
#include "screens/activity/SignInLvUpWindow.h"
#include "screens/activity/SignInMixTapItem.h"
#include "screens/activity/SignInMixWindow.h"
#include "screens/activity/SignInMonthItem.h"
#include "screens/activity/SignInRewardItem.h"
#include "screens/activity/SignMidAdWindow.h"
#include "screens/activity/SignWeekCardWindow.h"

namespace game {

// Each name is given as text beside its class, so renaming a class does not change the name it is
// registered under, and both must be edited together if they are to stay equal. A type name is
// also separate from a window name: SignInMixWindow is registered under its class name here, while
// its kWindowName is "SignInBigWindow".
void registerSignInTypes(engine::TypeRegistry& types) {
    types.add<SignInMixWindow>("SignInMixWindow");
    types.add<SignInMixTapItem>("SignInMixTapItem");
    types.add<SignInBigWindow>("SignInBigWindow");
    types.add<SignInMonthItem>("SignInMonthItem");
    types.add<SignInRewardItem>("SignInRewardItem");
    types.add<SignInDayWindow>("SignInDayWindow");
    types.add<SignInDayItem>("SignInDayItem");
    types.add<SigninDayRewardItem>("SigninDayRewardItem");
    types.add<SignGoldWindow>("SignGoldWindow");
    types.add<SignInGoldRewardItem>("SignInGoldRewardItem");
    types.add<SignInLvUpWindow>("SignInLvUpWindow");
    types.add<SigninLvUpItem>("SigninLvUpItem");
    types.add<LevelRewardItem>("LevelRewardItem");
    types.add<SignBagWindow>("SignBagWindow");
    types.add<SignAdWindow>("SignAdWindow");
    types.add<SignMidAdWindow>("SignMidAdWindow");
    types.add<SignWeekCardWindow>("SignWeekCardWindow");
    types.add<SigninCardItem>("SigninCardItem");
}

}  // namespace game
