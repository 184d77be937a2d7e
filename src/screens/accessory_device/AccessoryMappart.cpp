/*
 * Draws the accessory bag: the suite and slot-type tabs, the sort button, the pooled cells and a
 * smaller suite list. Filters, sort orders and accessories are held by the service behind
 * caster(); ChangeTap, SetPlace and SelectSort change them there and leave the redraw to the
 * update events that arrive through Messenger. Panes subscribe in Awake and unsubscribe in
 * OnDestroy, pooled cells in objEnable and objDisable. A cell is given just an id and looks the
 * accessory up itself. Tapping it broadcasts that id, which also reaches the enabled cells and
 * moves the selection mark.
 */
#include "screens/accessory_device/AccessoryMappart.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessorySuite.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/accessory.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "services/inventory/Accessory_Caster.h"
#include "ui/ItemPanel.h"
#include "ui/TipHelper.h"

namespace game {
namespace {

using namespace accessory_ui;

// Sets both tab heads in one call, so the callers can pass 1 for the chosen tab and 0 for the
// other; an unbound reference is skipped.
void looks(const engine::Ref<TipHelper>& a, int lookA, const engine::Ref<TipHelper>& b, int lookB) {
    if (auto* t = a.get()) t->settip(lookA);
    if (auto* t = b.get()) t->settip(lookB);
}

// Builds a new list on each call. The result can be empty but not null, so callers test empty()
// alone.
std::shared_ptr<PanelData> allSuites() {
    auto rows = std::make_shared<PanelData>();
    for (auto& row : DataAccessor::instance().accSuiteData()->accessoryGetAll()) rows->push_back(row);
    return rows;
}

}  // namespace

// The callbacks are members because listen hands the same objects to SetListener for adding and
// for removing. They capture this, so they have to be removed before the component goes away.
AccessoryMappart::AccessoryMappart()
    : refresh_([this] { UIRefresh(); }),
      close_([this] { _deviceWindowClose(); }),
      state_([this](bool on) { SetState(on); }) {}

void AccessoryMappart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYMAP_STATE), state_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
}

void AccessoryMappart::Awake() {
    unselect_color = kUnselected;
    // Subscribed before the first tab is chosen: ChangeTap changes the filter without drawing a
    // list, so refresh_ must already be in place for an update event raised by that change.
    listen(true);
    ChangeTap("suite");
}

void AccessoryMappart::OnDestroy() {
    listen(false);
}

void AccessoryMappart::ChangeTap(std::string tapkey) {
    // Both panes are hidden first, so a key other than "suite" or "item" leaves them hidden and
    // the filter as it was.
    setActive(GroupPartObj, false);
    setActive(PlacePartObj, false);
    auto* service = caster();
    if (tapkey == "suite") {
        looks(tip1, 1, tip2, 0);
        setActive(GroupPartObj, true);
        if (service) service->AccessorySetOwnAccessSlip(std::nullopt, std::nullopt, std::nullopt);
    } else if (tapkey == "item") {
        looks(tip1, 0, tip2, 1);
        setActive(PlacePartObj, true);
        // The slot tab starts on the first slot type; with no types at all the filter stays open
        // instead of indexing an empty list.
        const auto types = slotTypes();
        if (service)
            service->AccessorySetOwnAccessSlip(
                std::nullopt, types.empty() ? std::nullopt : std::optional(types[0]), std::nullopt);
    }
}

// Replaces the slot type alone: the filter is read back first so that its group and tank-type
// limits survive the call.
void AccessoryMappart::SetPlace(std::string placetype) {
    HelperUtils::playUISound("ui_table", std::nullopt);
    if (auto* service = caster()) {
        const auto filter = service->AccessoryGetOwnAccessSlip();
        service->AccessorySetOwnAccessSlip(filter.limitgroup, std::move(placetype), filter.limittanktype);
    }
}

// Hiding needs no redraw; showing does, to pick up the service's current state.
void AccessoryMappart::SetState(bool ison) {
    setActive(AccessoryMap, ison);
    if (ison) UIRefresh();
}

