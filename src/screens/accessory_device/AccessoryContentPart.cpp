/*
 * Builds the summary tab for one tank: a pane of open suites and a pane of property totals with
 * buff texts. Awake loads the property list, selects the suite pane and draws the tried tank;
 * later events lead back to UIRefresh, which stores the tank number and refills both panes,
 * including the hidden one. Data reaches the panel cells as std::any values, and a cell unpacks
 * its own type in itemRefresh.
 */
#include "screens/accessory_device/AccessoryContentPart.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessoryEquipProperty.h"
#include "data/DataAccessorySuite.h"
#include "data/DataBuff.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/accessory.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "screens/garage/GarageProperty.h"
#include "services/inventory/Accessory_Caster.h"
#include "ui/ItemPanel.h"
#include "ui/TipHelper.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace accessory_ui;

void colour(const engine::Ref<engine::ui::Text>& label, glm::vec4 c) {
    if (auto* t = label.get()) t->setColor(c);
}

}  // namespace

// The result is empty or not depending on the kind alone, never on the value; itemRefresh counts
// on that.
std::optional<std::string> AccessoryDes_CountItem::countText(const std::string& kind, float value) {
    if (kind == "n" || kind == "N") return "+" + GarageProperty::valueText(value, "");
    if (kind == "p" || kind == "P") return "+" + GarageProperty::valueText(value, "") + "%";
    return std::nullopt;
}

void AccessoryDes_CountItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for a value of another type, so a wrong payload
    // leaves the cell unchanged instead of throwing.
    const auto* info = std::any_cast<AccessoryDes_CountItemInfo>(&value);
    if (!info || info->Add_Type.empty()) return;
    const auto row = DataAccessor::instance().accEquipPropertyData()->GetProperty(info->Add_Type);
    setText(DesTx, row && !row->name.empty() ? Localization::Get(row->name) : std::string());
    if (const auto now = countText(info->Count_Type, info->count)) {
        setText(CountTx, *now);
        // Dereferenced without a check because the same kind has just produced a text for the
        // current value.
        setText(NextCount, *countText(info->Count_Type, info->nextcount));
    }
    // The preview part shows only when the change would alter the value: 3 to 5 shows it, 3 to 3
    // hides it.
    setActive(nextobj, info->count != info->nextcount);
    for (const auto* label : {&DesTx, &CountTx, &NextCount}) colour(*label, info->textcolor);
}

void AccessoryDes_CountItem::describe(engine::TypeBuilder<AccessoryDes_CountItem>& t) {
    t.field("DesTx", &AccessoryDes_CountItem::DesTx)
        .field("CountTx", &AccessoryDes_CountItem::CountTx)
        .field("nextobj", &AccessoryDes_CountItem::nextobj)
        .field("NextCount", &AccessoryDes_CountItem::NextCount);
}

// The scale is set after the base class has enabled the object, so a star always starts at its
// normal size whatever it had before.
void AccessoryStartItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

// The result is also null when the created object holds no such component.
AccessoryContentPart* AccessoryContentPart::load(engine::Transform* parent) {
    auto* go = UIManager::instantiateTemplate(kTemplate, parent);
    return go ? go->GetComponentInChildren<AccessoryContentPart>() : nullptr;
}

AccessoryContentPart::AccessoryContentPart()
    : update_([this] { UpdateAccessory(); }),
      change_([this](std::string no, std::string shop) { setdata(std::move(no), std::move(shop)); }) {}

void AccessoryContentPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_UPDATE), update_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), change_);
}

void AccessoryContentPart::Awake() {
    // The list has to be loaded before UIRefresh below, because RefreshAllPart makes one line per
    // key in it.
    showlist =
        configOr([] { return DataAccessor::instance().configGetData()->dtcGetAccessoryShowPreoperty(); },
                 std::vector<std::string>{});
    tipchange("group");
    listen(true);
    UIRefresh(triedEquipNo());
}

void AccessoryContentPart::OnDestroy() {
    listen(false);
}

