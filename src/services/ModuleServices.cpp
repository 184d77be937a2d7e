/*
 * Finds the service set of the current Player, spreads a change set over its services, and binds
 * reply handlers to the network dispatch. The handlers are bound by class, without an object, so a
 * reply has to look up its services when it arrives; current() and loggedIn() give access to them.
 * A few calls go past the handles, to Lua functions or to the SocialManager instance.
 */
#include "services/ModuleServices.h"

#include <algorithm>

#include "lua/Util.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/commands.h"
#include "services/social/SocialManager.h"

namespace game {

ModuleServices* ModuleServices::current() {
    Player* player = Player::current();
    // The cast gives null when the player's modules are of another type, so callers must test the
    // result even with a Player present.
    return player ? dynamic_cast<ModuleServices*>(&player->modules()) : nullptr;
}

ModuleServices* ModuleServices::loggedIn() {
    Player* player = Player::current();
    return player && player->user ? current() : nullptr;
}

void ModuleServices::apply(const protocol::ChangeData& change, std::initializer_list<ChangePart> order) {
    // Parts run one after another as listed; a part named twice is applied twice, and one left out
    // is ignored even if the change set carries it. There is no default branch, so a new
    // ChangePart value does nothing until it gets a case.
    for (const ChangePart part : order) {
        switch (part) {
            case ChangePart::user:
                // The user goes to the Player itself rather than to a service, and is dropped
                // while there is no current Player.
                if (change.user())
                    if (Player* player = Player::current()) player->plyUpdateUser(change.user(), 0);
                break;
            case ChangePart::item:
                itmHandle.itmUpdate(change.item());
                break;
            case ChangePart::equip:
                eqcHandle.eqcUpdate(change.equip());
                break;
            case ChangePart::skin:
                skinHandle.skinlUpdate(change.skin());
                break;
            case ChangePart::accessory:
                accHandle.AccessoryChange(change.accessory());
                break;
            case ChangePart::driver:
                drcHandle.drcUpdate(change.driver());
                break;
            case ChangePart::quest:
                if (change.quest()) QuestUpdate(change.quest());
                break;
            case ChangePart::active:
                // Goes through the override in the header, which adds std::nullopt as the
                // service's second argument.
                ActiveUpdate(change.active());
                break;
            case ChangePart::chest:
                if (!change.chest().empty()) chestUpdate(change.chest());
                break;
        }
    }
}

void ModuleServices::chestUpdate(const Records<protocol::Chest>& chests) {
    // Chests have no service object here: the records are wrapped in a table for the Lua function
    // of this name.
    Util::CallMethodP("ChestCaster.Update", Util::NewRecordTable(chests));
}

void ModuleServices::scriptUpdateUser(const std::shared_ptr<protocol::User>& user) {
    Util::CallMethodP("LuaUser.UpdateUser", LuaValue(user));
}

bool ModuleServices::ApplyFriendListContains(std::int64_t guid) {
    const SocialManager* cache = SocialManager::instance();
    // Without a SocialManager the answer is false, the same as for a guid that isn't in the list.
    return cache && std::find(cache->ApplyFriendList.begin(), cache->ApplyFriendList.end(), guid) !=
                        cache->ApplyFriendList.end();
}

void ModuleServices::sendRewardUpdate(const std::vector<std::string>& hassend, std::int32_t sendnum) {
    if (SocialManager* cache = SocialManager::instance()) cache->sendRewardUpdate(hassend, sendnum);
}

void ModuleServices::bindHandlers(GameNet& net) {
    using C = protocol::Commands;
    // These five classes bind their own replies; those of the equipment, item, power, driver,
    // accessory and skin classes are named one by one below, so a new reply there needs its own
    // line.
    SocialCaster::bind(net);
    ChatCaster::bind(net);
    LegionCaster::bind(net);
    ActiveCaster::bind(net);
    QuestCaster::bind(net);
    net.bindResponseHandler(C::MSG_EQUIP_BUY, EquipCaster::eqphBuyEquipResponse);
    net.bindResponseHandler(C::MSG_EQUIP_USE, EquipCaster::eqphWareEquipResponse);
    net.bindResponseHandler(C::MSG_EQUIP_LVUP, EquipCaster::eqphEquipLvUpResponse);
    net.bindResponseHandler(C::MSG_EQUIP_LVSPEED, EquipCaster::eqphEquipLvSpeedResponse);
    net.bindResponseHandler(C::MSG_EQUIP_PART_LVUP, EquipCaster::eqphEquipPartLvUpResponse);
    net.bindResponseHandler(C::MSG_EQUIP_PART_LVSPEED, EquipCaster::eqphEquipPartLvSpeedResponse);
    net.bindResponseHandler(C::MSG_EQUIP_STARUP, EquipCaster::eqphEquipStarUpResponse);
    net.bindResponseHandler(C::MSG_PRIZE_GET, ItemCaster::sevPrizeResponse);
    net.bindResponseHandler(C::MSG_TACTICS_LVUP, ItemCaster::sevTacticsLvupResponse);
    net.bindResponseHandler(C::MSG_ITEM_BUY, ItemCaster::sevBuyItemResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_BUYLIMIT, ItemCaster::sevBuyLimitResponse);
    net.bindResponseHandler(C::MSG_ACTIVE_BUYLIMIT_REFRESH, ItemCaster::sevBuyLimitRefreshResponse);
    net.bindResponseHandler(C::MSG_GET_AUTO_POWER, PowerCaster::PorGetAutoPowerResponse);
    net.bindResponseHandler(C::MSG_BUY_POWER, PowerCaster::PorBuyPowerResponse);
    net.bindResponseHandler(C::MSG_DRIVER_LVSPEED, DriverCaster::drcDriverLvSpeedResponse);
    net.bindResponseHandler(C::MSG_DRIVER_LVUP, DriverCaster::drcDriverLvUpResponse);
    net.bindResponseHandler(C::MSG_DRIVER_CHANGE, DriverCaster::drcChangeDriverResponse);
    net.bindResponseHandler(C::MSG_DRIVER_BUY, DriverCaster::drcBuyDriverResponse);
    net.bindResponseHandler(C::MSG_ACCESSORY_CHANGE, Accessory_Caster::accChangeAccessoryResponse);
    net.bindResponseHandler(C::MSG_ACCESSORY_LVUP, Accessory_Caster::accAccessoryLvUpResponse);
    net.bindResponseHandler(C::MSG_ACCESSORY_RECYCLE, Accessory_Caster::accRecycleAccessoryResponse);
    net.bindResponseHandler(C::MSG_SKIN_USE, SkinCaster::sevUseSkinResponse);
    net.bindResponseHandler(C::MSG_SKIN_BUY, SkinCaster::sevBuySkinResponse);
}

}  // namespace game
