/*
 * Runs the window that raises one accessory's level: it shows current and next values with the
 * price, checks what the player holds and sends the request. The window passes the accessory id to
 * its list pane and to the level-up part, whose UIRefresh loads the shared cur fields before the
 * drawing methods read them. When the level-up event arrives, a coroutine fills a bar while
 * islvupmsg holds back update events, then redraws everything. The price kept in curmoneydata at
 * drawing time is the one checked at the tap.
 */
#include "screens/accessory_device/AccessoryLevelupMaxWindow.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessoryBase.h"
#include "data/DataAccessoryExtra.h"
#include "data/DataAccessorySuite.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/item.h"
#include "screens/accessory_device/AccessoryContentPart.h"
#include "screens/accessory_device/AccessoryInfoPart.h"
#include "screens/accessory_device/AccessorySaleMaxWindow.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "screens/shop/MoneyItem.h"
#include "services/ModuleServices.h"
#include "services/inventory/Accessory_Caster.h"
#include "services/inventory/EconomicCaster.h"
#include "services/inventory/ItemCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/WindowParams.h"

namespace game {
namespace {

using namespace accessory_ui;

void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& o : objects) setActive(o, on);
}

void fillLines(const engine::Ref<ItemPanel>& panel, const std::vector<AccessoryDes_CountItemInfo>& lines) {
    if (auto* p = panel.get())
        p->itpRefreshItem(std::make_shared<PanelData>(lines.begin(), lines.end()),
                          AccessoryLevelUpPart::kLineCell, {});
}

// Tells the player what is short and offers the recharge window opened at the given tab. The
// callback keeps the tab pointer, not a copy of the text, so callers must pass strings that
// outlive the window, such as literals.
void shortOf(const char* text, const char* tab) {
    HelperUtils::playUISound("ui_button_click", std::nullopt);
    std::function<void()> recharge = [tab] {
        Util::CallMethodP("LuaUIManager.Open", "RechargeWindow", Util::NewTextTable({{"tabKey", tab}}), {},
                          {}, 1);
    };
    UIManager::UIMShowInformWindow(WindowParams{{"informtext", Localization::Get(text)},
                                                {"btntext", Localization::Get("ui_limit_makesure")},
                                                {"Method", recharge},
                                                {"isUseAnimat", true},
                                                {"IsCloseBtn", true},
                                                {"closeStr", Localization::Get("ui_limit_canel")}});
}

}  // namespace

// Update events go through UpdateAccessory rather than straight to UIRefresh, so that they respect
// islvupmsg.
AccessoryLevelUpPart::AccessoryLevelUpPart()
    : update_([this] { UpdateAccessory(); }), over_([this] { accessorylvupover(); }) {}

AccessoryLevelUpPart::~AccessoryLevelUpPart() = default;

void AccessoryLevelUpPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_UPDATE), update_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_LVUP_OVER), over_);
}

void AccessoryLevelUpPart::Awake() {
    listen(true);
}

// The coroutine holds a plain pointer to this part, so it has to be stopped before the part is
// gone.
void AccessoryLevelUpPart::OnDestroy() {
    listen(false);
    StopCoroutine(lvuprun_);
}

// While the bar is running only the id is stored; the coroutine draws it when it ends.
void AccessoryLevelUpPart::InItUIData(std::string accessoryid) {
    curaccessoryid = std::move(accessoryid);
    UpdateAccessory();
}

// Skips drawing while the bar runs, otherwise the new level would appear before the bar is full.
void AccessoryLevelUpPart::UpdateAccessory() {
    if (!curaccessoryid.empty() && !islvupmsg) UIRefresh(curaccessoryid);
}

// Draws even while islvupmsg is set, so event handlers should call UpdateAccessory instead. The
// cur fields must be loaded before the four calls at the end. When the accessory is not found,
// curaccessoryno keeps its last value and the steps that need curaccessory return early.
void AccessoryLevelUpPart::UIRefresh(std::string accessoryid) {
    curaccessoryid = std::move(accessoryid);
    auto* service = caster();
    curaccessory = service ? service->AccGetAccessory(curaccessoryid) : nullptr;
    if (curaccessory) curaccessoryno = curaccessory->accessoryinfo->accessoryno().value_or("");
    curbaseinfo = DataAccessor::instance().accBaseData()->accessoryGet(curaccessoryno);
    UpdateAccessoryItemInfo();
    RefreshExpPart();
    RefreshExtrPart();
    RefreshLvUpButtonPart();
}

// Looks the accessory up by id itself and does not use curaccessory, so it depends only on
// curaccessoryid.
void AccessoryLevelUpPart::UpdateAccessoryItemInfo() {
    auto* service = caster();
    const auto accessory = service ? service->AccGetAccessory(curaccessoryid) : nullptr;
    if (!accessory) return;
    drawBadge({UIstars, UIicon, UISuiticon, UIlv}, *accessory);
    if (const auto base = DataAccessor::instance().accBaseData()->accessoryGet(
            accessory->accessoryinfo->accessoryno().value_or("")))
        setText(UIName, Localization::Get(base->name));
}

