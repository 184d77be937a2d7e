/*
 * Lists the free accessories by slot type, lets the player mark them and sends the marked ones for
 * recycling. The marks are kept by the service, not by the cells: a tap goes out through SetSign,
 * and the select event then updates both the cells and the reward pane. The reward pane derives
 * its total and the ids it sends from the same toSell, so the two follow one rule. Panes listen
 * from Awake to OnDestroy, pooled cells from objEnable to objDisable.
 */
#include "screens/accessory_device/AccessorySaleMaxWindow.h"

#include <algorithm>
#include <functional>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessoryBase.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/accessory.h"
#include "protocol/codec/commands.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "screens/shop/MoneyItem.h"
#include "services/inventory/Accessory_Caster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/WindowParams.h"

namespace game {
namespace {

using namespace accessory_ui;

// The mark that SetSign writes and toSell compares with; both must use the same value or marked
// accessories would not be collected.
constexpr const char* kSale = "sale";

}  // namespace

void AccessorySaleMaxWindow::CloseBtn() {
    HelperUtils::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(kName, true, false);
    // The marks live in the service and so outlast the window; closing therefore also tells the
    // service to clean its selection.
    if (auto* service = caster()) service->AccCleanBaseSelectState();
}

void AccessorySaleMaxWindow::describe(engine::TypeBuilder<AccessorySaleMaxWindow>& t) {
    t.inherit<Window>().method("CloseBtn", &AccessorySaleMaxWindow::CloseBtn);
}

AccessorySaleMappart::AccessorySaleMappart() : refresh_([this] { UIRefresh(); }) {}

void AccessorySaleMappart::Awake() {
    unselect_color = kUnselected;
    // Kept as a member because UIRefresh matches the tab lights against it by index; it is read
    // once, here.
    sortaccessorymap = slotTypes();
    // Starts on the first slot type, keeps the group limit already set and drops the tank-type
    // limit. The listener is added only afterwards, so this change does not trigger a refresh here
    // and the explicit UIRefresh makes the first drawing.
    if (auto* service = caster())
        service->AccessorySetSaleAccessSlip(
            service->AccessoryGetSaleAccessSlip().limitgroup,
            sortaccessorymap.empty() ? std::nullopt : std::optional(sortaccessorymap[0]), std::nullopt);
    Messenger::AddListener(eventKey(GameEvents::EVT_ACCESSORY_SALESLIP_UPDATE), refresh_);
    UIRefresh();
}

void AccessorySaleMappart::OnDestroy() {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_ACCESSORY_SALESLIP_UPDATE), refresh_);
}

void AccessorySaleMappart::UIRefresh() {
    auto* service = caster();
    if (!service) return;
    // An empty result skips the refill below, so the old cells have to be removed here.
    if (auto* panel = Placeitems.get()) panel->itmClean();
    const std::string type = service->AccessoryGetSaleAccessSlip().limittype.value_or("");
    // With slot types {a, b} and the filter on a, index 0 is lit; lights beyond the list stay off
    // because the bounds are tested first.
    auto lit = [&](std::size_t i) { return i < sortaccessorymap.size() && sortaccessorymap[i] == type; };
    for (std::size_t i = 0; i < PlaceItemLightObjs.size(); ++i) setActive(PlaceItemLightObjs[i], lit(i));
    for (std::size_t i = 0; i < PlaceItemImage.size(); ++i)
        if (auto* image = PlaceItemImage[i].get()) image->setColor(lit(i) ? kWhite : unselect_color);
    auto ids = std::make_shared<PanelData>();
    for (const auto& c : service->AccGetSaleSlipAccessorys()) {
        const std::string id = c->accessoryinfo->id().value_or("");
        // Ids in outaccidmap are kept out of the list: with ids 1, 2, 3 from the service and 2 in
        // outaccidmap, cells appear for 1 and 3. While it is empty nothing is held back.
        if (std::find(outaccidmap.begin(), outaccidmap.end(), id) == outaccidmap.end()) ids->push_back(id);
    }
    if (auto* panel = Placeitems.get(); panel && !ids->empty()) panel->itpRefreshItem(ids, kCell, {});
}

// Changes the slot type only and draws nothing itself; the list follows on
// EVT_ACCESSORY_SALESLIP_UPDATE.
void AccessorySaleMappart::SetPlace(std::string placetype) {
    HelperUtils::playUISound("ui_table", std::nullopt);
    if (auto* service = caster()) {
        const auto filter = service->AccessoryGetSaleAccessSlip();
        service->AccessorySetSaleAccessSlip(filter.limitgroup, std::move(placetype), filter.limittanktype);
    }
}

void AccessorySaleMappart::describe(engine::TypeBuilder<AccessorySaleMappart>& t) {
    t.field("Placeitems", &AccessorySaleMappart::Placeitems)
        .field("PlaceItemLightObjs", &AccessorySaleMappart::PlaceItemLightObjs)
        .field("PlaceItemImage", &AccessorySaleMappart::PlaceItemImage)
        .method("SetPlace", &AccessorySaleMappart::SetPlace);
}

AccessorySaleItem::AccessorySaleItem()
    : refresh_([this] { refresh(); }), select_([this] { SelectUpdate(); }) {}

// A change of marks needs only the select sign redrawn, while a change of the accessory itself
// needs a new lookup and the whole badge.
void AccessorySaleItem::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_SALE_SELECT_UPDATE), select_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_UPDATE), refresh_);
}

void AccessorySaleItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void AccessorySaleItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    listen(false);
}

void AccessorySaleItem::itemRefresh(const std::any& value) {
    const auto* id = std::any_cast<std::string>(&value);
    curaccid = id ? *id : std::string();
    if (id) refresh();
}

