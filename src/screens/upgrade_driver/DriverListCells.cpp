/*
 * Fills the pooled cells of the driver and skill lists. A panel hands each cell its data as
 * std::any through itemRefresh, and the cell looks up table rows and texts from it. The skill icon
 * and name cells also carry a toggle and announce a choice by broadcasting the skill or driver
 * number. As cells are reused, objEnable resets their look and objDisable their selection, so a
 * cell starts its next use unselected.
 */
#include "screens/upgrade_driver/DriverListCells.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataDriverSkill.h"
#include "data/DriverInfo.h"
#include "data/DriverSkillInfo.h"
#include "data/HelperFormulas.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "protocol/account_items/driver.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "ui/DownUpMsgManager.h"

namespace game {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1}, kGray{0.5f, 0.5f, 0.5f, 1};

// Walks up from the parent of `from` and joins the nearest ToggleGroup, so the cell must already
// sit under its list. A toggle that has a group keeps it, which makes repeated refreshes harmless;
// with no group above, it stays ungrouped.
void joinParentGroup(engine::ui::Toggle* toggle, engine::Transform* from) {
    if (!toggle || toggle->group()) return;
    for (auto* up = from->parent(); up; up = up->parent())
        if (auto* group = up->gameObject()->GetComponent<engine::ui::ToggleGroup>()) {
            toggle->setGroup(group);
            return;
        }
}

}  // namespace

const DriverSkillInfo* driverSkillRow(const std::string& id) {
    try {
        // The pointer refers to the table's own row, so callers must not delete it. A failed
        // lookup arrives as an exception and leaves as null, which callers have to test.
        return &DataAccessor::instance().driverskillGetData()->driverSkillGet(id);
    } catch (const std::exception&) {
        logOnce("driver skill without a row: " + id);
        return nullptr;
    }
}

void DriverSkillItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

// Adds the growth formula, evaluated with LV set to the level, to the base value. With base 12 and
// a growth of 13.5 the sum is 25.5: mode "P" gives "2.55" and mode "Z" gives "25.5".
std::string DriverSkillItem::getDriverSkillCountDes(const DriverSkillInfo& skill, int level) {
    double c = 0;
    try {
        c = HelperFormulas::hlpExpression(skill.driverskilllvadd, {{"LV", std::to_string(level)}});
    } catch (const std::exception&) {
        c = 0;  // no growth formula: the base value
    }
    const float v = static_cast<float>(skill.driverskillvalue + c);
    if (skill.driverskillmode == "P") return fmt::format("{:.2f}", v / 10.0f);
    if (skill.driverskillmode == "Z") return fmt::format("{}", v);
    return "";
}

void DriverSkillItem::itemRefresh(const std::any& value) {
    const auto* record = std::any_cast<std::shared_ptr<protocol::DriverSkill>>(&value);
    // any_cast matches the exact type only. Another type, or a null record, leaves the cell
    // showing what it had.
    if (!record || !*record) return;
    const DriverSkillInfo* row = driverSkillRow((*record)->id().value_or(""));
    if (!row) return;
    loadIcon(SkillIcon, "icon_item", row->driverskillIcon);
    if (auto* t = SkillName.get()) t->setText(Localization::Get(row->driverskillName));
    if (auto* t = SkillDes.get())
        t->setText(formatComposite(Localization::Get(row->driverskillDesp),
                                   {getDriverSkillCountDes(*row, (*record)->lv())}));
}

void DriverSkillItem::describe(engine::TypeBuilder<DriverSkillItem>& t) {
    t.field("SkillIcon", &DriverSkillItem::SkillIcon)
        .field("SkillName", &DriverSkillItem::SkillName)
        .field("SkillDes", &DriverSkillItem::SkillDes);
}

void DriverSkillIconItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void DriverSkillIconItem::objDisable(engine::Transform* poolroot) {
    // The toggle goes off while isselect still has its old value. Should that change call
    // Select(false), a selected cell finds isselect set and broadcasts nothing; clearing the flag
    // first would lose that.
    if (auto* toggle = curtoggle.get()) toggle->setIsOn(false);
    isselect = false;
    canHit = true;
    ObjectCache::objDisable(poolroot);
}