void AccessoryLevelUpPart::RefreshExpPart() {
    if (!curaccessory || !curbaseinfo) return;
    const int lv = curaccessory->accessoryinfo->lv();
    const int star = curbaseinfo->star;
    // Without a readable cap the accessory stays where it is.
    const int cap =
        configOr([&] { return DataAccessor::instance().configGetData()->GetAccessoryMaxLvByStar(star); }, lv);
    // With a cap of 10, level 9 gives next 10 and shows the level-up objects; level 10 gives next
    // 10 as well, so they are hidden.
    const int next = std::min(lv + 1, cap);
    // Hidden first, so they return only when there is a next level and accessoryIsUpAttr agrees
    // for it.
    showAll(nextlvdesparts, false);
    setText(curlv_slider, std::to_string(lv));
    if (lv < next) {
        if (DataAccessor::instance().accBaseData()->accessoryIsUpAttr(curaccessoryno, next))
            showAll(nextlvdesparts, true);
        showAll(lvupshowObjs, true);
    } else {
        showAll(lvupshowObjs, false);
    }
    setText(nextlv_slider, std::to_string(next));
    // At the cap next equals lv, or is lower if lv is beyond it.
    RefreshMainPart(next);
}

// Pairs each main attribute's value at its own level with the value at newlv. With values 5, 8,
// 12, level 1 and newlv 2 give 8 and 12; level 2 and newlv 3 give 12 twice, as the index stops at
// the last value.
void AccessoryLevelUpPart::RefreshMainPart(int newlv) {
    if (!curaccessory) return;
    std::vector<AccessoryDes_CountItemInfo> lines;
    const auto& table = *DataAccessor::instance().accExtraData();
    // Needs a non-empty list, which the loop below makes sure of before calling it.
    auto valueAt = [](const std::vector<std::string>& values, int lv) {
        const int at = std::clamp(lv, 0, static_cast<int>(values.size()) - 1);
        return HelperUtils::hlpObjectToFloat(std::string_view(values[static_cast<std::size_t>(at)]));
    };
    for (const auto& attr : curaccessory->accessoryinfo->mainattrs()) {
        const auto row = attr ? table.accessoryGet(attr->id().value_or("")) : nullptr;
        if (!row || row->property.empty()) continue;
        lines.push_back({row->property_key, row->value_type, valueAt(row->property, attr->lv()),
                         valueAt(row->property, newlv), kWhite});
    }
    fillLines(MainItemPanel, lines);
}

// Extra attributes show only their present values, with no next-level column to work out.
void AccessoryLevelUpPart::RefreshExtrPart() {
    if (curaccessory)
        fillLines(AttrItemPanel, AccessoryDetailPart::attributeLines(*curaccessory, true, kWhite));
}

// When the cost cannot be read, configOr supplies an empty list of rows.
std::vector<MoneyItemData> AccessoryLevelUpPart::priceOf(int star, int lv) {
    std::vector<MoneyItemData> price;
    addAmounts(
        price,
        configOr([&] { return DataAccessor::instance().configGetData()->GetAccessoryLvUpCostMap(star, lv); },
                 std::vector<std::vector<std::string>>{}));
    return price;
}

// The panel and curmoneydata are emptied before the early return, so LvUpMethod cannot check
// against the price of an earlier accessory.
void AccessoryLevelUpPart::RefreshLvUpButtonPart() {
    if (auto* panel = moneyitems.get()) panel->itmClean();
    curmoneydata.clear();
    if (!curaccessory || !curbaseinfo) return;
    curmoneydata = priceOf(curbaseinfo->star, curaccessory->accessoryinfo->lv());
    if (auto* panel = moneyitems.get())
        panel->itpRefreshItem(std::make_shared<PanelData>(curmoneydata.begin(), curmoneydata.end()),
                              "Prefab/UI/Panel/MoneyItem", {});
}

// Goes through the price in order and stops at the first shortage, so the player sees one message
// at a time. Holding exactly the needed amount is enough: a price of 50 fails with 49 and passes
// with 50.
void AccessoryLevelUpPart::LvUpMethod() {
    ModuleServices* services = ModuleServices::current();
    if (!services) return;
    for (const auto& entry : curmoneydata) {
        if (entry.type == "crystal" && entry.count > services->eccHandle.eccGetValue("crystal"))
            return shortOf("ui_dd_less", "dd");
        if (entry.type == "dollar" && entry.count > services->eccHandle.eccGetValue("dollar"))
            return shortOf("ui_coin_less", "dollar");
        // Entries with a row in the item table are compared with the held total, and an item the
        // player has no record of counts as short.
        if (const auto row = DataAccessor::instance().itmGetData()->datGetItem(entry.type)) {
            const auto held = services->itmHandle.itmGetItem(entry.type);
            if (!held || held->total() < entry.count) {
                UIManager::UIMShowInformWindow(WindowParams{
                    {"informtext", fmt::format(fmt::runtime(Localization::Get("ui_equip_getlimit_item")),
                                               Localization::Get(row->itemNameKey))},
                    {"btntext", Localization::Get("ui_limit_makesure")},
                    {"isUseAnimat", true},
                    {"IsCloseBtn", false}});
                return;
            }
        }
    }
    // Nothing is redrawn here; that is left to the events bound in listen.
    if (!curaccessoryid.empty()) services->accHandle.accAccessoryLvUpRequest(curaccessoryid, {});
}

