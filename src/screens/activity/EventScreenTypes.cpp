/*
 * Registers the event screens' classes with the type registry, each under a string equal to its
 * C++ class name. One call to registerEventScreenTypes adds them all, and the function keeps no
 * state of its own. The header only forward-declares the registry, so a caller does not pull in
 * the screens' headers; they are included here because the add template is instantiated for each
 * class.
 */
#include "screens/activity/EventScreenTypes.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/activity/ActiveItem.h"
#include "screens/activity/ActiveMatch.h"
#include "screens/activity/AdIconContent.h"
#include "screens/activity/ChristmasWindow.h"
#include "screens/activity/DDRewardItem.h"
#include "screens/activity/DDRewardPart.h"
#include "screens/activity/DelayActiveFalse.h"
#include "screens/activity/GiftExchangeWindow.h"
#include "screens/activity/LetterItem.h"
#include "screens/activity/ShowADActiveIconItem.h"
#include "screens/activity/ShowADActiveIconItemNew.h"
#include "screens/activity/ShowADActiveSignItem.h"
#include "screens/activity/ShowADActiveWindow.h"
#include "screens/activity/ShowAllADActiveWindow.h"
#include "screens/activity/TenRewardItem.h"
#include "screens/activity/TurntablePlate.h"
#include "screens/activity/TurntableWindow.h"
#include "screens/activity/VictoryChest.h"

namespace game {

// A new class needs both its include above and a line here. The string is passed apart from the
// type, so renaming a class does not change its registered name, and the compiler does not notice
// a difference.
void registerEventScreenTypes(engine::TypeRegistry& types) {
    types.add<TurntableWindow>("TurntableWindow");
    types.add<TurntablePlate>("TurntablePlate");
    types.add<TenRewardItem>("TenRewardItem");
    types.add<ChristmasWindow>("ChristmasWindow");
    types.add<LetterItem>("LetterItem");
    types.add<DDRewardPart>("DDRewardPart");
    types.add<DDRewardItem>("DDRewardItem");
    types.add<GiftExchangeWindow>("GiftExchangeWindow");
    types.add<VictoryChest>("VictoryChest");
    types.add<AdIconContent>("AdIconContent");
    types.add<ShowADActiveWindow>("ShowADActiveWindow");
    types.add<ShowAllADActiveWindow>("ShowAllADActiveWindow");
    types.add<ShowADActiveSignItem>("ShowADActiveSignItem");
    types.add<ActiveItem>("ActiveItem");
    types.add<DelayActiveFalse>("DelayActiveFalse");
    types.add<ShowADActiveIconItemNew>("ShowADActiveIconItemNew");
    types.add<ShowADActiveIconItem>("ShowADActiveIconItem");
    types.add<ActiveMatch>("ActiveMatch");
}

}  // namespace game
