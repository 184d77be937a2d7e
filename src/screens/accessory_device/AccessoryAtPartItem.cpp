/*
 * Draws the accessory slots of the shown tank and the icons of the ammunition its accessories
 * grant. Both components register with Messenger in Awake, redraw from the accessory service when
 * an event arrives, and unregister in OnDestroy. A slot keeps its tank number, slot type and worn
 * accessory id between events; _refresh fills them and SelectSign compares the type with the
 * service's bag filter. The equip-close event clears iscanrefresh, after which the redraw methods
 * return early.
 */
#include "screens/accessory_device/AccessoryAtPartItem.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataBullet.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/accessory.h"
#include "screens/accessory_device/AccessoryUi.h"
#include "screens/garage/GarageIcons.h"
#include "services/inventory/Accessory_Caster.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

using namespace accessory_ui;

// An empty result covers both no player and no tank being tried on; Awake tests for it to choose
// which tank to draw.
std::string triedOnly() {
    const Player* player = Player::current();
    return player ? player->curtryequipno().value_or("") : "";
}

}  // namespace

// The callbacks are members because listen must hand Messenger the same objects when it removes
// them as when it added them.
AccessoryAtPartItem::AccessoryAtPartItem()
    : select_([this] { SelectSign(); }),
      refresh_([this] { RefreshItem(); }),
      close_([this] { _deviceWindowClose(); }),
      change_([this](std::string no, std::string shop) {
          _refreshSelsetUpdate(std::move(no), std::move(shop));
      }) {}

void AccessoryAtPartItem::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), select_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), change_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
}

void AccessoryAtPartItem::Awake() {
    listen(true);
    // With no tank being tried on, the worn one is shown.
    if (const std::string tried = triedOnly(); !tried.empty())
        _refreshSelsetUpdate(tried, "");
    else
        _refresh(placesign);
}

void AccessoryAtPartItem::OnDestroy() {
    listen(false);
    curtype.clear();
    iscanrefresh = true;
}

// Coatings share the equipment-change event but carry no accessories, so they leave the shown tank
// as it is. The old accessory id is dropped here because _refresh returns before touching it once
// iscanrefresh is false.
void AccessoryAtPartItem::_refreshSelsetUpdate(std::string equipno, std::string) {
    if (equipno.empty() || isCoating(equipno)) return;
    curequipno = std::move(equipno);
    curaccssoryid.clear();
    _refresh(placesign);
}

void AccessoryAtPartItem::RefreshItem() {
    _refresh(placesign);
}

void AccessoryAtPartItem::_refresh(int placetype) {
    if (!iscanrefresh) return;
    // The icons go off before anything is looked up, so a slot that turns out empty does not keep
    // the previous accessory's picture.
    if (auto* icon = UIicon.get()) icon->setEnabled(false);
    if (auto* icon = Suiticon.get()) icon->setEnabled(false);
    const auto types = slotTypes();
    // A slot beyond the configured types has no type: it is not shown.
    if (placesign < 1 || placesign > static_cast<int>(types.size())) {
        engine::Debug::LogWarning("accessory slot " + std::to_string(placesign) + " has no slot type");
        curtype.clear();
        curaccssoryid.clear();
        gameObject()->SetActive(false);
        return;
    }
    // Slots count from 1 and the type list from 0: with four types, slot 1 reads types[0], slot 4
    // reads types[3], and slots 0 and 5 were turned away above.
    curtype = types[static_cast<std::size_t>(placesign - 1)];
    // The tried tank is only a fallback; once a number is stored it stays until an equipment
    // change replaces it.
    if (curequipno.empty()) curequipno = triedEquipNo();
    auto* service = caster();
    const auto worn = service ? service->AccGetEquipPartAccessory(curequipno, placetype) : nullptr;
    if (!worn) {
        // The id must be up to date before SelectSign runs, since a selected slot broadcasts it.
        // An empty id tells the listeners that nothing is worn here.
        curaccssoryid.clear();
        showEmpty(true);
        SelectSign();
        return;
    }
    curaccssoryid = worn->accessoryinfo->id().value_or("");
    drawBadge({UIstars, UIicon, Suiticon, UIlv}, *worn);
    showEmpty(false);
    SelectSign();
}

void AccessoryAtPartItem::showEmpty(bool isshowempty) {
    setActive(UseBgObj, false);
    setActive(UnUseBgObj, false);
    setActive(isshowempty ? UnUseBgObj : UseBgObj, true);
}

// Marks the slot when the bag filter is limited to its type. The check for an empty curtype is
// needed because a missing limit also reads as an empty string, so a slot without a type would
// otherwise match an unlimited filter.
void AccessoryAtPartItem::SelectSign() {
    auto* service = caster();
    const auto filter = service ? service->AccessoryGetOwnAccessSlip() : SlipAccessoryInfo{};
    const bool selected = !curtype.empty() && filter.limittype.value_or("") == curtype;
    setActive(selectobj, selected);
    // Unselected slots stay silent; otherwise each slot's redraw would announce its own accessory
    // over that of the selected one.
    if (selected)
        Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_SELECT),
                             curaccssoryid, false);
}

