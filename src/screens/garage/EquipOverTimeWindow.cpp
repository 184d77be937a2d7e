/*
 * Gathers the worn coatings and super weapons that are close to expiry or past it, lists them in a
 * panel, and closes itself when none remain. open collects the watched shop numbers, and UIRefresh
 * turns them into rows through dueRows, both at opening and after each equipment update. Sending a
 * request puts up a waiting overlay through LoadResponse; an update or a refusal clears it through
 * hasResponse, and otherwise waitResponse switches it to the no-response notice.
 */
#include "screens/garage/EquipOverTimeWindow.h"
#include "screens/garage/GarageUi.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataLimitItem.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/EquipBuyGuard.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "services/social/ActiveLuaWrapper.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

}  // namespace

// A refusal also has to release EquipBuyGuard, or the refused piece could not be bought again
// while the guard held it. The plain refresh clears the overlay too, because UIRefresh begins with
// hasResponse.
EquipOverTimeWindow::EquipOverTimeWindow()
    : rebuy_([this] { LoadResponse(); }), refresh_([this] { UIRefresh(); }), refused_([this] {
          EquipBuyGuard::end();
          hasResponse();
      }) {}

// Adding and removing share one list, so open and close stay in step; an event added here is
// unhooked as well.
void EquipOverTimeWindow::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_REBUY_SEND), rebuy_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), refresh_);
    Messenger::SetListener(on, EquipCaster::kRefusedEvent, refused_);
}

void EquipOverTimeWindow::open(const WindowParams* params) {
    Window::open(params);
    // Listening starts before UIRefresh, which may close the window straight away; close would
    // then unhook first, and hooking up afterwards would leave the callbacks registered.
    listen(true);
    const auto shop = DataAccessor::instance().shopGetData();
    // Coatings go in before super weapons, and dueRows keeps this order for the cells.
    equipshopnos = shop->datGetShopNosByTabType("COATING");
    for (const auto& no : shop->datGetShopNosByTabType("SUPERWEAPON")) equipshopnos.push_back(no);
    UIRefresh();
}

void EquipOverTimeWindow::update(const WindowParams* params) {
    Window::update(params);
    UIRefresh();
}

void EquipOverTimeWindow::close(bool playTween) {
    Window::close(playTween);
    listen(false);
}

// Returns an empty list without services or a player, which UIRefresh treats like having nothing
// due.
std::vector<std::pair<std::string, std::int64_t>> EquipOverTimeWindow::dueRows() const {
    std::vector<std::pair<std::string, std::int64_t>> rows;
    auto* services = ModuleServices::current();
    const Player* player = Player::current();
    if (!services || !player) return rows;
    const auto& data = DataAccessor::instance();
    const std::int64_t span = data.configGetData()->dtcGetEquipOverNoticeTime();
    const std::int64_t now = player->plyGetCurSeverTime();
    const auto limits = ActiveLuaWrapper::actGetLimitItemDic();
    for (const auto& shopno : equipshopnos) {
        const auto equip = services->eqcHandle.eqcGetEquip(data.shopGetData()->datGetItemno(shopno));
        // Skips pieces that are not owned or not worn, and those whose lefttime is 0 or negative
        // and so gives no expiry moment.
        if (!equip || equip->used() < 1 || equip->lefttime() < 1) continue;
        // Despite its name, lefttime is used as a point in time in seconds, compared with the
        // server clock in ms. It is widened before the multiplication because a present-day value
        // such as 1,700,000,000 becomes 1,700,000,000,000, too large for 32 bits.
        const std::int64_t expiry = std::int64_t{equip->lefttime()} * 1000;
        // With a span of 1000 ms, a piece with 999 ms left is listed and one with 1000 is not. An
        // expired piece has a negative difference, so it stays in the list.
        if (expiry - now >= span) continue;
        // A piece that has used up its purchase limit is left out: a limit of 3 with 3 bought
        // leaves 0, below 1. Shop numbers without an entry in the limit dictionary skip this test.
        if (const auto bought = limits.find(shopno); bought != limits.end())
            if (data.limititemGetData()->datGetItemNum(shopno) - bought->second < 1) continue;
        rows.emplace_back(shopno, expiry);
    }
    return rows;
}

