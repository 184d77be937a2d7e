#pragma once
#include <memory>
#include <string>

#include "protocol/account_items/accessory.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "services/ModuleServices.h"

// The accessory windows of a player whose bag holds accessories. A new player has none: the dev server
// gives them from an account's saved inventory, as the accessory run's account holds them.
namespace game::look_scenes {

inline std::shared_ptr<protocol::Accessory> bagAccessory(const char* id, const char* no, int lv,
                                                         const char* suite) {
    auto a = std::make_shared<protocol::Accessory>();
    a->set_id(id);
    a->set_accessoryno(no);
    a->set_used(0);
    a->set_lv(lv);
    a->set_slotIdx(0);
    a->set_suiteids(suite);
    return a;
}

// The enter-game answer's accessories of that account, through the client's own login of them: a gun
// sight with its attributes and ammunition, a plating, and a second sight to feed to the first.
inline void holdAccessories() {
    auto* services = ModuleServices::current();
    if (!services) return;
    auto sight = bagAccessory("a6001", "6001", 2, "su1");
    auto attack = std::make_shared<protocol::MainAttr>();
    attack->set_id("m_atk");
    attack->set_lv(2);
    sight->mainattrs().push_back(attack);
    auto extra = std::make_shared<protocol::ExtrasAttr>();
    extra->set_id("e1");
    extra->set_lv(1);
    extra->set_state(1);
    sight->extrasattrs().push_back(extra);
    sight->bulletids().emplace_back("b1");
    services->accHandle.AccessoryLogin(
        {sight, bagAccessory("a6002", "6002", 1, ""), bagAccessory("a6004", "6001", 1, "su1")});
}

// The sight's Level up button, or the bag's recycle button, with those accessories held.
inline void openAccessoryWindow(const char* name, const char* accessoryId) {
    holdAccessories();
    accessory_ui::showAccessoryWindow(name, accessoryId);
}

}  // namespace game::look_scenes
