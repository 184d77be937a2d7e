/*
 * Runs a window of four tabs that share one panel, one scroll rect and one bottom note. open and
 * update pass their parameters to switchTo, which picks a tab key and hands it to ChangeTip; that
 * paints the headers, sets the note, refills the panel and records the key in curTipname. While
 * the window is open, the events in kChanges lead to RechargeLimitUpdate, which reads curTipname
 * to decide what to rebuild.
 */
#include "screens/shop/RechargeWindow.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/Localization.h"
#include "data/ShopItemData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/garage/GarageIcons.h"
#include "screens/shop/ShopLists.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// subscribe walks this one list both to add and to remove, so an event put here is also dropped
// again at close.
constexpr GameEvents kChanges[] = {GameEvents::EVT_ACTIVE_UPDATE_LIMIT,
                                   GameEvents::EVT_ACTIVE_UPDATE_START,
                                   GameEvents::EVT_ACTIVE_UPDATE,
                                   GameEvents::EVT_ACTIVE_UPDATE_DISCOUNTOVER,
                                   GameEvents::EVT_ACTIVE_UPDATE_DISCOUNPACKTOVER,
                                   GameEvents::EVT_ITM_UPDATE};

}  // namespace

void RechargeWindow::subscribe(bool add) {
    changed_ = decltype(changed_)::bind(this, &RechargeWindow::RechargeLimitUpdate);
    for (GameEvents e : kChanges) listenGameEvent(add, e, changed_);
}

void RechargeWindow::open(const WindowParams* params) {
    subscribe(true);
    Window::open(params);
    // ChangeTip does nothing while state is CLOSE, so the tab is picked only after the base class
    // has opened the window.
    switchTo(params);
    engine::PlayerPrefs::SetInt("shopdiscountactive", 1);
}

void RechargeWindow::update(const WindowParams* params) {
    switchTo(params);
    Window::update(params);
}

// "tip" names a tab; the currency buttons pass "tabKey" for the same: "dd" for crystals, "dollar" for
// coins. A key that names no tab of this window scrolls the list to its start and leaves it as it was.
void RechargeWindow::switchTo(const WindowParams* params) {
    auto tab = shoplists::paramText(params, "tip");
    // "tip" wins when both names are given; with neither, the showing tab stays.
    if (!tab) tab = shoplists::paramText(params, "tabKey");
    if (!tab) return;
    if (*tab != kCrystalTab && *tab != kCoinTab && *tab != "LIMIT" && *tab != "CONSUME")
        logOnce("recharge window: no shop tab '" + *tab + "'");
    ChangeTip(*tab);
}

void RechargeWindow::close(bool playTween) {
    // Listening ends before the base class closes, so a late event cannot refill a window on its
    // way out.
    subscribe(false);
    WindowTween = TweenType::ZOOM;
    Window::close(playTween);
}

// A null key both deactivates the label and empties it, so the note of the tab before does not
// linger.
void RechargeWindow::showNote(const char* key) {
    if (auto* t = refreshBottomText.get()) {
        t->gameObject()->SetActive(key != nullptr);
        t->setText(key ? Localization::Get(key) : "");
    }
}

void RechargeWindow::ChangeTip(const std::string& tab) {
    // A repeated press on the showing tab is ignored, which keeps the player's scroll position. It
    // also means that a refresh of the same tab cannot go through here; RechargeLimitUpdate calls
    // the builders itself.
    if (state == WindowState::CLOSE || tab == curTipname) return;
    // The tabs share the scroll rect, so without this a new tab would open at the position the
    // last one was left at.
    if (auto* sc = CurScrollRect.get()) sc->setVerticalNormalizedPosition(1.0f);
    // The position in this list is the index given to paintHeaders below: 0 crystals, 1 coins, 2
    // limited offers, 3 consumables. Reordering it means changing those indices too.
    const std::vector<shoplists::Header> headers{{TopTipIcon1, TopTipText1},
                                                 {TopTipIcon2, TopTipText2},
                                                 {TopTipIcon3, TopTipText3},
                                                 {TopTipIcon4, TopTipText4}};
    if (tab == kCrystalTab) {
        shoplists::paintHeaders(headers, 0, TopTipFg, TopTipBg);
        showNote("ui_recharge_dd_des");
        buildCrystals();
    } else if (tab == kCoinTab) {
        shoplists::paintHeaders(headers, 1, TopTipFg, TopTipBg);
        showNote("ui_recharge_dollar_des");
        buildCoins();
    } else if (tab == "LIMIT") {
        shoplists::paintHeaders(headers, 2, TopTipFg, TopTipBg);
        showNote("ui_shop_limittime_des");
        buildLimited();
    } else if (tab == "CONSUME") {
        shoplists::paintHeaders(headers, 3, TopTipFg, TopTipBg);
        showNote(nullptr);
        buildGoods();
    }
    curTipname = tab;
}

