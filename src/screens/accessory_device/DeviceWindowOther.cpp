/*
 * Runs the three-tab device screen ("lvup", "coating", "accessory") together with a super-weapon
 * slot that counts down. Opening picks a tab from the params or from the player's last one, and
 * InitTab() or ChangeTab() then marks it and lets _RefreshPart() swap the panes. PartKey holds the
 * tab being left until the swap is done, which decides whether the tank focus is released. Apart
 * from the tabs, SuperWeapon() computes secondstmp and CountDown() calls it again each minute
 * while time remains. The coroutine has to be stopped on close, and leaving shares its resets with
 * DeviceWindow.
 */
#include "screens/accessory_device/DeviceWindowOther.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/accessory_device/DeviceBodyPart.h"
#include "screens/accessory_device/DeviceCoatingPart.h"
#include "screens/accessory_device/DeviceParams.h"
#include "screens/accessory_device/DeviceWindow.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using garage_ui::setActive;

void broadcast(GameEvents e) {
    Messenger::Broadcast(gameEventKey(e), false);
}

// Here the first bool is the payload the listeners get; the closing false is the same as in
// broadcast().
void broadcastFlag(GameEvents e, bool on) {
    Messenger::Broadcast(gameEventKey(e), on, false);
}

// Sends the message that DeviceWindow::resetPanesAfterClose() also sends when "lvup" was the last
// tab.
void leaveFocus() {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE), std::string(), 0.0f, false);
}

void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on) {
    for (const auto& go : objects) setActive(go, on);
}

// Switches the whole object of a pane component, and skips a pane that is not bound.
template <class C>
void showPane(const engine::Ref<C>& pane, bool on) {
    if (auto* p = pane.get()) p->gameObject()->SetActive(on);
}

// Switches the image component alone; its object and children stay active.
void enable(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (auto* i = image.get()) i->setEnabled(on);
}

std::string triedBody() {
    const Player* player = Player::current();
    return player ? player->curtryequipno().value_or("") : "";
}

}  // namespace

// Every type but coating lands on "lvup", so an item request reaches the accessory tab only
// through an explicit "Type".
std::string DeviceWindowOther::ChangeEquipTypeToPartKey(const std::string& itemType) {
    return itemType == "itm_type_coating" ? "coating" : "lvup";
}

bool DeviceWindowOther::onCancelTriggerFunc() {
    GoBack();
    return true;
}

// Also sets ItemNo, and reads isitem, so isitem must be up to date before the call. An item
// request uses its "Type" or, if that is empty, the item's own type. Otherwise the tried body
// becomes ItemNo and the player's last tab is reopened, or "lvup" without a player.
std::string DeviceWindowOther::chooseTab(const WindowParams* params) {
    if (isitem) {
        ItemNo = device_params::text(params, "ItemNo");
        const std::string type = device_params::text(params, "Type");
        return type.empty() ? ChangeEquipTypeToPartKey(HelperUtils::hlpGetItemType(*ItemNo)) : type;
    }
    ItemNo = triedBody();
    const Player* player = Player::current();
    return player ? player->Lastparkkey : "lvup";
}

void DeviceWindowOther::open(const WindowParams* params) {
    isitem = device_params::flag(params, "IsItem");
    if (params && params->count("showTurState")) showTurState = device_params::flag(params, "showTurState");
    Window::open(params);
    const std::string tab = chooseTab(params);
    // Must come before the coroutine starts: SuperWeapon() works out secondstmp for a timed
    // weapon, and CountDown() ends at once if it finds less than 1.
    SuperWeapon();
    // Opening again without a close would otherwise leave two countdowns running.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountDown());
    InitTab(tab);
    engine::PlayerPrefs::SetInt("equipdiscountactive", 1);
}

// The countdown is left alone here; one started by open() keeps running.
void DeviceWindowOther::update(const WindowParams* params) {
    Window::update(params);
    isitem = device_params::flag(params, "IsItem");
    InitTab(chooseTab(params));
}