void AccessoryMappart::UIRefresh() {
    auto* service = caster();
    // EVT_EQUIP_CLOSE clears iscanrefresh and nothing in this class sets it again, so later events
    // draw nothing on this instance.
    if (!iscanrefresh || !service) return;
    // Cleaned up front because the refill at the end is skipped for an empty list; without this
    // the cells of the previous slot type would stay.
    if (auto* panel = Placeitems.get()) panel->itmClean();
    if (auto rows = allSuites(); !rows->empty())
        if (auto* panel = Groupitems.get()) panel->itpRefreshItem(rows, kSuiteCell, {});
    const auto types = slotTypes();
    const std::string type = service->AccessoryGetOwnAccessSlip().limittype.value_or("");
    // Lights and icons pair with slot types by index. With types {a, b, c} and the filter on b,
    // index 1 is lit; a fourth light, index 3, fails the bounds test and stays off.
    auto lit = [&](std::size_t i) { return i < types.size() && types[i] == type; };
    for (std::size_t i = 0; i < PlaceItemLightObjs.size(); ++i) setActive(PlaceItemLightObjs[i], lit(i));
    for (std::size_t i = 0; i < PlaceItemIcons.size(); ++i)
        if (auto* icon = PlaceItemIcons[i].get()) icon->setColor(lit(i) ? kWhite : unselect_color);
    // The ids go in as std::string, the exact type AccessoryItem::itemRefresh casts to.
    auto ids = std::make_shared<PanelData>();
    for (const auto& c : service->AccGetOwnSlipAccessorys())
        ids->push_back(c->accessoryinfo->id().value_or(""));
    if (auto* panel = Placeitems.get(); panel && !ids->empty()) panel->itpRefreshItem(ids, kCell, {});
}

void AccessoryMappart::SaleWindow() {
    HelperUtils::hlpPlyButtonSound();
    showAccessoryWindow("AccessorySaleMaxWindow", "");
    hideDetailPanes();
}

// The strings are the names under which members are registered, separate from the C++ identifiers.
// unselect_color and iscanrefresh are not registered; code sets them.
void AccessoryMappart::describe(engine::TypeBuilder<AccessoryMappart>& t) {
    t.field("AccessoryMap", &AccessoryMappart::AccessoryMap)
        .field("GroupPartObj", &AccessoryMappart::GroupPartObj)
        .field("Groupitems", &AccessoryMappart::Groupitems)
        .field("PlacePartObj", &AccessoryMappart::PlacePartObj)
        .field("Placeitems", &AccessoryMappart::Placeitems)
        .field("PlaceItemLightObjs", &AccessoryMappart::PlaceItemLightObjs)
        .field("PlaceItemIcons", &AccessoryMappart::PlaceItemIcons)
        .field("tip1", &AccessoryMappart::tip1)
        .field("tip2", &AccessoryMappart::tip2)
        .method("ChangeTap", &AccessoryMappart::ChangeTap)
        .method("SetPlace", &AccessoryMappart::SetPlace)
        .method("SaleWindow", &AccessoryMappart::SaleWindow);
}

AccessorySortMethodPart::AccessorySortMethodPart()
    : refresh_([this] { UIRefresh(); }), close_([this] { _deviceWindowClose(); }) {}

// Listens to both lists whatever bagtype is, so a change in the other list also runs UIRefresh and
// folds the drop-down.
void AccessorySortMethodPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_SALESLIP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
}

void AccessorySortMethodPart::Awake() {
    listen(true);
    UIRefresh();
}

void AccessorySortMethodPart::OnDestroy() {
    listen(false);
}

// Anything but "lv" reads as the star order: "lv" gives "ui_sort_lv", while "star" or no value
// gives "ui_sort_star".
std::string AccessorySortMethodPart::sortTypeToText(const std::optional<std::string>& sorttype) {
    return sorttype && *sorttype == "lv" ? "ui_sort_lv" : "ui_sort_star";
}

void AccessorySortMethodPart::UIRefresh() {
    auto* service = caster();
    if (!iscanrefresh || !service) return;
    const bool sale = bagtype == static_cast<int>(AccessroyBagTye::sale);
    setText(ButtonText, Localization::Get(sortTypeToText(sale ? service->AccGetSaleSortType()
                                                              : service->AccGetOwnSortType())));
    // Each refresh folds the drop-down. The flag is reset with the objects, otherwise the next
    // ShowMoreSort would toggle from the wrong state.
    iswindowout = false;
    setActive(Moresortobj, false);
    setActive(maskobj, false);
}

void AccessorySortMethodPart::ShowMoreSort() {
    HelperUtils::hlpPlyButtonSound();
    iswindowout = !iswindowout;
    setActive(Moresortobj, iswindowout);
    setActive(maskobj, iswindowout);
}

// Does not touch the label or the drop-down; both follow in UIRefresh when the list's update event
// comes. Any bagtype other than sale sorts the own list.
void AccessorySortMethodPart::SelectSort(std::string sortkey) {
    HelperUtils::hlpPlyButtonSound();
    auto* service = caster();
    if (!service) return;
    if (bagtype == static_cast<int>(AccessroyBagTye::sale))
        service->AccSetSaleSortType(std::move(sortkey));
    else
        service->AccSetOwnSortType(std::move(sortkey));
}

