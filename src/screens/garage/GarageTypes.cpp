#include "screens/garage/GarageTypes.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lua/LuaCommonUI.h"
#include "screens/garage/AssessmentWindow.h"
#include "screens/garage/FightingEquipItem.h"
#include "screens/garage/FightingEquipWindow.h"
#include "screens/garage/GaragePanel.h"
#include "screens/garage/MagneticComponent.h"
#include "screens/garage/MilitaryInforWindow.h"
#include "screens/garage/MilitaryItem.h"
#include "screens/garage/MilitaryNameEnable.h"
#include "screens/garage/ReadyPart.h"
#include "screens/garage/TankTree.h"
#include "screens/garage/TopShowInfoPart.h"
#include "ui/ItemPanel.h"
#include "ui/ScrollSelectControl.h"

namespace game {

void registerGarageTypes(engine::TypeRegistry& types) {
    types.add<GaragePanel>("GaragePanel");
    types.add<TankTree>("TankTree");
    types.add<TopShowInfoPart>("TopShowInfoPart");
    types.add<ReadyPart>("ReadyPart");
    types.add<MagneticComponent>("MagneticComponent");
    types.add<FightingEquipWindow>("FightingEquipWindow");
    types.add<FightingEquipItem>("FightingEquipItem");
    types.add<MilitaryInforWindow>("MilitaryInforWindow");
    types.add<MilitaryItem>("MilitaryItem");
    types.add<MilitaryNameEnable>("MilitaryNameEnable");
    types.add<AssessmentWindow>("AssessmentWindow");
}

}  // namespace game
