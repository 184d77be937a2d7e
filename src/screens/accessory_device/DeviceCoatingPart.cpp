/*
 * Lists the coatings that fit the tank being tried on and selects one of them. Events and outside
 * calls go through RefreshUI to _RefreshUI, which filters the shop rows, lets selectionOf choose a
 * position and fills the panel. A selection event only records the chosen number; the next refill
 * uses it. Without a garage avatar or the services a refill does nothing.
 */
#include "screens/accessory_device/DeviceCoatingPart.h"

#include <algorithm>
#include <memory>

#include "battle/tanks/model/GarageAvatar.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "engine/Debug.h"
#include "engine/ui/ScrollRect.h"
#include "helpers/HelperUtils.h"
#include "helpers/TankUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace garage_ui;

}  // namespace

DeviceCoatingPart::DeviceCoatingPart()
    : refresh_([this] { ResPonseOnClickFilter(); }), select_([this](std::string no) { RefreshSelect(no); }) {}

void DeviceCoatingPart::listen(bool on) {
    for (auto e : {GameEvents::EVT_EQP_UPDATE, GameEvents::EVT_ACTIVE_UPDATE_RECHARGEREWAEDOVER,
                   GameEvents::EVT_ACTIVE_UPDATE_START})
        Messenger::SetListener(on, eventKey(e), refresh_);
    // This event carries the coating number that DeviceItem broadcasts on a click. It is kept
    // apart from the refresh events so that a click doesn't rebuild the list under the user.
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_PART_SELECT), select_);
}

void DeviceCoatingPart::Awake() {
    listen(true);
}

void DeviceCoatingPart::OnDestroy() {
    listen(false);
}

void DeviceCoatingPart::RefreshUI(std::string requested) {
    // An empty request stands for the last selection, and stays empty only while there is none.
    if (requested.empty() && !lastselectequipno.empty()) requested = lastselectequipno;
    _RefreshUI(requested);
}

int DeviceCoatingPart::selectionOf(const std::vector<std::pair<std::string, bool>>& listed,
                                   const std::string& requested, const std::string& tried) {
    if (!requested.empty())
        for (std::size_t p = 0; p < listed.size(); ++p)
            if (listed[p].first == requested) return static_cast<int>(p);
    // With A (worn), B and C listed, a request for C gives 2. A request for an unlisted X gives 1
    // if B is being tried and 0 if nothing is. If the tried coating is unlisted too, the result is
    // -1, with no fallback to the worn one. Without a request the tried coating is ignored, so A
    // is selected.
    const bool byTried = !requested.empty() && !tried.empty();
    int selected = -1;
    for (std::size_t p = 0; p < listed.size(); ++p)
        if (byTried ? listed[p].first == tried : listed[p].second) selected = static_cast<int>(p);
    return selected;
}

void DeviceCoatingPart::_RefreshUI(const std::string& requested) {
    const Player* player = Player::current();
    auto* avatar = player ? dynamic_cast<GarageAvatar*>(player->avatar.get()) : nullptr;
    auto* services = ModuleServices::current();
    if (!avatar || !services) return;
    const std::string tried = avatar->tryPaintEquipno;
    engine::Debug::Log("tryPaintEquipno = " + tried);
    engine::Debug::Log("tryChassisEquipno = " + avatar->tryChassisEquipno);
    engine::Debug::Log("tryTurretEquipno = " + avatar->tryTurretEquipno);
    const auto& data = DataAccessor::instance();
    // The coatings are looked up by the number of the tried tank, so the list changes with the
    // tank and not with what is worn.
    const auto coatings =
        data.eqpGetData()->eqpGetCoatingEquipsByTank_No(player->curtryequipno().value_or(""));
    std::vector<std::shared_ptr<ShopItemInfo>> rows;
    std::vector<std::pair<std::string, bool>> listed;
    for (const auto& row : data.shopGetData()->datGetShopItemsByItemType("itm_type_coating")) {
        // A row must pass all three tests: it fits the tank, it is not a temporary item, and the
        // shop entry may be shown.
        if (std::find(coatings.begin(), coatings.end(), row->itemNo) == coatings.end() ||
            HelperUtils::hlpIsTempEquip(HelperUtils::hlpObjectToInt(row->itemNo)) ||
            !TankUtils::tkuCanShowShopEquip(row->shopno))
            continue;
        const auto owned = services->eqcHandle.eqcGetEquip(row->itemNo);
        // Rows and listed grow together, so a position from selectionOf is valid for the panel
        // entries as well. A coating the player doesn't own is still listed, marked as not worn.
        rows.push_back(row);
        listed.emplace_back(row->itemNo, owned && owned->used() == 1);
    }
    const int selected = selectionOf(listed, requested, tried);
    auto* panel = itempanel.get();
    if (!panel) return;
    auto entries = std::make_shared<PanelData>();
    // DeviceItem unpacks its value with any_cast, which accepts only the exact type, so the types
    // in this pair can't change on one side alone.
    for (const auto& row : rows) entries->emplace_back(std::make_pair(0, row));
    engine::Ref<engine::ui::ScrollRect> scroll = scrollRect;
    panel->itpRefreshItem(
        entries, kCell,
        [scroll] {
            if (auto* s = scroll.get()) s->setVerticalNormalizedPosition(0);
        },
        selected, false, false);
}

void DeviceCoatingPart::describe(engine::TypeBuilder<DeviceCoatingPart>& t) {
    t.field("itempanel", &DeviceCoatingPart::itempanel).field("scrollRect", &DeviceCoatingPart::scrollRect);
}

}  // namespace game