void AccessorySortMethodPart::describe(engine::TypeBuilder<AccessorySortMethodPart>& t) {
    t.field("bagtype", &AccessorySortMethodPart::bagtype)
        .field("ButtonText", &AccessorySortMethodPart::ButtonText)
        .field("Moresortobj", &AccessorySortMethodPart::Moresortobj)
        .field("maskobj", &AccessorySortMethodPart::maskobj)
        .method("ShowMoreSort", &AccessorySortMethodPart::ShowMoreSort)
        .method("SelectSort", &AccessorySortMethodPart::SelectSort);
}

AccessoryItem::AccessoryItem()
    : refresh_([this] { _refresh(); }), select_([this](std::string id) { selectitem(std::move(id)); }) {}

void AccessoryItem::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_SELECT), select_);
}

void AccessoryItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    // A pooled cell may still carry the mark from its previous use.
    setActive(selectsign, false);
}

// Mirrors objEnable, so a cell lying in the pool does not react to updates or selections.
void AccessoryItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    listen(false);
}

void AccessoryItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast yields null for another type instead of throwing; the cell then
    // forgets its id, which makes _refresh and ShowInfor do nothing.
    const auto* id = std::any_cast<std::string>(&value);
    if (!id) {
        curaccid.clear();
        return;
    }
    curaccid = *id;
    _refresh();
}

// Also runs on EVT_ACCESSORY_UPDATE. If the service no longer finds the id, the last badge is left
// as drawn.
void AccessoryItem::_refresh() {
    auto* service = caster();
    const auto accessory = service && !curaccid.empty() ? service->AccGetAccessory(curaccid) : nullptr;
    if (accessory) drawBadge({UIstars, UIicon, UISuiticon, UIlv}, *accessory);
}

// Runs in each enabled cell for the same broadcast, so the cell with the chosen id gains the mark
// and the others lose theirs.
void AccessoryItem::selectitem(std::string selectid) {
    setActive(selectsign, selectid == curaccid);
}

void AccessoryItem::ShowInfor() {
    if (curaccid.empty()) return;
    // The window state is broadcast before the id. The second event also returns to this cell,
    // whose selectitem draws the mark.
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_STATE), true, false);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_SELECT), curaccid, false);
}

void AccessoryItem::describe(engine::TypeBuilder<AccessoryItem>& t) {
    t.field("UIstars", &AccessoryItem::UIstars)
        .field("UIicon", &AccessoryItem::UIicon)
        .field("UISuiticon", &AccessoryItem::UISuiticon)
        .field("UIlv", &AccessoryItem::UIlv)
        .field("selectsign", &AccessoryItem::selectsign)
        .method("ShowInfor", &AccessoryItem::ShowInfor);
}

AccessoryListPart::AccessoryListPart() : refresh_([this] { UIRefresh(); }) {}

void AccessoryListPart::Awake() {
    Messenger::AddListener(eventKey(GameEvents::EVT_ACCESSORY_UPDATE), refresh_);
    tipchange("group");
}

void AccessoryListPart::OnDestroy() {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_ACCESSORY_UPDATE), refresh_);
}

void AccessoryListPart::tipchange(std::string tipkey) {
    // Stored before the UIRefresh at the end, which reads curtip to decide whether to fill the
    // list.
    curtip = std::move(tipkey);
    setActive(grouppartObj, false);
    setActive(AllpartObj, false);
    if (curtip == "group") {
        looks(tipgroup, 1, tipallcount, 0);
        setActive(grouppartObj, true);
    } else if (curtip == "item") {
        looks(tipgroup, 0, tipallcount, 1);
        setActive(AllpartObj, true);
    }
    UIRefresh();
}

// Fills the panel only while "group" is current. Updates that arrive on the other tab are not
// lost, since tipchange calls this again on the way back.
void AccessoryListPart::UIRefresh() {
    if (curtip != "group") return;
    if (auto rows = allSuites(); !rows->empty())
        if (auto* panel = ContentsPanel.get()) panel->itpRefreshItem(rows, AccessoryMappart::kSuiteCell, {});
}

void AccessoryListPart::describe(engine::TypeBuilder<AccessoryListPart>& t) {
    t.field("ContentsPanel", &AccessoryListPart::ContentsPanel)
        .field("tipgroup", &AccessoryListPart::tipgroup)
        .field("tipallcount", &AccessoryListPart::tipallcount)
        .field("grouppartObj", &AccessoryListPart::grouppartObj)
        .field("AllpartObj", &AccessoryListPart::AllpartObj)
        .method("tipchange", &AccessoryListPart::tipchange);
}

}  // namespace game