// Stops the countdown before the base class closes, so it no longer touches the slot's widgets.
// The tween flag is ignored in favour of zoom.
void DeviceWindowOther::close(bool) {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    WindowTween = TweenType::ZOOM;
    Window::close(true);
}

// Turns the "lvup" messages back on, the counterpart of ChangeOpenOtherHigh(), which withdraws
// them when another window covers this one.
void DeviceWindowOther::ChangeShowHigh() {
    playAnimation(AnimatNameIn);
    if (PartKey != "lvup") return;
    broadcastFlag(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT, true);
    broadcast(GameEvents::EVT_DEVICE_EQUIPLVUP_REDOPOINT);
}

void DeviceWindowOther::ChangeShowEqual() {
    playAnimation(AnimatNameIn);
    // The weapon slot is redrawn too, which ChangeShowHigh() does not do.
    SuperWeapon();
    if (PartKey != "lvup") return;
    broadcastFlag(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT, true);
    broadcast(GameEvents::EVT_DEVICE_EQUIPLVUP_REDOPOINT);
}

void DeviceWindowOther::ChangeOpenOtherHigh(engine::GameObject*) {
    playAnimation(AnimatNameHid);
    if (PartKey != "lvup") return;
    broadcastFlag(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT, false);
    leaveFocus();
}

// The chosen tab gets the foreground sprite with black text, the others the background sprite with
// white text. An unknown key would unmark all three, so callers check the key first.
void DeviceWindowOther::markTab(const std::string& key) {
    const std::pair<const char*, std::pair<engine::Ref<engine::ui::Image>*, engine::Ref<engine::ui::Text>*>>
        tabs[] = {{"lvup", {&TopTipIcon2, &TopTipText2}},
                  {"coating", {&TopTipIcon3, &TopTipText3}},
                  {"accessory", {&TopTipIcon4, &TopTipText4}}};
    // The table points at the window's own refs, so unbound widgets are skipped one by one.
    for (const auto& [name, widgets] : tabs) {
        const bool active = key == name;
        if (auto* image = widgets.first->get()) image->setSprite(active ? TopTipFg : TopTipBg);
        if (auto* text = widgets.second->get())
            text->setColor(active ? glm::vec4{0, 0, 0, 1} : glm::vec4{1, 1, 1, 1});
    }
}

// Refreshes even if the key equals the current tab, as a new request may name another item.
// Storing Lastparkkey is what lets chooseTab() return to this tab at the next opening.
void DeviceWindowOther::InitTab(const std::string& key) {
    if (Player* player = Player::current()) player->Lastparkkey = key;
    if (key == "lvup" || key == "coating" || key == "accessory") {
        markTab(key);
        _RefreshPart(key, ItemNo.value_or(""));
    }
    // Set after the refresh, because _RefreshPart() compares PartKey with the tab being left.
    PartKey = key;
    isitem = false;
}

void DeviceWindowOther::ChangeTab(std::string key) {
    // A second click on the current tab keeps its list and selection.
    if (key == PartKey) return;
    if (Player* player = Player::current()) player->Lastparkkey = key;
    if (key == "lvup" || key == "coating" || key == "accessory") {
        markTab(key);
        // After a plain opening ItemNo holds a tank body, which is no coating, so the coating list
        // is opened without a request.
        _RefreshPart(key, key == "coating" ? std::string() : ItemNo.value_or(""));
    }
    PartKey = key;
    isitem = false;
}