// Switches between the "group" and "all" panes. Both are hidden first, so any other key leaves
// neither visible and the tab markers as they were.
void AccessoryContentPart::tipchange(std::string tipkey) {
    curtip = std::move(tipkey);
    setActive(grouppartObj, false);
    setActive(AllpartObj, false);
    const bool group = curtip == "group";
    if (!group && curtip != "all") return;
    if (auto* tip = tipgroup.get()) tip->settip(group ? 1 : 0);
    if (auto* tip = tipallcount.get()) tip->settip(group ? 0 : 1);
    setActive(group ? grouppartObj : AllpartObj, true);
}

// The number is stored first because both refresh methods read it from the member. An empty one
// stops here, leaving the panes as last drawn.
void AccessoryContentPart::UIRefresh(const std::string& equipno) {
    curequipno = equipno;
    if (curequipno.empty()) return;
    RefreshGroupPart();
    RefreshAllPart();
}

void AccessoryContentPart::setdata(std::string equipno, std::string) {
    if (equipno.empty() || isCoating(equipno)) return;
    UIRefresh(equipno);
}

// Redraws the same tank after its accessories changed; before a tank is known there is nothing to
// redraw.
void AccessoryContentPart::UpdateAccessory() {
    if (!curequipno.empty()) UIRefresh(curequipno);
}

void AccessoryContentPart::RefreshGroupPart() {
    auto* panel = ContentsPanel.get();
    auto* service = caster();
    if (!panel || !service) return;
    // Old cells are removed up front, since the panel is not refreshed when no suite is open and
    // would otherwise keep the previous tank's suites beside the empty note.
    panel->itmClean();
    auto cells = std::make_shared<PanelData>();
    // Each entry is stored with its pair type, const key included; the suite cell must cast to
    // exactly that type to read it.
    for (auto& entry : service->AccGetOpenSuiteIds(curequipno)) cells->push_back(entry);
    setActive(groupEmptyObj, cells->empty());
    if (!cells->empty()) panel->itpRefreshItem(cells, kSuiteCell, {});
}

void AccessoryContentPart::RefreshAllPart() {
    auto* service = caster();
    if (!service) return;
    std::vector<std::shared_ptr<protocol::Accessory>> records;
    for (const auto& c : service->AccGetAccessorysByEquipNo(curequipno)) records.push_back(c->accessoryinfo);
    const std::string tried = triedEquipNo();
    auto lines = std::make_shared<PanelData>();
    for (const auto& key : showlist) {
        const float value =
            HelperUtils::GetReSetPropertyCount(key, HelperUtils::GetAccessoryDataCount(tried, records, key));
        // The value is given twice because nothing is being previewed here, which makes the cell
        // hide its next-value part.
        lines->push_back(AccessoryDes_CountItemInfo{key, "N", value, value, kWhite});
    }
    if (auto* panel = PropertyItemPanel.get(); panel && !lines->empty())
        panel->itpRefreshItem(lines, kLineCell, {});
    std::string buffs;
    const auto& buffTable = *DataAccessor::instance().bufGetData();
    for (const auto& [suite, tiers] : service->AccGetOpenSuiteIds(curequipno))
        for (const auto& [tier, bonuses] : tiers)
            for (const auto& bonus : bonuses)
                if (const auto* buff = dynamic_cast<const AccessorySuiteBuff*>(bonus.get()))
                    buffs += Localization::Get(buffTable.buffGetBuffDesckey(buff->buffid).value_or(""));
    // Written even when no buff was found, so the former tank's text disappears.
    setText(BuffText, buffs);
}

void AccessoryContentPart::describe(engine::TypeBuilder<AccessoryContentPart>& t) {
    t.field("ContentsPanel", &AccessoryContentPart::ContentsPanel)
        .field("tipgroup", &AccessoryContentPart::tipgroup)
        .field("tipallcount", &AccessoryContentPart::tipallcount)
        .field("grouppartObj", &AccessoryContentPart::grouppartObj)
        .field("AllpartObj", &AccessoryContentPart::AllpartObj)
        .field("PropertyItemPanel", &AccessoryContentPart::PropertyItemPanel)
        .field("BuffText", &AccessoryContentPart::BuffText)
        .field("groupEmptyObj", &AccessoryContentPart::groupEmptyObj)
        .method("tipchange", &AccessoryContentPart::tipchange);
}

}  // namespace game
