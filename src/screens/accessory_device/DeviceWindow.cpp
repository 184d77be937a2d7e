/*
 * Runs the tank-body screen, whose one filled tab is "turret". open(), update() and the tab
 * methods all lead to _RefreshPart(), which resets the panes and hands the requested item to the
 * body list. PartKey remembers the current tab for the clean-up on leaving, and ItemNo the item
 * asked for. GoBack() closes the window, runs the resets it shares with DeviceWindowOther, and
 * then sets the player's tried body back to the worn one.
 */
#include "screens/accessory_device/DeviceWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/accessory_device/DeviceBodyPart.h"
#include "screens/accessory_device/DeviceParams.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Sends an event without a payload. Calls that carry one place it before the same closing false.
void broadcast(GameEvents e) {
    Messenger::Broadcast(gameEventKey(e), false);
}

void setActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// A missing or empty "Type" selects the body tab.
std::string DeviceWindow::tabOf(const WindowParams* params) {
    const std::string type = device_params::text(params, "Type");
    return type.empty() ? "turret" : type;
}

// Cancel goes through GoBack(), so the resets and the return to the worn body happen on this way
// out too.
bool DeviceWindow::onCancelTriggerFunc() {
    GoBack();
    return true;
}

void DeviceWindow::open(const WindowParams* params) {
    isitem = device_params::flag(params, "IsItem");
    // Without the param the earlier value stays, which differs from a param that is present and
    // false.
    if (params && params->count("showTurState")) showTurState = device_params::flag(params, "showTurState");
    Window::open(params);
    // ItemNo is replaced only by an item request; otherwise an earlier number is kept and
    // InitTab() passes it on.
    if (isitem) ItemNo = device_params::text(params, "ItemNo");
    broadcast(GameEvents::EVT_EQP_TRY_OVER);
    InitTab(tabOf(params));
    engine::PlayerPrefs::SetInt("equipdiscountactive", 1);
}

void DeviceWindow::update(const WindowParams* params) {
    Window::update(params);
    isitem = device_params::flag(params, "IsItem");
    if (isitem) ItemNo = device_params::text(params, "ItemNo");
    InitTab(tabOf(params));
}

// The caller's tween flag is ignored: this window closes with the zoom tween in every case.
void DeviceWindow::close(bool) {
    WindowTween = TweenType::ZOOM;
    Window::close(true);
}

// Refreshes with the body being tried on rather than ItemNo, so coming back to this window keeps
// the player's latest choice. ChangeShowEqual() ends here as well.
void DeviceWindow::ChangeShowHigh() {
    playAnimation(AnimatNameIn);
    const Player* player = Player::current();
    _RefreshPart("turret", player ? player->curtryequipno().value_or("") : "");
}

// Keys other than "turret" are recorded but draw nothing. Clearing isitem marks the item request
// as used.
void DeviceWindow::InitTab(const std::string& key) {
    if (key == "turret") _RefreshPart(key, ItemNo.value_or(""));
    PartKey = key;
    isitem = false;
}

// Unlike InitTab(), a tab change by hand requests no particular item.
void DeviceWindow::ChangeTab(std::string key) {
    if (key == "turret") _RefreshPart(key, "");
    PartKey = key;
    isitem = false;
}

void DeviceWindow::_RefreshPart(const std::string& key, const std::string& requested) {
    auto* body = deviceequippart.get();
    // The body pane is switched off and on again even if it was showing, and it is active by the
    // time RefreshUI() fills it.
    setActive(body ? body->gameObject() : nullptr, false);
    for (const auto& part : deviceparts) setActive(part.get(), false);
    setActive(body ? body->gameObject() : nullptr, true);
    if (body) body->RefreshUI(requested, true);
    if (key != "turret") return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT), false, false);
    broadcast(GameEvents::EVT_DEVICE_EQUIPPART_SELECT_RESET);
    broadcast(GameEvents::EVT_DEVICE_EQUIP_SELECT_RESET);
    // The dependent panes come back last, after the body list is filled and the selection resets
    // are sent.
    for (const auto& part : deviceparts) setActive(part.get(), true);
}

