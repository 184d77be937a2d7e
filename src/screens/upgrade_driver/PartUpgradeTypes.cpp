/*
 * Enters the components of the part upgrade and star-up screens in the engine's type registry,
 * each under a fixed string name.
 */
#include "screens/upgrade_driver/PartUpgradeTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/upgrade_driver/LevelPartItem.h"
#include "screens/upgrade_driver/LevelUpEquipPart.h"
#include "screens/upgrade_driver/LevelUpPartInfoPart.h"
#include "screens/upgrade_driver/LevelUpPartPart.h"
#include "screens/upgrade_driver/LevelUpWindow.h"
#include "screens/upgrade_driver/OtherEquipLvUpingWindow.h"
#include "screens/upgrade_driver/PartMaterialItem.h"
#include "screens/upgrade_driver/PartUpgradeBlock.h"
#include "screens/upgrade_driver/StarUpItem.h"
#include "screens/upgrade_driver/StarUpWindow.h"

namespace game {

void registerPartUpgradeTypes(engine::TypeRegistry& types) {
    // The string is the key, independent of the C++ class name: renaming a class leaves it valid,
    // while changing the string breaks whatever refers to the component by it. A new component of
    // these screens needs its own line here.
    types.add<PartUpgradeBlock>("PartUpgradeBlock");
    types.add<LevelUpWindow>("LevelUpWindow");
    types.add<LevelPartItem>("LevelPartItem");
    types.add<LevelUpPartPart>("LevelUpPartPart");
    types.add<LevelUpEquipPart>("LevelUpEquipPart");
    types.add<LevelUpPartInfoPart>("LevelUpPartInfoPart");
    types.add<StarUpWindow>("StarUpWindow");
    types.add<StarUpItem>("StarUpItem");
    types.add<PartMaterialItem>("PartMaterialItem");
    types.add<OtherEquipLvUpingWindow>("OtherEquipLvUpingWindow");
}

}  // namespace game
