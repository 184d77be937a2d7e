/*
 * Draws one part row of a part list and keeps its mark in step with the player's equipment.
 * itemRefresh stores the row and ends in updateCurEquipPart, which swaps in the service's current
 * part object before RefreshNotice picks the mark. The event callbacks come back to these two
 * methods, so a redraw after an event takes the same path as the first fill. Choosing the cell
 * runs OnClickItem, which announces the part and then asks the tank view to turn to it. Events
 * reach the cell only between objEnable and objDisable.
 */
#include "screens/upgrade_driver/LevelPartItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataEquipPart.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "helpers/HelperUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/garage/TankPropertyMaths.h"
#include "screens/upgrade_driver/PartUpgradeBlock.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

using namespace garage_ui;

constexpr const char* kLevelUpWindow = "LevelUpWindow";

}  // namespace

// Each callback is a member, so listen(false) hands the messenger the same object that
// listen(true) registered. Events that can change the part itself go to updateCurEquipPart, while
// item and currency events change only what the player can afford and so redraw just the mark.
LevelPartItem::LevelPartItem()
    : update_([this] { updateCurEquipPart(); }),
      marks_([this] { RefreshNotice(); }),
      redo_([this] { refocus(); }),
      reset_([this] { hasselected = isselect = false; }),
      timeOver_([this](std::string) { updateCurEquipPart(); }),
      hid_([this](std::string name) {
          // The event carries the name of whichever window was hidden, so other windows are
          // filtered out here.
          if (name == kLevelUpWindow) setActive(WaitingLvUpAniamtObj, false);
      }),
      show_([this](std::string name) {
          if (name == kLevelUpWindow) setActive(WaitingLvUpAniamtObj, true);
      }),
      money_([this](std::int64_t, std::string, float) { RefreshNotice(); }),
      canmsg_([this](bool on) { canmsg = on; }) {}

void LevelPartItem::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQP_UPDATE), update_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_PART_NOTICE_UPDATE), update_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_TIME_NOTICE_EQUIP_LVUP_OVER), timeOver_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ITM_UPDATE), marks_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_PLY_ECC_UPDATE), money_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_WINDOW_HID), hid_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_WINDOW_SHOW), show_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIPLVUP_REDOPOINT), redo_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIPPART_SELECT_RESET), reset_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_USEMSG_REDOPOINT), canmsg_);
}

void LevelPartItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1));
    listen(true);
}

// The toggle is cleared without notifying, so returning a cell to the pool does not run the click
// path and touch the current selection. Listeners go first, so no event reaches a cell that is
// being put away.
void LevelPartItem::objDisable(engine::Transform* poolroot) {
    listen(false);
    if (auto* toggle = toggleBtn.get()) toggle->SetIsOnWithoutNotify(false);
    ObjectCache::objDisable(poolroot);
}

// The pointer form of any_cast gives null for a value of another type. Such a value, or a row
// without a part, leaves the cell as it was.
void LevelPartItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<Row>(&value);
    if (!row || !row->second) return;
    if (auto* toggle = toggleBtn.get())
        if (!toggle->group()) toggle->setGroup(gameObject()->GetComponentInParent<engine::ui::ToggleGroup>());
    // A pooled cell may come back with its names in the other style than its toggle.
    toggleMethod(toggleBtn && toggleBtn->isOn());
    // Both fields must be set before updateCurEquipPart below, which looks the part up by
    // equipment number and part id.
    _curEquipNo = row->first;
    _curEquipPart = row->second;
    const auto part =
        DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(_curEquipPart->id().value_or(""));
    // Without a table row the icon and names stay unchanged, but the mark is still refreshed. Both
    // labels get the name because toggleMethod shows one of them at a time.
    if (part) {
        loadIcon(PartIcon, "icon_item", part->icon);
        setText(PartName, Localization::Get(part->name));
        setText(PartName2, Localization::Get(part->name));
    }
    updateCurEquipPart();
}

// Replaces the held part with the one the service has now, because levels and end times may have
// changed since the row was built. When the lookup finds nothing the old part is kept.
void LevelPartItem::updateCurEquipPart() {
    auto* services = ModuleServices::current();
    if (!services || !_curEquipPart) return;
    const auto equip = services->eqcHandle.eqcGetEquip(_curEquipNo);
    if (auto fresh =
            services->eqcHandle.eqcGetEquipPartByEquipno(_curEquipNo, _curEquipPart->id().value_or("")))
        _curEquipPart = fresh;
    if (equip) RefreshNotice();
}

// Refuses at the first failing condition: the number of running upgrades, the player's level, the
// cost, then the level cap. It does not look at the part's own end time, so the caller must have
// ruled out a running or finished upgrade, as RefreshNotice does.
bool LevelPartItem::canLevelUp(const std::string& equipno, const protocol::EquipPart& part) {
    auto* services = ModuleServices::current();
    const Player* player = Player::current();
    if (!services || !player || !player->user) return false;
    const auto equip = services->eqcHandle.eqcGetEquip(equipno);
    const auto row = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(part.id().value_or(""));
    if (!equip || !row) return false;
    // The same count of running upgrades as the level-up block's.
    const auto limit = Util::CallMethodPRet<std::int64_t>("MaxLvupingCount");
    if (PartUpgradeBlock::scanUpgrading(services->eqcHandle.eqcGetEquips(), limit).limitReached) return false;
    const auto levels = row->lvupsl ? static_cast<std::int64_t>(row->lvupsl->size()) : 0;
    if (levels > 0) {
        // The list is read at level minus one, held inside its bounds. With three entries, level 1
        // reads index 0, level 5 would read index 4 and is held at 2, and level 0 is raised from
        // -1 to 0.
        const auto need = HelperConversions::hlpObjectToInt(
            (*row->lvupsl)[static_cast<std::size_t>(std::clamp<std::int64_t>(part.lv() - 1, 0, levels - 1))]);
        if (player->user->lv() < need) return false;
    }
    // The cost is checked only when a key is present after the call; without one no cost stands in
    // the way.
    std::optional<std::string> key;
    const auto cost = HelperUtils::hlpGetEquipUpCost(part.id().value_or(""), part.lv() - 1, key);
    HelperUtils::itemlimitinfo info;
    if (key && HelperUtils::hlpItemLimit(*key, cost, info)) return false;
    return part.lv() < TankPropertyMaths::partCap(*row, equip->star());
}

