/*
 * Shows accessory suites in three places: the bonus tiers of an open suite, the suite entries with
 * their owned counts, and the pane listing the accessories of a chosen suite. Clicking a suite
 * entry sets the service's bag filter and broadcasts which pane to show; the content pane reacts
 * by rebuilding its list, and OnReturn reverses the switch. The cells are pooled, so their
 * objDisable methods clear what the next use must not inherit.
 */
#include "screens/accessory_device/AccessoryGroupContentpart.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessorySuite.h"
#include "data/DataBuff.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "protocol/account_items/accessory.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "screens/garage/GarageIcons.h"
#include "services/inventory/Accessory_Caster.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace accessory_ui;

// Resets colour as well as text, because tier lines are tinted and a reused label would keep the
// last tint.
void whiteAndEmpty(const engine::Ref<engine::ui::Text>& label) {
    if (auto* t = label.get()) {
        t->setColor(kWhite);
        t->setText("");
    }
}

}  // namespace

// Joins the texts of a tier's bonuses in their given order. A bonus counts only if its class and
// its type string agree; any other adds nothing. A buff gives its description, while an attribute
// bonus gives one text per field, so a field "x" looks up "ui_property_x".
std::string AccessorySuite_desItem::bonusText(
    const std::vector<std::shared_ptr<AccessorySuiteDataBase>>& data) {
    std::string text;
    const auto& buffs = *DataAccessor::instance().bufGetData();
    for (const auto& bonus : data) {
        if (const auto* buff = dynamic_cast<const AccessorySuiteBuff*>(bonus.get());
            buff && bonus->type == "buff")
            text += Localization::Get(buffs.buffGetBuffDesckey(buff->buffid).value_or(""));
        else if (const auto* attr = dynamic_cast<const AccessorySuiteAttr*>(bonus.get());
                 attr && bonus->type == "attr")
            for (const auto& field : attr->attrdata) text += Localization::Get("ui_property_" + field);
    }
    return text;
}

void AccessorySuite_desItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    whiteAndEmpty(DesTx);
}

void AccessorySuite_desItem::itemRefresh(const std::any& value) {
    const auto* info = std::any_cast<AccessorySuite_desInfo>(&value);
    // The suite is looked up only to confirm that it exists; the line's content comes from the
    // info itself.
    if (!info || info->suiteno.empty() ||
        !DataAccessor::instance().accSuiteData()->accessoryGet(info->suiteno))
        return;
    auto* label = DesTx.get();
    if (!label) return;
    // The pattern comes from the localization table at run time, so fmt::runtime is needed to pass
    // it without compile-time checking. A malformed translation would make fmt throw here.
    const std::string tier =
        fmt::format(fmt::runtime(Localization::Get("ui_suite_des_name")), info->suitelimit);
    label->setText(tier + ":" + bonusText(info->data));
    label->setColor(info->TextColor);
    label->setFontSize(info->textsize);
}

void AccessorySuite_desItem::describe(engine::TypeBuilder<AccessorySuite_desItem>& t) {
    t.field("DesTx", &AccessorySuite_desItem::DesTx);
}

void AccessoryGroupInfoItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    whiteAndEmpty(DesTx);
    // The nested tier cells are released too; itemRefresh skips the panel for a suite without
    // tiers and would leave the old ones in place.
    if (auto* panel = suiteitem.get()) panel->itmClean();
}

// Lists every configured tier, not just the reached ones, so the player sees what is still to
// come. With tiers 2 and 4 configured and only 2 reached, 2 is green and 4 grey.
std::vector<AccessorySuite_desInfo> AccessoryGroupInfoItem::tiersOf(const std::string& suiteid,
                                                                    const SuiteTiers& reached) {
    std::vector<AccessorySuite_desInfo> tiers;
    for (const auto& [tier, bonuses] :
         DataAccessor::instance().accSuiteData()->accessoryGetSuitItemData(suiteid))
        tiers.push_back({suiteid, tier, 18, bonuses, reached.count(tier) ? kGreen : kGrey});
    return tiers;
}

void AccessoryGroupInfoItem::itemRefresh(const std::any& value) {
    // The key must be const in this cast: any_cast matches types exactly, and AccessoryContentPart
    // stores the entries in that form.
    const auto* entry = std::any_cast<std::pair<const std::string, SuiteTiers>>(&value);
    if (!entry || entry->first.empty()) return;
    const auto suite = DataAccessor::instance().accSuiteData()->accessoryGet(entry->first);
    if (!suite) return;
    loadIcon(UIicon, kIconBundle, suite->icon);
    auto cells = std::make_shared<PanelData>();
    for (auto& tier : tiersOf(entry->first, entry->second)) cells->push_back(tier);
    if (auto* panel = suiteitem.get(); panel && !cells->empty()) panel->itpRefreshItem(cells, kTierCell, {});
    setText(DesTx, Localization::Get(suite->name));
}

void AccessoryGroupInfoItem::describe(engine::TypeBuilder<AccessoryGroupInfoItem>& t) {
    t.field("UIicon", &AccessoryGroupInfoItem::UIicon)
        .field("DesTx", &AccessoryGroupInfoItem::DesTx)
        .field("suiteitem", &AccessoryGroupInfoItem::suiteitem);
}

AccessoryListSuiteInfoItem::AccessoryListSuiteInfoItem()
    : refresh_([this] { UIRefresh(); }), close_([this] { iscanrefresh = false; }) {}