// Only the limited and the consumable tab are rebuilt; with curTipname "dd" or "dollar" an event
// changes nothing. The scroll position is not reset here, unlike in ChangeTip.
void RechargeWindow::RechargeLimitUpdate() {
    if (curTipname == "LIMIT") {
        showNote("ui_shop_limittime_des");
        buildLimited();
    } else if (curTipname == "CONSUME") {
        showNote(nullptr);
        buildGoods();
    }
}

// The row type differs by tab, hence the template. It can be defined in this source file because
// its callers, the four builders below, are here as well.
template <class Row>
void RechargeWindow::fill(const std::vector<Row>& rows, const char* rowTemplate) {
    if (!ItemPanelObj) return;
    // An empty list has to clear the panel, or the rows of the previous tab would stay under the
    // new header.
    if (rows.empty())
        ItemPanelObj->itmClean();
    else
        fillPanel(ItemPanelObj.get(), rows, rowTemplate);
}

void RechargeWindow::buildCrystals() {
    fill(shoplists::crystalPacks(), kPackTemplate);
}

void RechargeWindow::buildCoins() {
    fill(shoplists::coinExchanges(), kExchangeTemplate);
}

void RechargeWindow::buildLimited() {
    // The bought counts are fetched anew for each build, so a rebuild after a change event shows
    // the current ones.
    fill(shoplists::limitedOffers(ActiveLuaWrapper::actGetLimitItemDic(), false), kRowTemplate);
}

void RechargeWindow::buildGoods() {
    fill(shoplists::consumeGoods(true), kRowTemplate);
}

void RechargeWindow::ReturnBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void RechargeWindow::PlyButtonSound() {
    HelperGeneral::hlpPlyButtonSound();
}

void RechargeWindow::ClickTipSound() {
    HelperGeneral::playUISound("ui_table", std::nullopt);
}

// Members are registered under string names, so renaming one in C++ does not rename its entry
// here.
void RechargeWindow::describe(engine::TypeBuilder<RechargeWindow>& t) {
    t.inherit<Window>()
        .field("ItemPanelObj", &RechargeWindow::ItemPanelObj)
        .field("CurScrollRect", &RechargeWindow::CurScrollRect)
        .field("TopTipIcon1", &RechargeWindow::TopTipIcon1)
        .field("TopTipIcon2", &RechargeWindow::TopTipIcon2)
        .field("TopTipIcon3", &RechargeWindow::TopTipIcon3)
        .field("TopTipIcon4", &RechargeWindow::TopTipIcon4)
        .field("TopTipBg", &RechargeWindow::TopTipBg)
        .field("TopTipFg", &RechargeWindow::TopTipFg)
        .field("TopTipText1", &RechargeWindow::TopTipText1)
        .field("TopTipText2", &RechargeWindow::TopTipText2)
        .field("TopTipText3", &RechargeWindow::TopTipText3)
        .field("TopTipText4", &RechargeWindow::TopTipText4)
        .field("refreshBottomText", &RechargeWindow::refreshBottomText)
        .method("ChangeTip", &RechargeWindow::ChangeTip)
        .method("RechargeLimitUpdate", &RechargeWindow::RechargeLimitUpdate)
        .method("ReturnBtn", &RechargeWindow::ReturnBtn)
        .method("PlyButtonSound", &RechargeWindow::PlyButtonSound)
        .method("ClickTipSound", &RechargeWindow::ClickTipSound);
}

}  // namespace game
