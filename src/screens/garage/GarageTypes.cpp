/*
 * Fills the engine's type registry with the garage's component classes, pairing each class with a
 * text name. Each add call needs the class itself, hence the long include list, while callers of
 * registerGarageTypes see only a forward-declared registry. The engine widget headers come along
 * because screen headers such as MilitaryItem.h merely forward-declare Image and Text.
 */
#include "screens/garage/GarageTypes.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lua/LuaCommonUI.h"
#include "screens/garage/AssessmentWindow.h"
#include "screens/garage/EquipAccessoryTankPart.h"
#include "screens/garage/EquipCells.h"
#include "screens/garage/EquipInfoItem.h"
#include "screens/garage/EquipInfoPart.h"
#include "screens/garage/EquipInfoWindow.h"
#include "screens/garage/EquipOverTimeItem.h"
#include "screens/garage/EquipOverTimeWindow.h"
#include "screens/garage/EquipRenewInfoItem.h"
#include "screens/garage/FightingEquipItem.h"
#include "screens/garage/FightingEquipWindow.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/GarageProperty.h"
#include "screens/garage/MagneticComponent.h"
#include "screens/garage/MilitaryInforWindow.h"
#include "screens/garage/MilitaryItem.h"
#include "screens/garage/MilitaryNameEnable.h"
#include "screens/garage/PropertyWindow.h"
#include "screens/garage/ReadyPart.h"
#include "screens/garage/TankTree.h"
#include "screens/garage/TopShowInfoPart.h"
#include "ui/ItemPanel.h"
#include "ui/ScrollSelectControl.h"

namespace game {

// Each text here equals its class name, but the compiler doesn't tie the two together. Renaming a
// class leaves its text as it was, and changing a text breaks whatever looks the type up by it.
void registerGarageTypes(engine::TypeRegistry& types) {
    types.add<GaragePanel>("GaragePanel");
    types.add<TankTree>("TankTree");
    types.add<TopShowInfoPart>("TopShowInfoPart");
    types.add<ReadyPart>("ReadyPart");
    types.add<MagneticComponent>("MagneticComponent");
    types.add<FightingEquipWindow>("FightingEquipWindow");
    types.add<FightingEquipItem>("FightingEquipItem");
    // MilitaryInforWindow fetches MilitaryItem from the children of its list, so the window and
    // its cell belong together here.
    types.add<MilitaryInforWindow>("MilitaryInforWindow");
    types.add<MilitaryItem>("MilitaryItem");
    types.add<MilitaryNameEnable>("MilitaryNameEnable");
    types.add<AssessmentWindow>("AssessmentWindow");
    types.add<GarageProperty>("GarageProperty");
    types.add<PropertyWindow>("PropertyWindow");
    types.add<EquipInfoWindow>("EquipInfoWindow");
    types.add<EquipInfoPart>("EquipInfoPart");
    types.add<EquipInfoItem>("EquipInfoItem");
    types.add<EquipOverTimeWindow>("EquipOverTimeWindow");
    types.add<EquipOverTimeItem>("EquipOverTimeItem");
    types.add<EquipRenewInfoItem>("EquipRenewInfoItem");
    // This type and the four after it have no include named after them; their declarations arrive
    // through the other headers above.
    types.add<EquipOwnerItem>("EquipOwnerItem");
    types.add<EquipPropInfoItem>("EquipPropInfoItem");
    types.add<EquipPartItem>("EquipPartItem");
    types.add<EquipShowSliderPartItem>("EquipShowSliderPartItem");
    types.add<EquipShowSliderPart>("EquipShowSliderPart");
    types.add<EquipAccessoryTankPart>("EquipAccessoryTankPart");
    types.add<AccessoryTankTypeLimitPart>("AccessoryTankTypeLimitPart");
}

}  // namespace game