void DeviceWindow::resetPanesAfterClose(const std::string& partKey) {
    broadcast(GameEvents::EVT_DEVICE_EQUIPPART_SELECT_RESET);
    broadcast(GameEvents::EVT_DEVICE_EQUIP_SELECT_RESET);
    broadcast(GameEvents::EVT_DEVICE_EQUIP_ACCESSORY_STATE_RESET);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_STATE), false, false);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE), false,
                         false);
    // The tank focus message belongs to the "lvup" tab, which DeviceWindowOther can pass in; other
    // tabs skip it.
    if (partKey == "lvup")
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE), std::string(), 0.0f,
                             false);
    if (auto* services = ModuleServices::current()) {
        services->accHandle.AccClearOwnSortType();
        services->accHandle.AccessoryClearSaleAccessSlip();
        services->accHandle.AccessoryClearOwnAccessSlip();
    }
}

void DeviceWindow::GoBack() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT), false, false);
    HelperUtils::hlpPlyCloseBtnSound();
    broadcast(GameEvents::EVT_EQP_TRY_OVER);
    broadcast(GameEvents::EVT_EQUIP_CLOSE);
    UIManager::UIMCloseWindow(kName, true, false);
    resetPanesAfterClose(PartKey);
    if (Player* player = Player::current()) {
        const auto worn = EquipCaster::eqcGetCurTankEquips(true);
        std::optional<std::string> turret;
        // Entry 1 of the worn list is the body. A missing list, a list with fewer than two entries
        // or an empty entry 1 leaves the tried body unset.
        if (worn && worn->size() > 1 && (*worn)[1]) turret = (*worn)[1]->equipno();
        player->setCurtryequipno(turret);
    }
}

// Static, so that both device windows open it with the same tween; the caller passes its own
// isTur.
void DeviceWindow::showSuperWeaponWindow(bool isTur) {
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    request.isTur = isTur;
    UIManager::UIMShowWindow("SuperWeaponWindow", nullptr, request);
}

void DeviceWindow::OpenSuperWeaponWindow() {
    showSuperWeaponWindow(isTur);
}

// The refit window is a script window, so the tried body travels in a text table under "equipno";
// without a player the text is empty.
void DeviceWindow::OpenOtherWindow() {
    HelperUtils::hlpPlyButtonSound();
    const Player* player = Player::current();
    Util::CallMethodP("LuaUIManager.Open", "RefitEquipWindow",
                      Util::NewTextTable({{"equipno", player ? player->curtryequipno().value_or("") : ""}}),
                      {}, {}, 1);
}

void DeviceWindow::ClickPlaySound() {
    HelperUtils::playUISound("ui_table", std::nullopt);
}

void DeviceWindow::playBtnSound() {
    HelperUtils::hlpPlyButtonSound();
}

// ChangeTab and GoBack are bound by these names, while InitTab and _RefreshPart stay internal to
// the code.
void DeviceWindow::describe(engine::TypeBuilder<DeviceWindow>& t) {
    t.inherit<Window>()
        .field("deviceequippart", &DeviceWindow::deviceequippart)
        .field("deviceparts", &DeviceWindow::deviceparts)
        .method("ChangeTab", &DeviceWindow::ChangeTab)
        .method("GoBack", &DeviceWindow::GoBack)
        .method("OpenSuperWeaponWindow", &DeviceWindow::OpenSuperWeaponWindow)
        .method("OpenOtherWindow", &DeviceWindow::OpenOtherWindow)
        .method("ClickPlaySound", &DeviceWindow::ClickPlaySound)
        .method("playBtnSound", &DeviceWindow::playBtnSound);
}

}  // namespace game