void EquipOverTimeWindow::UIRefresh() {
    hasResponse();
    dataT = dueRows();
    // The close call is made only while UIManager reports the window as opened. The panel is not
    // refreshed on this path.
    if (dataT.empty()) {
        if (UIManager::UIMGetCurrentTopUI(true) && UIManager::UIMIsOpened(kName))
            UIManager::UIMCloseWindow(kName, true, false);
        return;
    }
    if (auto* panel = OverTimeItems.get())
        panel->itpRefreshItem(std::make_shared<PanelData>(dataT.begin(), dataT.end()), kCell, {}, -1, false,
                              false);
}

void EquipOverTimeWindow::MakeSureBtn() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    LoadResponse();
    auto* top = UIManager::UIMGetCurrentTopUI(true);
    auto* services = ModuleServices::current();
    // Requests go out only while this window is the top one and has rows.
    if (!top || top->name() != kName || dataT.empty() || !services) return;
    const auto& data = DataAccessor::instance();
    // Each row sends its own request, and a coating whose paint cannot be found is logged and
    // passed over, so it does not hold up the rest.
    for (const auto& [shopno, expiry] : dataT) {
        const std::string itemno = data.shopGetData()->datGetItemno(shopno);
        if (data.shopGetData()->datIsShopTypes(shopno, "SUPERWEAPON")) {
            if (const auto equip = services->eqcHandle.eqcGetEquip(itemno))
                services->eqcHandle.eqphWareEquipRequest(equip->id().value_or(""), true);
        } else if (data.shopGetData()->datIsShopTypes(shopno, "COATING")) {
            // The paint's row is the one of the item the shop entry sells.
            const auto row = data.eqpGetData()->eqpGetEquip(itemno);
            if (!row) {
                engine::Debug::LogError("paint id = " + itemno + " missing");
            } else if (row->tank_no.empty()) {
                engine::Debug::LogError("paint id = " + itemno + " have no tank_no params in data");
            } else if (const auto paint = services->eqcHandle.eqcGetDefaultPaintByTankId(row->tank_no)) {
                services->eqcHandle.eqphWareEquipRequest(paint->id().value_or(""), true);
            } else {
                engine::Debug::LogError("tank no = " + row->tank_no + " have no valid paints");
            }
        }
    }
}

// Each call restarts the full waiting time, so an earlier request's timer cannot bring up the
// no-response notice too soon.
void EquipOverTimeWindow::LoadResponse() {
    if (wait_) StopCoroutine(wait_);
    wait_ = {};
    if (gameObject()->activeInHierarchy()) wait_ = StartCoroutine(waitResponse());
    setActive(outlineobj, true);
    setActive(loadingobj, true);
}

engine::Routine EquipOverTimeWindow::waitResponse() {
    co_await engine::WaitForSeconds{DataAccessor::instance().configGetData()->dtcGetWaitResponseTime()};
    // Cleared because the coroutine is about to finish; hasResponse would otherwise stop a handle
    // that has run out. The outline stays on behind the notice.
    wait_ = {};
    setActive(outlineobj, true);
    setActive(loadingobj, false);
    setActive(noresponseobj, true);
}

// Stopping the timer matters as much as hiding the objects, since a running one would show the
// notice after the answer had come.
void EquipOverTimeWindow::hasResponse() {
    if (wait_) StopCoroutine(wait_);
    wait_ = {};
    setActive(outlineobj, false);
    setActive(loadingobj, false);
    setActive(noresponseobj, false);
}

void EquipOverTimeWindow::CloseBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(kName, true, false);
}

// The watched shop numbers and the rows are not registered, as open and UIRefresh rebuild them.
void EquipOverTimeWindow::describe(engine::TypeBuilder<EquipOverTimeWindow>& t) {
    t.inherit<Window>()
        .field("OverTimeItems", &EquipOverTimeWindow::OverTimeItems)
        .field("outlineobj", &EquipOverTimeWindow::outlineobj)
        .field("loadingobj", &EquipOverTimeWindow::loadingobj)
        .field("noresponseobj", &EquipOverTimeWindow::noresponseobj)
        .method("MakeSureBtn", &EquipOverTimeWindow::MakeSureBtn)
        .method("CloseBtn", &EquipOverTimeWindow::CloseBtn);
}

}  // namespace game