// Hides all panes first, then shows those of the chosen tab, so no pane of the previous tab can
// remain. The events sent along the way switch off what the other tabs had turned on.
void DeviceWindowOther::_RefreshPart(const std::string& key, const std::string& requested) {
    showPane(devicecoatingpart, false);
    showPane(deviceequippart, false);
    setActive(devicelvuppart, false);
    showAll(deviceparts, false);
    showAll(lvupparts, false);
    showAll(accessoryparts, false);
    auto* body = deviceequippart.get();
    if (key == "coating") {
        broadcastFlag(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT, false);
        broadcast(GameEvents::EVT_DEVICE_EQUIPPART_SELECT_RESET);
        broadcast(GameEvents::EVT_DEVICE_EQUIP_SELECT_RESET);
        broadcastFlag(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_STATE, false);
        broadcastFlag(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE, false);
        // PartKey is still the old tab here: going from "lvup" to "coating" releases the tank
        // focus, going from "accessory" to "coating" does not.
        if (PartKey == "lvup") leaveFocus();
        showPane(devicecoatingpart, true);
        if (auto* coating = devicecoatingpart.get()) coating->RefreshUI(requested);
        showAll(deviceparts, true);
    } else if (key == "accessory") {
        broadcastFlag(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT, false);
        broadcast(GameEvents::EVT_DEVICE_EQUIPPART_SELECT_RESET);
        broadcast(GameEvents::EVT_DEVICE_EQUIP_SELECT_RESET);
        if (PartKey == "lvup") leaveFocus();
        // The body list is refreshed although its pane stays hidden on this tab. The second
        // argument is false here and true on the "lvup" tab, where the list is visible.
        if (body) body->RefreshUI(requested, false);
        showAll(accessoryparts, true);
    } else if (key == "lvup") {
        // Coming to "lvup" closes both accessory windows' states; the "accessory" branch leaves
        // them alone.
        broadcastFlag(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYWINDOW_STATE, false);
        broadcastFlag(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE, false);
        showPane(deviceequippart, true);
        if (body) body->RefreshUI(requested, true);
        broadcastFlag(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT, true);
        showAll(lvupparts, true);
    }
}

// Shows the bare slot background and hides the time display. The notice appears only while
// isTuring is false.
void DeviceWindowOther::emptySlot() {
    enable(superWeaponIconImg, false);
    enable(superWeaponbg, true);
    enable(superWeaponNotice, !TurManger::instance().isTuring);
    setActive(usefulObj, false);
}

// The switch is at exactly one day: 86400 seconds use the day and hour form, 86399 the hour and
// minute form.
std::string DeviceWindowOther::superWeaponLeft(int seconds) {
    return seconds >= 86400 ? HelperUtils::hlpGetCountDownTimeStringDH(seconds, false)
                            : HelperUtils::hlpGetCountDownTimeStringHM(seconds, false);
}

// Follows the fight item from its shop number to the equipment number, then looks up the owned
// piece and its data row. It can be called at any time, since each call sets the slot from the
// current state.
void DeviceWindowOther::SuperWeapon() {
    auto* services = ModuleServices::current();
    const std::string shopno = services ? services->itmHandle.itmTokenWeaponFightItem() : std::string();
    if (shopno.empty()) {
        emptySlot();
        return;
    }
    const auto& data = DataAccessor::instance();
    const std::string equipno = data.shopGetData()->datGetItemno(shopno);
    const auto owned = services->eqcHandle.eqcGetEquip(equipno);
    const auto row = data.eqpGetData()->eqpGetEquip(equipno);
    loadIcon(superWeaponIconImg, "icon_item", row ? row->ckicon : "");
    enable(superWeaponbg, false);
    enable(superWeaponNotice, false);
    setActive(usefulObj, true);
    if (!owned) return;
    // A left time of -1 means the weapon never expires, so no countdown is worked out.
    if (owned->lefttime() == -1) {
        garage_ui::setText(usefulTimeTx, Localization::Get("ui_item_right_forever"));
        return;
    }
    const Player* player = Player::current();
    // lefttime() is an end time in server seconds, while the server clock is in milliseconds. An
    // end time of 1000000 with the clock at 996400000 leaves 1000000 - 996400 = 3600 seconds.
    secondstmp = owned->lefttime() - static_cast<int>(player ? player->plyGetCurSeverTime() / 1000 : 0);
    if (secondstmp > 0) {
        garage_ui::setText(usefulTimeTx, superWeaponLeft(secondstmp));
        return;
    }
    // At zero or below the weapon has run out, and the slot goes back to its empty look.
    emptySlot();
    garage_ui::setText(usefulTimeTx, Localization::Get("ui_item_right_due"));
}