void DriverSkillIconItem::itemRefresh(const std::any& value) {
    const auto* sign = std::any_cast<DriverSkillSign>(&value);
    if (!sign) return;
    if (!curtoggle)
        curtoggle = engine::Ref<engine::ui::Toggle>(gameObject()->GetComponent<engine::ui::Toggle>());
    // Done on refresh rather than on enable, once the toggle has been looked up.
    joinParentGroup(curtoggle.get(), transform());
    canHit = sign->isCanHit;
    skilldes = sign->SkillDes;
    // EvtBtn and the toggle take turns: a skill that can be picked has a working toggle, any other
    // has the button that shows its description.
    garage_ui::setActive(EvtBtn, !canHit);
    if (auto* toggle = curtoggle.get()) toggle->setInteractable(canHit);
    const DriverSkillInfo* row = driverSkillRow(sign->SkillNo);
    // A skill without a row still gets its icon from the sign; only its star limit falls back to
    // 0.
    const int starLimit = row ? row->driverskillstarlimit : 0;
    loadIcon(Icon, "icon_item", sign->SkillIcon);
    // Owned but not on means locked: lock shown, icon gray, text naming the star limit. A skill
    // that is on shows isOnObj without the lock, and one neither owned nor on hides both.
    const bool locked = sign->isHas && !sign->isOn;
    garage_ui::setActive(isOnObj, sign->isHas || sign->isOn);
    garage_ui::setActive(LockObj, locked);
    if (auto* t = DesText.get())
        t->setText(locked ? formatComposite(Localization::Get("ui_driverskill_limit_{0}"),
                                            {std::to_string(starLimit)})
                          : Localization::Get("ui_driver_skill_uping"));
    if (auto* icon = Icon.get()) icon->setColor(locked ? kGray : kWhite);
    skillNo = sign->SkillNo;
    auto* messages = DownUpMsgManager::instance();
    // The press message is set up only for a cell that cannot be picked, and it needs both the
    // button and the icon as its anchor.
    if (canHit || !messages || !EvtBtn || !Icon) return;
    messages->ShowDownUpMsg(EvtBtn->transform(),
                            Icon->gameObject()->GetComponent<engine::ui::RectTransform>(),
                            DownUpMsgMod::OnlyMsg, DownUpMsgDirection::LeftMid,
                            DownUpMsgManager::setDownUpMsgInfo(skilldes, std::nullopt, ""));
}

void DriverSkillIconItem::OnSelectItem() {
    auto* toggle = curtoggle.get();
    // Switching on a toggle that is already on changes nothing, so a repeated press is announced
    // here directly.
    if (toggle && toggle->isOn())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_DRIVER_SKILL_SELECT), skillNo, false);
    if (toggle) toggle->setIsOn(true);
}

void DriverSkillIconItem::Select(bool ison) {
    if (!isselect && canHit)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_DRIVER_SKILL_SELECT), skillNo, false);
    isselect = ison;
}

void DriverSkillIconItem::describe(engine::TypeBuilder<DriverSkillIconItem>& t) {
    t.field("Icon", &DriverSkillIconItem::Icon)
        .field("isOnObj", &DriverSkillIconItem::isOnObj)
        .field("LockObj", &DriverSkillIconItem::LockObj)
        .field("EvtBtn", &DriverSkillIconItem::EvtBtn)
        .field("DesText", &DriverSkillIconItem::DesText)
        .field("curtoggle", &DriverSkillIconItem::curtoggle)
        .method("OnSelectItem", &DriverSkillIconItem::OnSelectItem)
        .method("Select", &DriverSkillIconItem::Select);
}

void DriverNameItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    // Gray is the unselected color, matching the cleared isselect; a reused cell could otherwise
    // come back white.
    if (auto* t = name.get()) t->setColor(kGray);
}

void DriverNameItem::objDisable(engine::Transform* poolroot) {
    if (auto* toggle = curtoggle.get()) toggle->setIsOn(false);
    isselect = false;
    ObjectCache::objDisable(poolroot);
}

void DriverNameItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<std::shared_ptr<DriverInfo>>(&value);
    if (!row || !*row) return;
    if (!curtoggle)
        curtoggle = engine::Ref<engine::ui::Toggle>(gameObject()->GetComponent<engine::ui::Toggle>());
    joinParentGroup(curtoggle.get(), transform());
    curDriverNo = (*row)->driverId;
    if (auto* t = name.get()) t->setText(Localization::Get((*row)->driverName));
}

void DriverNameItem::OnSelectItem() {
    if (auto* toggle = curtoggle.get()) toggle->setIsOn(true);
    // Colored here as well, so the name turns white even if the toggle was already on.
    if (auto* t = name.get()) t->setColor(kWhite);
}

void DriverNameItem::Select(bool ison) {
    // Only a cell that becomes selected selects its driver; one that is turned off says nothing.
    if (!isselect && ison)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_DRIVER_SELECT), curDriverNo, false);
    // Remembered so that a second Select(true) in a row broadcasts nothing; Select(false) makes
    // the cell ready to announce again.
    isselect = ison;
    if (auto* t = name.get()) t->setColor(ison ? kWhite : kGray);
}

void DriverNameItem::describe(engine::TypeBuilder<DriverNameItem>& t) {
    t.field("name", &DriverNameItem::name)
        .field("isonObj", &DriverNameItem::isonObj)
        .field("curtoggle", &DriverNameItem::curtoggle)
        .method("OnSelectItem", &DriverNameItem::OnSelectItem)
        .method("Select", &DriverNameItem::Select);
}

void DriverDataItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

}  // namespace game
