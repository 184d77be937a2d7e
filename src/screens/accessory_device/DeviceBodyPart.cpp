/*
 * Fills the list of turrets the player owns and keeps one of them selected. Events and outside
 * calls meet in RefreshUI, which settles the requested number; _RefreshUI then has bodiesOf build
 * the entries and hands them to the panel. The remembered number and the remembered add-cell flag
 * let an event repeat the last fill without arguments. Listening lasts from Awake to OnDestroy.
 */
#include "screens/accessory_device/DeviceBodyPart.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "engine/ui/ScrollRect.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace garage_ui;
constexpr const char* kTurret = "itm_type_pd_turret";

}  // namespace

DeviceBodyPart::DeviceBodyPart()
    : refresh_([this] { ResPonseOnClickFilter(); }),
      select_([this](std::string no, std::string type) { RefreshSelect(no, type); }) {}

// One function both adds and removes, so the two sets of events stay equal; an event added here is
// also released in OnDestroy.
void DeviceBodyPart::listen(bool on) {
    for (auto e : {GameEvents::EVT_ACTIVE_UPDATE_RECHARGEREWAEDOVER, GameEvents::EVT_ACTIVE_UPDATE_START,
                   GameEvents::EVT_DEVICE_DEVICEBODY_REFRESH})
        Messenger::SetListener(on, eventKey(e), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_LEVELUP_EQUIP_ITEM_SELECT), select_);
}

void DeviceBodyPart::Awake() {
    listen(true);
}

void DeviceBodyPart::OnDestroy() {
    listen(false);
}

void DeviceBodyPart::RefreshUI(std::string requested, bool withAdd) {
    // The worn body is therefore chosen only while nothing has been remembered; after that an
    // empty request means the last selection.
    if (requested.empty() && !lastselectequipno.empty()) requested = lastselectequipno;
    _RefreshUI(requested, withAdd);
    lastisaddempty = withAdd;
}

void DeviceBodyPart::RefreshSelect(const std::string& equipno, const std::string&) {
    // Selecting the same body again ends here, which spares a rebuild that would also scroll the
    // list back.
    if (equipno == lastselectequipno) return;
    lastselectequipno = equipno;
    RefreshUI(equipno, lastisaddempty);
}

void DeviceBodyPart::ResPonseOnClickFilter() {
    RefreshUI("", lastisaddempty);
}

DeviceBodyPart::Fill DeviceBodyPart::bodiesOf(const std::string& requested, bool withAdd) {
    Fill fill;
    auto shop = DataAccessor::instance().shopGetData();
    auto* services = ModuleServices::current();
    if (!shop || !services) return fill;
    for (const auto& row : shop->datGetShopItemsByItemType(kTurret)) {
        if (HelperUtils::hlpGetItemType(row->itemNo) != kTurret) continue;
        const auto equip = services->eqcHandle.eqcGetEquip(row->itemNo);
        if (!equip || HelperUtils::hlpIsTempEquip(HelperUtils::hlpObjectToInt(row->itemNo))) continue;
        // A requested number that is no owned lasting body selects nothing: the last choice stays.
        const bool chosen = requested.empty() ? equip->used() > 0 : row->itemNo == requested;
        // The position counts kept entries, not shop rows: if the shop lists A, B and C and B is
        // not owned, a request for C selects 1.
        if (chosen) fill.selected = static_cast<int>(fill.entries.size());
        fill.entries.push_back({row, "device"});
    }
    // The add cell has no shop row and comes after the loop, so it can never be the selected
    // entry. _RefreshUI relies on this when it reads the row of the selection.
    if (withAdd) fill.entries.push_back({nullptr, "add"});
    return fill;
}

void DeviceBodyPart::_RefreshUI(const std::string& requested, bool withAdd) {
    Fill fill = bodiesOf(requested, withAdd);
    // Nothing to show leaves the panel's present cells in place. When the add cell is asked for,
    // this happens only if the shop data or the services are missing.
    if (fill.entries.empty()) return;
    if (fill.selected >= 0) lastselectequipno = fill.entries[fill.selected].shopinfodata->itemNo;
    auto* panel = itempanel.get();
    if (!panel) return;
    // The callback holds a copy of the reference instead of this part, and looks the scroll view
    // up when it runs.
    engine::Ref<engine::ui::ScrollRect> scroll = scrollRect;
    panel->itpRefreshItem(
        std::make_shared<PanelData>(fill.entries.begin(), fill.entries.end()), kCell,
        [scroll] {
            if (auto* s = scroll.get()) s->setVerticalNormalizedPosition(0);
        },
        fill.selected, false, false);
}

void DeviceBodyPart::describe(engine::TypeBuilder<DeviceBodyPart>& t) {
    t.field("itempanel", &DeviceBodyPart::itempanel).field("scrollRect", &DeviceBodyPart::scrollRect);
}

}  // namespace game