// Opens or closes the worn-accessory window depending on whether the slot holds something, then
// narrows the bag to this slot's type. An empty slot still sets the filter, so the player can pick
// an accessory for it.
void AccessoryAtPartItem::ShowUseInfor() {
    HelperUtils::hlpPlyButtonSound();
    Messenger::Broadcast(eventKey(GameEvents::EVT_DEVICE_ACCESSORY_USEACCESSORYWINDOW_STATE),
                         !curaccssoryid.empty(), false);
    auto* service = caster();
    if (!service || curtype.empty()) return;
    const auto filter = service->AccessoryGetOwnAccessSlip();
    // The group and tank-type limits are passed back unchanged, so a suite chosen earlier stays in
    // force.
    service->AccessorySetOwnAccessSlip(filter.limitgroup, curtype, filter.limittanktype);
}

void AccessoryAtPartItem::_deviceWindowClose() {
    iscanrefresh = false;
}

void AccessoryAtPartItem::describe(engine::TypeBuilder<AccessoryAtPartItem>& t) {
    t.field("placesign", &AccessoryAtPartItem::placesign)
        .field("UIstars", &AccessoryAtPartItem::UIstars)
        .field("UIicon", &AccessoryAtPartItem::UIicon)
        .field("Suiticon", &AccessoryAtPartItem::Suiticon)
        .field("UIlv", &AccessoryAtPartItem::UIlv)
        .field("LvPart", &AccessoryAtPartItem::LvPart)
        .field("UseBgObj", &AccessoryAtPartItem::UseBgObj)
        .field("UnUseBgObj", &AccessoryAtPartItem::UnUseBgObj)
        .field("IconObj", &AccessoryAtPartItem::IconObj)
        .field("StartObj", &AccessoryAtPartItem::StartObj)
        .field("selectobj", &AccessoryAtPartItem::selectobj)
        .method("ShowUseInfor", &AccessoryAtPartItem::ShowUseInfor);
}

AccessoryArmPart::AccessoryArmPart()
    : refresh_([this] { UIRefresh(); }),
      close_([this] { _deviceWindowClose(); }),
      change_([this](std::string no, std::string shop) {
          _refreshSelsetUpdate(std::move(no), std::move(shop));
      }) {}

void AccessoryArmPart::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACCESSORY_UPDATE), refresh_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), change_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), close_);
}

void AccessoryArmPart::Awake() {
    listen(true);
    UIRefresh();
}

void AccessoryArmPart::OnDestroy() {
    listen(false);
}

// The number serves only to filter out empty and coating events; UIRefresh asks for the tried tank
// again itself.
void AccessoryArmPart::_refreshSelsetUpdate(std::string equipno, std::string) {
    if (equipno.empty() || isCoating(equipno)) return;
    UIRefresh();
}

void AccessoryArmPart::UIRefresh() {
    if (!iscanrefresh) return;
    const engine::Ref<engine::ui::Image>* icons[] = {&Arm1Icon, &Arm2Icon};
    const engine::Ref<engine::ui::Image>* backs[] = {&Arm1IconBg, &Arm2IconBg};
    // Both places start as placeholders, so with one kind of ammunition, or none, the rest already
    // look right.
    for (int i = 0; i < 2; ++i) {
        if (auto* icon = icons[i]->get()) icon->setEnabled(false);
        if (auto* back = backs[i]->get()) back->setEnabled(true);
    }
    const auto bullets = shownBullets(triedEquipNo());
    const auto table = DataAccessor::instance().bulletGetData();
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        const auto name = table ? table->accessoryIconGet(bullets[i]) : std::nullopt;
        if (!name) {
            engine::Debug::LogWarning("ammunition " + bullets[i] + " has no bullet row");
            // Skipping keeps the positions: if the first of two ids has no row, its placeholder
            // stays and the second icon still goes in the second place.
            continue;
        }
        loadIcon(*icons[i], kIconBundle, *name);
        // The placeholder gives way to the icon being loaded.
        if (auto* back = backs[i]->get()) back->setEnabled(false);
    }
}

// Worn accessories granting A, B and then A, C give A, B: the repeated A is skipped and C comes
// too late. UIRefresh relies on the limit of two, as it indexes its two-element icon arrays with
// the result.
std::vector<std::string> AccessoryArmPart::shownBullets(const std::string& equipno) {
    std::vector<std::string> bullets;
    auto* service = caster();
    if (!service) return bullets;
    for (const auto& c : service->AccGetAccessorysByEquipNo(equipno))
        for (const auto& id : c->accessoryinfo->bulletids())
            if (bullets.size() < 2 && std::find(bullets.begin(), bullets.end(), id) == bullets.end())
                bullets.push_back(id);
    return bullets;
}

void AccessoryArmPart::describe(engine::TypeBuilder<AccessoryArmPart>& t) {
    t.field("Arm1Icon", &AccessoryArmPart::Arm1Icon)
        .field("Arm1IconBg", &AccessoryArmPart::Arm1IconBg)
        .field("Arm2Icon", &AccessoryArmPart::Arm2Icon)
        .field("Arm2IconBg", &AccessoryArmPart::Arm2IconBg);
}

}  // namespace game
