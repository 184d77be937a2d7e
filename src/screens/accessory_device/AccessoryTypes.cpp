/*
 * Registers the components, cells and windows of the accessory screens with the engine's type
 * registry, in one function that takes the registry from its caller. Each class is paired with a
 * string equal to its C++ name.
 */
#include "screens/accessory_device/AccessoryTypes.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/accessory_device/AccessoryAtPartItem.h"
#include "screens/accessory_device/AccessoryContentPart.h"
#include "screens/accessory_device/AccessoryGroupContentpart.h"
#include "screens/accessory_device/AccessoryInfoPart.h"
#include "screens/accessory_device/AccessoryLevelupMaxWindow.h"
#include "screens/accessory_device/AccessoryMappart.h"
#include "screens/accessory_device/AccessorySaleMaxWindow.h"
#include "ui/ItemPanel.h"
#include "ui/TipHelper.h"

namespace game {

// A new accessory component needs its header included above, since the template argument must be a
// complete type, and a line here. The string is a separate literal, so renaming a class does not
// change it.
void registerAccessoryTypes(engine::TypeRegistry& types) {
    types.add<AccessoryContentPart>("AccessoryContentPart");
    types.add<AccessoryDes_CountItem>("AccessoryDes_CountItem");
    types.add<AccessoryStartItem>("AccessoryStartItem");
    types.add<AccessoryAtPartItem>("AccessoryAtPartItem");
    types.add<AccessoryArmPart>("AccessoryArmPart");
    types.add<AccessoryInfoPart>("AccessoryInfoPart");
    types.add<AccessoryUseInfoPart>("AccessoryUseInfoPart");
    types.add<AccessoryMappart>("AccessoryMappart");
    types.add<AccessorySortMethodPart>("AccessorySortMethodPart");
    types.add<AccessoryItem>("AccessoryItem");
    types.add<AccessoryListPart>("AccessoryListPart");
    // Spelled with a small u in "Levelup", as the class is. The window's own kName has a capital
    // U, so the two strings are not interchangeable.
    types.add<AccessoryLevelupMaxWindow>("AccessoryLevelupMaxWindow");
    types.add<AccessoryLevelUpPart>("AccessoryLevelUpPart");
    types.add<AccessorySaleMaxWindow>("AccessorySaleMaxWindow");
    types.add<AccessorySaleMappart>("AccessorySaleMappart");
    types.add<AccessorySaleItem>("AccessorySaleItem");
    types.add<AccessorySaleMoneyPart>("AccessorySaleMoneyPart");
    types.add<AccessoryListSuiteInfoItem>("AccessoryListSuiteInfoItem");
    types.add<AccessoryGroupContentpart>("AccessoryGroupContentpart");
    types.add<AccessoryGroupInfoItem>("AccessoryGroupInfoItem");
    types.add<AccessorySuite_desItem>("AccessorySuite_desItem");
}

}  // namespace game