// Recomputes from the server clock each minute instead of subtracting 60, so late wake-ups do not
// add up. With 90 seconds left, the first pass finds 30 and goes on; the second finds -30, empties
// the slot and ends the loop.
engine::Routine DeviceWindowOther::CountDown() {
    while (secondstmp >= 1) {
        co_await engine::WaitForSeconds{60.0};
        SuperWeapon();
    }
    // Clears the handle of the finished routine, so open() and close() do not try to stop it.
    countdown_ = {};
}

// Unlike DeviceWindow::GoBack(), this neither ends the try-on nor restores the tried body, so the
// body stays chosen for other windows. PartKey tells the shared resets whether to release the tank
// focus.
void DeviceWindowOther::GoBack() {
    broadcastFlag(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT, false);
    HelperUtils::hlpPlyCloseBtnSound();
    broadcast(GameEvents::EVT_EQUIP_CLOSE);
    UIManager::UIMCloseWindow(kName, true, false);
    DeviceWindow::resetPanesAfterClose(PartKey);
}

void DeviceWindowOther::OpenSuperWeaponWindow() {
    DeviceWindow::showSuperWeaponWindow(isTur);
}

void DeviceWindowOther::ClickPlaySound() {
    HelperUtils::playUISound("ui_table", std::nullopt);
}

void DeviceWindowOther::playBtnSound() {
    HelperUtils::hlpPlyButtonSound();
}

// Panes, tab widgets and the weapon slot are bound by these names. The running state, such as
// PartKey, ItemNo and secondstmp, is not listed, since the code sets it itself.
void DeviceWindowOther::describe(engine::TypeBuilder<DeviceWindowOther>& t) {
    t.inherit<Window>()
        .field("deviceequippart", &DeviceWindowOther::deviceequippart)
        .field("devicecoatingpart", &DeviceWindowOther::devicecoatingpart)
        .field("devicelvuppart", &DeviceWindowOther::devicelvuppart)
        .field("deviceAccessory", &DeviceWindowOther::deviceAccessory)
        .field("deviceparts", &DeviceWindowOther::deviceparts)
        .field("lvupparts", &DeviceWindowOther::lvupparts)
        .field("accessoryparts", &DeviceWindowOther::accessoryparts)
        .field("TopTipIcon2", &DeviceWindowOther::TopTipIcon2)
        .field("TopTipIcon3", &DeviceWindowOther::TopTipIcon3)
        .field("TopTipIcon4", &DeviceWindowOther::TopTipIcon4)
        .field("TopTipText2", &DeviceWindowOther::TopTipText2)
        .field("TopTipText3", &DeviceWindowOther::TopTipText3)
        .field("TopTipText4", &DeviceWindowOther::TopTipText4)
        .field("TopTipFg", &DeviceWindowOther::TopTipFg)
        .field("TopTipBg", &DeviceWindowOther::TopTipBg)
        .field("superWeaponIconImg", &DeviceWindowOther::superWeaponIconImg)
        .field("superWeaponbg", &DeviceWindowOther::superWeaponbg)
        .field("superWeaponNotice", &DeviceWindowOther::superWeaponNotice)
        .field("usefulObj", &DeviceWindowOther::usefulObj)
        .field("usefulTimeTx", &DeviceWindowOther::usefulTimeTx)
        .method("ChangeTab", &DeviceWindowOther::ChangeTab)
        .method("GoBack", &DeviceWindowOther::GoBack)
        .method("OpenSuperWeaponWindow", &DeviceWindowOther::OpenSuperWeaponWindow)
        .method("ClickPlaySound", &DeviceWindowOther::ClickPlaySound)
        .method("playBtnSound", &DeviceWindowOther::playBtnSound);
}

}  // namespace game