// Sets the flag and locks the button before the coroutine starts, so neither an update event nor a
// second tap gets in while the bar fills. A bar still running is stopped first, so two coroutines
// never move it together.
void AccessoryLevelUpPart::accessorylvupover() {
    if (curaccessoryid.empty()) return;
    islvupmsg = true;
    if (auto* button = lvupbutton.get()) button->setInteractable(false);
    StopCoroutine(lvuprun_);
    // The part is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, while captures would die with the lambda at the end of this statement.
    lvuprun_ = StartCoroutine([](AccessoryLevelUpPart* self) -> engine::Routine {
        auto* bar = self->slidericon.get();
        float fill = 0;
        if (bar) bar->setFillAmount(fill);
        setActive(self->slider, true);
        while (fill < 1) {
            co_await engine::WaitForFixedUpdate{};
            // Each fixed update adds one share: 4 ticks would give 0.25, 0.5, 0.75 and 1. Rounding
            // can carry the sum slightly past 1, so the drawn amount is capped.
            fill += 1.0f / kBarTicks;
            // The image is fetched again after each wait, since it may have gone in the meantime.
            if (auto* b = self->slidericon.get()) b->setFillAmount(std::min(fill, 1.0f));
        }
        setActive(self->slider, false);
        self->islvupmsg = false;
        // Catches up on updates skipped during the bar and loads the price for the present level
        // before the button works again.
        if (!self->curaccessoryid.empty()) self->UIRefresh(self->curaccessoryid);
        if (auto* button = self->lvupbutton.get()) button->setInteractable(true);
    }(this));
}

void AccessoryLevelUpPart::describe(engine::TypeBuilder<AccessoryLevelUpPart>& t) {
    t.field("UIstars", &AccessoryLevelUpPart::UIstars)
        .field("UIicon", &AccessoryLevelUpPart::UIicon)
        .field("UISuiticon", &AccessoryLevelUpPart::UISuiticon)
        .field("UIlv", &AccessoryLevelUpPart::UIlv)
        .field("UIName", &AccessoryLevelUpPart::UIName)
        .field("nextlvdesparts", &AccessoryLevelUpPart::nextlvdesparts)
        .field("curlv_slider", &AccessoryLevelUpPart::curlv_slider)
        .field("nextlv_slider", &AccessoryLevelUpPart::nextlv_slider)
        .field("MainItemPanel", &AccessoryLevelUpPart::MainItemPanel)
        .field("AttrItemPanel", &AccessoryLevelUpPart::AttrItemPanel)
        .field("moneyitems", &AccessoryLevelUpPart::moneyitems)
        .field("slider", &AccessoryLevelUpPart::slider)
        .field("slidericon", &AccessoryLevelUpPart::slidericon)
        .field("lvupbutton", &AccessoryLevelUpPart::lvupbutton)
        .field("lvupshowObjs", &AccessoryLevelUpPart::lvupshowObjs)
        .method("LvUpMethod", &AccessoryLevelUpPart::LvUpMethod);
}

// A missing parameter gives an empty id, for which UpdateAccessory draws nothing. The id is set on
// each pane before its refresh, because the refresh reads it.
void AccessoryLevelupMaxWindow::open(const WindowParams* params) {
    Window::open(params);
    curlvupid = paramOr<std::string>(params, "accessoryid", "");
    if (auto* pane = accessorys.get()) {
        pane->outaccidmap = {curlvupid};
        pane->UIRefresh();  // the pane drew before it knew which accessory is being raised
    }
    if (auto* pane = LvupPart.get()) {
        pane->curaccessoryid = curlvupid;
        pane->UpdateAccessory();
    }
}

void AccessoryLevelupMaxWindow::CloseBtn() {
    HelperUtils::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(kName, true, false);
    if (auto* service = caster()) service->AccCleanBaseSelectState();
}

void AccessoryLevelupMaxWindow::describe(engine::TypeBuilder<AccessoryLevelupMaxWindow>& t) {
    t.inherit<Window>()
        .field("accessorys", &AccessoryLevelupMaxWindow::accessorys)
        .field("LvupPart", &AccessoryLevelupMaxWindow::LvupPart)
        .method("CloseBtn", &AccessoryLevelupMaxWindow::CloseBtn);
}

}  // namespace game