void AccessorySaleItem::refresh() {
    auto* service = caster();
    if (curaccid.empty() || !service) return;
    const auto found = service->AccGetAccessory(curaccid);
    if (!found) return;
    // Held so that SelectUpdate can read the mark without another lookup. That relies on the
    // service writing the mark to this same object.
    curdata = found;
    drawBadge({UIstars, UIicon, UISuiteicon, UIlv}, *curdata);
    // A reused cell must show the mark of its new accessory at once, not wait for the next select
    // event.
    SelectUpdate();
}

void AccessorySaleItem::SelectUpdate() {
    if (curdata) setActive(HasSelectObj, curdata->sign.has_value());
}

// Toggles the mark: an accessory without a sign is sent kSale, one with a sign the empty string.
// The cell does not redraw here but waits for the select event, so it shows what the service
// holds.
void AccessorySaleItem::SetSign() {
    auto* service = caster();
    if (!curdata || !service) return;
    const bool marked = curdata->sign.has_value();
    service->AccSetBaseSelectState(curdata->accessoryinfo->id().value_or(""), marked ? "" : kSale);
}

void AccessorySaleItem::describe(engine::TypeBuilder<AccessorySaleItem>& t) {
    t.field("UIstars", &AccessorySaleItem::UIstars)
        .field("UIicon", &AccessorySaleItem::UIicon)
        .field("UISuiteicon", &AccessorySaleItem::UISuiteicon)
        .field("UIlv", &AccessorySaleItem::UIlv)
        .field("HasSelectObj", &AccessorySaleItem::HasSelectObj)
        .method("SetSign", &AccessorySaleItem::SetSign);
}

AccessorySaleMoneyPart::AccessorySaleMoneyPart() : refresh_([this] { UIRefresh(); }) {}

// The total depends on the marks and on the accessories, so both events lead to the same full
// recount.
void AccessorySaleMoneyPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_SALESLIP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_SALE_SELECT_UPDATE), refresh_);
}

void AccessorySaleMoneyPart::Awake() {
    listen(true);
    UIRefresh();
}

void AccessorySaleMoneyPart::OnDestroy() {
    listen(false);
}

// Collected anew from the whole inventory on each call. An accessory marked "sale" with used() at
// 0 is taken; with used() at 1 it is left out despite its mark. An accessory with no sign compares
// unequal to kSale.
std::vector<std::shared_ptr<AccessoryClient>> AccessorySaleMoneyPart::toSell() {
    std::vector<std::shared_ptr<AccessoryClient>> sold;
    if (auto* service = caster())
        for (const auto& c : service->AccGetAllAcc())
            if (c->sign == kSale && c->accessoryinfo->used() < 1) sold.push_back(c);
    return sold;
}

// The reward depends on the star of the base row and the accessory's own level: two of star 4 at
// levels 1 and 6 are looked up as (4, 1) and (4, 6). One without a base row adds nothing, and the
// fallback for the lookup is an empty table.
std::vector<MoneyItemData> AccessorySaleMoneyPart::rewardOf(
    const std::vector<std::shared_ptr<AccessoryClient>>& sold) {
    std::vector<MoneyItemData> sum;
    const auto& config = *DataAccessor::instance().configGetData();
    const auto& bases = *DataAccessor::instance().accBaseData();
    for (const auto& c : sold) {
        const auto base = bases.accessoryGet(c->accessoryinfo->accessoryno().value_or(""));
        if (!base) continue;
        addAmounts(
            sum,
            configOr([&] { return config.GetAccessorySaleRewardMap(base->star, c->accessoryinfo->lv()); },
                     std::vector<std::vector<std::string>>{}));
    }
    return sum;
}

void AccessorySaleMoneyPart::UIRefresh() {
    const auto sum = rewardOf(toSell());
    auto* panel = moneyitempanel.get();
    if (panel) panel->itmClean();
    // MoneyObj and CanSale appear together and Empty in their place. The switch is the reward
    // total, not the number of marks, so marks that yield no reward still show Empty.
    setActive(MoneyObj, !sum.empty());
    setActive(Empty, sum.empty());
    setActive(CanSale, !sum.empty());
    if (panel && !sum.empty())
        panel->itpRefreshItem(std::make_shared<PanelData>(sum.begin(), sum.end()),
                              "Prefab/UI/Panel/MoneyItem", {});
}

// Collects the ids at the moment of the tap instead of reusing those of the last drawing. Nothing
// is sent without ids or while an earlier recycle request is pending, so a double tap does not
// send the same ids twice.
void AccessorySaleMoneyPart::SaleButton() {
    HelperUtils::hlpPlyButtonSound();
    std::vector<std::string> ids;
    for (const auto& c : toSell()) ids.push_back(c->accessoryinfo->id().value_or(""));
    if (ids.empty()) return;
    auto* service = caster();
    if (!service || service->accRequestPending(static_cast<int>(protocol::Commands::MSG_ACCESSORY_RECYCLE)))
        return;
    service->accRecycleAccessoryRequest(ids);
}

void AccessorySaleMoneyPart::describe(engine::TypeBuilder<AccessorySaleMoneyPart>& t) {
    t.field("MoneyObj", &AccessorySaleMoneyPart::MoneyObj)
        .field("Empty", &AccessorySaleMoneyPart::Empty)
        .field("CanSale", &AccessorySaleMoneyPart::CanSale)
        .field("moneyitempanel", &AccessorySaleMoneyPart::moneyitempanel)
        .method("SaleButton", &AccessorySaleMoneyPart::SaleButton);
}

}  // namespace game