// Listening follows enable and disable rather than Awake and OnDestroy, so an entry resting in the
// pool does not react to events.
void AccessoryListSuiteInfoItem::objEnable() {
    Messenger::AddListener(eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), refresh_);
    Messenger::AddListener(eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
    ObjectCache::objEnable();
}

void AccessoryListSuiteInfoItem::objDisable(engine::Transform* poolroot) {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), refresh_);
    Messenger::RemoveListener(eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
    ObjectCache::objDisable(poolroot);
    setText(Name, "");
    // The close event may have turned refreshing off; it is restored here so that the entry works
    // when it is taken out again.
    iscanrefresh = true;
}

// Replays the last row through itemRefresh, which recounts the accessories. Before a first row has
// arrived there is nothing to replay.
void AccessoryListSuiteInfoItem::UIRefresh() {
    if (iscanrefresh && lastdata) itemRefresh(lastdata);
}

void AccessoryListSuiteInfoItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<std::shared_ptr<AccessorySuiteInfo>>(&value);
    if (!row || !*row) return;
    lastdata = *row;
    loadIcon(UIicon, kIconBundle, lastdata->icon);
    setText(Name, Localization::Get(lastdata->name));
    int count = 0;
    // Each comparison adds 1 for a match and 0 otherwise: accessories of suites A, A and B give 2
    // for suite A. Without a service the count stays 0 and the entry is shown as not owned.
    if (auto* service = caster())
        for (const auto& c : service->AccGetOwnSlipAccessorys())
            count += c->accessoryinfo->suiteids() == lastdata->id;
    setActive(zeromask, count < 1);
    setActive(hasobj, count >= 1);
    if (count >= 1) setText(CountTx, std::to_string(count));
}

// Limits the bag to this suite, keeps the slot type already chosen and lifts the tank-type limit.
// The filter is set before the broadcasts because the content pane reads the service's list when
// told to show.
void AccessoryListSuiteInfoItem::OnClick() {
    HelperUtils::hlpPlyButtonSound();
    auto* service = caster();
    if (!service || !lastdata) return;
    service->AccessorySetOwnAccessSlip(lastdata->id, service->AccessoryGetOwnAccessSlip().limittype,
                                       std::nullopt);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYMAP_STATE), false, false);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYMAPCONTENT_STATE), true, false);
}

void AccessoryListSuiteInfoItem::describe(engine::TypeBuilder<AccessoryListSuiteInfoItem>& t) {
    t.field("UIicon", &AccessoryListSuiteInfoItem::UIicon)
        .field("Name", &AccessoryListSuiteInfoItem::Name)
        .field("CountTx", &AccessoryListSuiteInfoItem::CountTx)
        .field("hasobj", &AccessoryListSuiteInfoItem::hasobj)
        .field("zeromask", &AccessoryListSuiteInfoItem::zeromask)
        .method("OnClick", &AccessoryListSuiteInfoItem::OnClick);
}

AccessoryGroupContentpart::AccessoryGroupContentpart()
    : refresh_([this] { UIRefresh(); }),
      close_([this] { iscanrefresh = false; }),
      state_([this](bool on) { SetState(on); }) {}

void AccessoryGroupContentpart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYMAPCONTENT_STATE), state_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
}

void AccessoryGroupContentpart::Awake() {
    listen(true);
}

void AccessoryGroupContentpart::OnDestroy() {
    listen(false);
}

// Only showing triggers a rebuild here; hiding leaves the list untouched.
void AccessoryGroupContentpart::SetState(bool on) {
    setActive(AccessoryGroupContent, on);
    if (on) UIRefresh();
}

void AccessoryGroupContentpart::UIRefresh() {
    auto* panel = GroupListMap.get();
    auto* service = caster();
    if (!iscanrefresh || !panel || !service) return;
    // Cleared before the list is read, so a filter that matches nothing leaves an empty panel
    // rather than the previous suite's accessories.
    panel->itmClean();
    auto ids = std::make_shared<PanelData>();
    for (const auto& c : service->AccGetOwnSlipAccessorys())
        ids->push_back(c->accessoryinfo->id().value_or(""));
    if (!ids->empty()) panel->itpRefreshItem(ids, kCell, {});
}

void AccessoryGroupContentpart::SaleWindow() {
    HelperUtils::hlpPlyButtonSound();
    showAccessoryWindow("AccessorySaleMaxWindow", "");
    hideDetailPanes();
}

// Undoes OnClick of a suite entry: the suite map comes back, this pane hides, and the suite limit
// is lifted. The slot type is carried over, so the map still follows the slot the player picked.
void AccessoryGroupContentpart::OnReturn() {
    HelperUtils::hlpPlyCloseBtnSound();
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYMAP_STATE), true, false);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_ACCESSORYMAPCONTENT_STATE), false, false);
    if (auto* service = caster())
        service->AccessorySetOwnAccessSlip(std::nullopt, service->AccessoryGetOwnAccessSlip().limittype,
                                           std::nullopt);
}

void AccessoryGroupContentpart::describe(engine::TypeBuilder<AccessoryGroupContentpart>& t) {
    t.field("AccessoryGroupContent", &AccessoryGroupContentpart::AccessoryGroupContent)
        .field("GroupListMap", &AccessoryGroupContentpart::GroupListMap)
        .method("SaleWindow", &AccessoryGroupContentpart::SaleWindow)
        .method("OnReturn", &AccessoryGroupContentpart::OnReturn);
}

}  // namespace game
