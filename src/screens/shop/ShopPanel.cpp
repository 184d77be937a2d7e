/*
 * Shows one of two row lists in a single item panel and keeps it current while the window is open.
 * Opening subscribes to the activity events and passes the wanted tab to uirefreash(), which
 * records it in `lasttype`, paints the headers and runs the tab's builder. An activity event goes
 * to rebuild(), which reads `lasttype` and runs the same builder again. Both builders get their
 * rows from shoplists and end in fill(), the one place that writes rows to the panel.
 */
#include "screens/shop/ShopPanel.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "data/ShopItemData.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "lua/Util.h"
#include "screens/shop/ShopLists.h"
#include "services/ModuleServices.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// The events after which the showing list is built again; subscribe() adds and removes exactly
// this set, so a new event needs an entry here only.
constexpr GameEvents kChanges[] = {GameEvents::EVT_ACTIVE_UPDATE, GameEvents::EVT_ACTIVE_UPDATE_DISCOUNTOVER,
                                   GameEvents::EVT_ACTIVE_UPDATE_START};

}  // namespace

// Binds the callback to the same object and method for adding and for removing, so that both calls
// name the same listener.
void ShopPanel::subscribe(bool add) {
    changed_ = decltype(changed_)::bind(this, &ShopPanel::rebuild);
    for (GameEvents e : kChanges) listenGameEvent(add, e, changed_);
}

void ShopPanel::open(const WindowParams* params) {
    Window::open(params);
    subscribe(true);
    // Without a usable "shoptype" parameter the panel keeps its current `shoptype`, which starts
    // as "LIMIT".
    if (const auto tab = shoplists::paramText(params, "shoptype")) shoptype = *tab;
    uirefreash(shoptype);
}

void ShopPanel::close(bool playTween) {
    // Unsubscribing comes first, so no activity event can start a rebuild while the base window
    // closes.
    subscribe(false);
    Window::close(playTween);
}

// Switches to a tab. A name other than the two handled ones is still recorded and empties the
// panel, but paints no header and builds nothing, and rebuild() then ignores it too.
void ShopPanel::uirefreash(const std::string& tab) {
    // Asking for the tab already recorded does nothing; fresh data for the same tab comes through
    // rebuild(), which has no such check.
    if (lasttype == tab) return;
    lasttype = tab;
    if (auto* panel = itemPanel.get()) panel->itmClean();
    // The positions matter: "LIMIT" selects index 0 and "CONSUME" index 2, while index 1, the
    // header that leads to recharging, is always drawn plain.
    const std::vector<shoplists::Header> headers{
        {TopTipIcon1, TopTipText1}, {TopTipIcon2, TopTipText2}, {TopTipIcon3, TopTipText3}};
    if (tab == "LIMIT") {
        shoplists::paintHeaders(headers, 0, TopTipFg, TopTipBg);
        buildLimited();
    } else if (tab == "CONSUME") {
        shoplists::paintHeaders(headers, 2, TopTipFg, TopTipBg);
        buildGoods();
    }
}

void ShopPanel::rebuild() {
    if (lasttype == "LIMIT")
        buildLimited();
    else if (lasttype == "CONSUME")
        buildGoods();
}

// Each fill, also one caused by an event, puts the scroll position back to 1.0. An empty list
// clears the panel explicitly, so that rows of the previous fill don't remain.
void ShopPanel::fill(const std::vector<ShopItemData>& rows) {
    if (auto* sc = childSc.get()) sc->setVerticalNormalizedPosition(1.0f);
    if (!itemPanel) return;
    if (rows.empty())
        itemPanel->itmClean();
    else
        fillPanel(itemPanel.get(), rows, kRowTemplate);
}

void ShopPanel::buildLimited() {
    if (auto* t = refreshBottomText.get()) t->setText(Localization::Get("ui_shop_limittime_des"));
    actLimit = ActiveLuaWrapper::actGetLimitItemDic();
    // Bought-up offers are kept here, so an offer stays listed after its last purchase.
    fill(shoplists::limitedOffers(actLimit, true));
}

void ShopPanel::buildGoods() {
    if (auto* t = refreshBottomText.get()) t->setText("");
    // False keeps the goods whose activity isn't on sale at the moment; the list isn't cut down to
    // what can be bought now.
    fill(shoplists::consumeGoods(false));
}

void ShopPanel::returnButton() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void ShopPanel::refreshLimitItem() {
    const auto config = DataAccessor::instance().configGetData();
    // Without the configuration table the notice quotes a cost of 0; this number goes into the
    // text only and isn't sent with the request.
    const std::int32_t cost = config ? config->dtcGetRefreshCost() : 0;
    // The confirm callback runs after this method has returned, so it holds a Ref to the panel,
    // tested before the request is sent, and not a bare `this`.
    engine::Ref<ShopPanel> self(this);
    WindowParams params{
        {"informtext", formatComposite(Localization::Get("ui_refresh_notice"), {std::to_string(cost)})},
        {"btntext", Localization::Get("ui_makesure")},
        {"isUseAnimat", true},
        {"IsCloseBtn", true},
        {"Method", std::function<void()>([self] {
             auto* services = ModuleServices::current();
             // One refresh until the answer rebuilds the list, or the hold runs out after a refusal.
             if (!self || !services) return;
             services->itmHandle.sevBuyLimitRefreshRequest();
         })}};
    UIManager::UIMShowInformWindow(params);
}

void ShopPanel::OpenRecharge() {
    ClickTipSound();
    // Opens the window through the Lua UI manager by name, with "dd" as the tab to start on.
    Util::CallMethodP("LuaUIManager.Open", "RechargeWindow", Util::NewTextTable({{"tabKey", "dd"}}), {}, {},
                      1);
}

void ShopPanel::PlyButtonSound() {
    HelperGeneral::hlpPlyButtonSound();
}

void ShopPanel::ClickTipSound() {
    HelperGeneral::playUISound("ui_table", std::nullopt);
}

void ShopPanel::describe(engine::TypeBuilder<ShopPanel>& t) {
    t.inherit<Window>()
        .field("itemPanel", &ShopPanel::itemPanel)
        .field("shoptype", &ShopPanel::shoptype)
        .field("refreshBottomText", &ShopPanel::refreshBottomText)
        .field("childSc", &ShopPanel::childSc)
        .field("TopTipIcon1", &ShopPanel::TopTipIcon1)
        .field("TopTipIcon2", &ShopPanel::TopTipIcon2)
        .field("TopTipIcon3", &ShopPanel::TopTipIcon3)
        .field("TopTipBg", &ShopPanel::TopTipBg)
        .field("TopTipFg", &ShopPanel::TopTipFg)
        .field("TopTipText1", &ShopPanel::TopTipText1)
        .field("TopTipText2", &ShopPanel::TopTipText2)
        .field("TopTipText3", &ShopPanel::TopTipText3)
        .method("uirefreash", &ShopPanel::uirefreash)
        .method("returnButton", &ShopPanel::returnButton)
        .method("refreshLimitItem", &ShopPanel::refreshLimitItem)
        .method("OpenRecharge", &ShopPanel::OpenRecharge)
        .method("PlyButtonSound", &ShopPanel::PlyButtonSound)
        .method("ClickTipSound", &ShopPanel::ClickTipSound);
}

}  // namespace game
