/*
 * Adds the component classes of the device, skin and super-weapon screens to the engine's type
 * registry, so that they can be found by name.
 */
#include "screens/accessory_device/DeviceTypes.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/accessory_device/DeviceBodyPart.h"
#include "screens/accessory_device/DeviceBuyWindow.h"
#include "screens/accessory_device/DeviceCoatingPart.h"
#include "screens/accessory_device/DeviceItem.h"
#include "screens/accessory_device/DeviceRenewWindow.h"
#include "screens/accessory_device/DeviceWindow.h"
#include "screens/accessory_device/DeviceWindowOther.h"
#include "screens/accessory_device/PaneHost.h"
#include "screens/accessory_device/SkinItem.h"
#include "screens/accessory_device/SkinWindow.h"
#include "screens/accessory_device/SuperWeaponItem.h"
#include "screens/accessory_device/SuperWeaponWindow.h"
#include "ui/ItemPanel.h"

namespace game {

// Each class is added under a text equal to its C++ name, and that text is independent of the
// identifier: renaming a class here does not rename it for whatever looks it up. A new window or
// cell class of these screens needs its own line. Window, which the device windows name as their
// base in describe(), is not added here.
void registerDeviceTypes(engine::TypeRegistry& types) {
    types.add<DeviceWindow>("DeviceWindow");
    types.add<DeviceWindowOther>("DeviceWindowOther");
    types.add<DeviceBodyPart>("DeviceBodyPart");
    types.add<DeviceCoatingPart>("DeviceCoatingPart");
    types.add<DeviceItem>("DeviceItem");
    types.add<DeviceRenewWindow>("DeviceRenewWindow");
    types.add<DeviceBuyWindow>("DeviceBuyWindow");
    types.add<SkinWindow>("SkinWindow");
    types.add<SkinItem>("SkinItem");
    types.add<SuperWeaponWindow>("SuperWeaponWindow");
    types.add<SuperWeaponItem>("SuperWeaponItem");
    types.add<PaneHost>("PaneHost");
}

}  // namespace game