// Turns all three marks off first, so at most one is on afterwards. A negative end time means an
// idle part, zero a finished one, and a positive one is a moment in seconds.
void LevelPartItem::RefreshNotice() {
    setActive(LvUpNotice, false);
    setActive(LvUpIngNotic, false);
    setActive(FinishNotice, false);
    if (!_curEquipPart) return;
    const auto uptime = _curEquipPart->uptime();
    if (uptime == 0) {
        setActive(FinishNotice, true);
    } else if (uptime > 0) {
        const Player* player = Player::current();
        // The server time is in milliseconds and is cut to seconds to match the end time. For an
        // end time of 1000, a clock of 999500 gives 999 and still shows upgrading, while 1000000
        // gives 1000 and shows finished. Without a player the clock reads 0, so the part counts as
        // upgrading.
        const std::int64_t now = player ? player->plyGetCurSeverTime() / 1000 : 0;
        setActive(now < uptime ? LvUpIngNotic : FinishNotice, true);
    } else if (canLevelUp(_curEquipNo, *_curEquipPart)) {
        setActive(LvUpNotice, true);
    }
}

void LevelPartItem::OnSelectItem() {
    if (auto* toggle = toggleBtn.get()) toggle->setIsOn(true);
    OnClickItem(true);
}

// Announces the part once per selection. Further calls with true return early until a call with
// false or the reset event clears hasselected, so OnSelectItem may call this even if switching the
// toggle on has already done so.
void LevelPartItem::OnClickItem(bool isSelect) {
    isselect = isSelect;
    if (!isSelect) {
        hasselected = false;
        return;
    }
    if (hasselected) return;
    hasselected = true;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_PART_LV_SELECT), _curEquipNo, _curEquipPart,
                         false, false);
    focusPartPosition();
}

// The two labels hold the same name in different styles: PartName shows while the toggle is on,
// PartName2 while it is off.
void LevelPartItem::toggleMethod(bool ison) {
    if (auto* t = PartName.get()) t->gameObject()->SetActive(ison);
    if (auto* t = PartName2.get()) t->gameObject()->SetActive(!ison);
}

void LevelPartItem::ClickPlaySound() {
    HelperUtils::playUISound("ui_select_part", std::nullopt);
}

// Keeps what follows the first underscore. On a turret "12_3" becomes "t_3", and "7", which has no
// underscore, becomes "t_7". For other item types the id is returned whole.
std::string LevelPartItem::focusKey(const std::string& equipno, const std::string& partid) {
    const auto cut = partid.find('_');
    const std::string index = cut == std::string::npos ? partid : partid.substr(cut + 1);
    const std::string type = HelperUtils::hlpGetItemType(equipno);
    if (type == "itm_type_pd_turret") return "t_" + index;
    if (type == "itm_type_pd_chassis") return "c_" + index;
    return partid;
}

void LevelPartItem::focusPartPosition() {
    const std::string partid = _curEquipPart ? _curEquipPart->id().value_or("") : "";
    if (partid.empty()) return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_FOUCE_TANK_PART_CHANGE), focusKey(_curEquipNo, partid),
                         0.0f, false);
}

// Repeats the focus and the announcement for the selected cell. It broadcasts directly, because
// OnClickItem would return early while hasselected is set. Cells that are hidden, not selected or
// muted through canmsg stay quiet.
void LevelPartItem::refocus() {
    if (!canmsg || !isselect || !gameObject()->activeInHierarchy()) return;
    focusPartPosition();
    if (_curEquipPart)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_PART_LV_SELECT), _curEquipNo, _curEquipPart,
                             false, false);
}

void LevelPartItem::describe(engine::TypeBuilder<LevelPartItem>& t) {
    t.field("PartIcon", &LevelPartItem::PartIcon)
        .field("PartName", &LevelPartItem::PartName)
        .field("PartName2", &LevelPartItem::PartName2)
        .field("LvUpNotice", &LevelPartItem::LvUpNotice)
        .field("LvUpIngNotic", &LevelPartItem::LvUpIngNotic)
        .field("FinishNotice", &LevelPartItem::FinishNotice)
        .field("WaitingLvUpAniamtObj", &LevelPartItem::WaitingLvUpAniamtObj)
        .field("toggleBtn", &LevelPartItem::toggleBtn)
        .method("OnSelectItem", &LevelPartItem::OnSelectItem)
        .method("OnClickItem", &LevelPartItem::OnClickItem)
        .method("toggleMethod", &LevelPartItem::toggleMethod)
        .method("ClickPlaySound", &LevelPartItem::ClickPlaySound);
}

}  // namespace game
