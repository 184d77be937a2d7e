/*
 * Draws one shop item in a pooled list cell and handles clicks on it. itemRefresh stores the
 * entry, then fills the name, icon, lock, discount and remaining time according to the item type;
 * events later repeat all of this or just the discount. A click first tries the item on the garage
 * tank and then broadcasts the selection, which the enabled cells hear and use to drop their own
 * highlight. Enabling starts the listeners, and disabling stops them along with the countdown and
 * forgets the item number.
 */
#include "screens/accessory_device/DeviceItem.h"

#include <any>

#include "base/Services.h"
#include "core/BattleService.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessory.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "services/ModuleServices.h"

namespace game {
namespace {

using namespace garage_ui;
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kSelected{0.98f, 0.93f, 0.43f, 1};

void colour(const engine::Ref<engine::ui::Text>& label, glm::vec4 c) {
    if (auto* t = label.get()) t->setColor(c);
}

void show(const engine::Ref<engine::ui::Image>& image, bool on) {
    if (auto* i = image.get()) i->gameObject()->SetActive(on);
}

}  // namespace

DeviceItem::DeviceItem()
    : unselect_([this](std::string no) { OnUnSelectItem(no); }),
      discount_([this] { UpdateDisCount(); }),
      all_([this] { updateAll(); }),
      closing_([this] {
          if (auto* b = thisbutton.get()) b->setInteractable(false);
      }) {}

void DeviceItem::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_PART_SELECT), unselect_);
    for (auto e : {GameEvents::EVT_ACTIVE_UPDATE_DISCOUNTOVER, GameEvents::EVT_ACTIVE_UPDATE_START})
        Messenger::SetListener(on, eventKey(e), discount_);
    for (auto e : {GameEvents::EVT_USER_GOLDCUP_UPDATE, GameEvents::EVT_USER_LGOLDCUP_UPDATE,
                   GameEvents::EVT_TIME_NOTICE_GOLDCUP_OVER, GameEvents::EVT_TIME_NOTICE_LGOLDCUP_OVER})
        Messenger::SetListener(on, eventKey(e), all_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_EQUIP_CLOSE), closing_);
}

void DeviceItem::objEnable() {
    ObjectCache::objEnable();
    listen(true);
    transform()->setLocalScale({1, 1, 1});
    // Undoes the block that the close event puts on the button, since a pooled cell may be shown
    // again after it.
    if (auto* b = thisbutton.get()) b->setInteractable(true);
}

void DeviceItem::objDisable(engine::Transform* poolroot) {
    // The countdown must end before the cell goes back to the pool, or it would keep writing into
    // a cell that shows nothing or something else.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    show(Fg, false);
    listen(false);
    // With no number, updateAll and clicks find nothing to act on, and the next itemRefresh treats
    // its item as new and loads the icon again.
    itemNo.reset();
    ObjectCache::objDisable(poolroot);
}

void DeviceItem::OnDestroy() {
    // Covers a cell that is destroyed while still enabled, whose callbacks would otherwise stay
    // registered after it is gone.
    listen(false);
    itemNo.reset();
    engine::Debug::Log("OnDestroy------> device item");
}

bool DeviceItem::ownedWithTime() const {
    auto* services = ModuleServices::current();
    return itemNo && services && services->eqcHandle.eqcGetEquip(*itemNo) &&
           services->eqcHandle.eqcGetLeftTime(*itemNo) != 0;
}

std::optional<std::string> DeviceItem::discountBadge(int percent) {
    if (percent == 100) return std::nullopt;
    // The percentage is the part of the price still to pay: 80 gives "20%", while 100 means no
    // discount and no badge.
    return std::to_string(100 - percent) + "%";
}

std::string DeviceItem::leftText(int seconds) {
    // 86400 seconds are one day. Exactly a day still uses the hour, minute and second form; from
    // 86401 on the text has days.
    return seconds <= 86400 ? HelperUtils::hlpGetCountDownTimeStringHMS(seconds, false)
                            : HelperUtils::hlpGetCountDownTimeStringDHM(seconds);
}

void DeviceItem::UpdateDisCount() {
    auto* part = DisCountPart.get();
    if (!part || !DisCountTx || !curinfo) return;
    const auto badge =
        ownedWithTime() ? std::nullopt : discountBadge(HelperUtils::hlpGetDisCount(curinfo->shopno));
    part->SetActive(badge.has_value());
    if (badge) setText(DisCountTx, *badge);
}

void DeviceItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<Entry>(&value);
    // A value of another type or without a shop row is ignored, and the cell keeps what it showed.
    if (!entry || !entry->second) return;
    shopItem = *entry;
    // A countdown left running would go on writing the time of what the cell showed before.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    colour(equipNameLabel, kWhite);
    colour(equipNamesuffixLabel, kWhite);
    show(lockImage, false);
    // Must be worked out before itemNo is overwritten below. For the same item the icon is not
    // loaded again and the time text is not blanked, so a refresh from an event doesn't flicker.
    const bool same = itemNo && *itemNo == entry->second->itemNo;
    if (!same) setText(daydes, "");
    curinfo = entry->second;
    itemNo = curinfo->itemNo;
    auto* services = ModuleServices::current();
    const auto owned = services ? services->eqcHandle.eqcGetEquip(*itemNo) : nullptr;
    // Reads curinfo and itemNo, so it has to come after both are set.
    UpdateDisCount();
    std::string limitkey;
    std::any limitvalue;
    if (HelperUtils::isshopbuylimit(curinfo->shopno, limitkey, limitvalue) && !ownedWithTime())
        show(lockImage, true);
    const auto& data = DataAccessor::instance();
    const std::string type = HelperUtils::hlpGetItemType(*itemNo);
    setText(equipNamesuffixLabel, "");
    // Consumables and accessories have their own tables and return early; only what is left is
    // looked up as equipment.
    if (type == "itm_type_in_consume" || type == "itm_type_user_consume" || type == "itm_type_out_consume") {
        // The description's "{0}" is the item's buff value, as in every item text.
        setText(equipNameLabel, HelperUtils::hlpGetItemDesc(*itemNo));
        if (!same) {
            loadIcon(equipIconImg, "icon_item", data.itmGetData()->datGetItemIcon(*itemNo).value_or(""));
            show(isEquipIconImg, false);
        }
        return;
    }
    if (type == "itm_type_pd_accessory") {
        const auto row = data.accessoryGetData()->accessoryGet(*itemNo);
        if (!row) {
            engine::Debug::LogWarning("device item: no accessory row " + *itemNo);
            return;
        }
        setText(equipNameLabel, Localization::Get(row->desp));
        if (!same) {
            loadIcon(equipIconImg, "icon_item", row->icon);
            show(isEquipIconImg, false);
        }
        return;
    }
    const auto row = data.eqpGetData()->eqpGetEquip(*itemNo);
    if (!row) {
        engine::Debug::LogWarning("device item: no equipment row " + *itemNo);
        return;
    }
    if (!same) loadIcon(equipIconImg, "icon_item", row->icon);
    if (type == "itm_type_coating" || type == "itm_type_applique") {
        // A positive time starts the countdown, a negative one marks the item as lasting, and 0
        // writes no time text. curleftime is set first because the routine reads it as soon as it
        // runs.
        if (owned && owned->lefttime() >= 1) {
            curleftime = owned->lefttime();
            countdown_ = StartCoroutine(lefttimerun());
        } else if (owned && owned->lefttime() < 0) {
            setText(daydes, Localization::Get("ui_forever"));
        }
        setText(equipNameLabel, Localization::Get(row->name));
    } else {
        setText(equipNameLabel, Localization::Get(row->desp));
    }
    show(isEquipIconImg, owned && owned->used() == 1);
}

engine::Routine DeviceItem::lefttimerun() {
    const auto now = [] {
        const Player* player = Player::current();
        return player ? static_cast<int>(player->plyGetCurSeverTime() / 1000) : 0;
    };
    // curleftime is an end time in server seconds, so the remaining time is the difference to the
    // server clock, which is divided by 1000 to get seconds.
    runtime = curleftime - now();
    while (true) {
        // Tests the value of the previous round. With 3 seconds left the label shows 3, 2, 1 and
        // 0, each for about a second, and is cleared on the round after the 0.
        if (runtime < 1) {
            setText(daydes, "");
            countdown_ = {};
            co_return;
        }
        // Computed from the clock again each round instead of counting down by one, so late
        // wake-ups don't add up.
        runtime = curleftime - now();
        setText(daydes, leftText(runtime));
        co_await engine::WaitForSeconds{1.0};
    }
}

void DeviceItem::updateAll() {
    // Runs the stored entry through the full refresh, as a change in the player's cups may alter
    // more than the discount.
    if (itemNo) itemRefresh(shopItem);
}

void DeviceItem::OnSelectItem() {
    OnClickItem();
    // The cell is passed as a parameter because a coroutine keeps its parameters but not the
    // captures of a temporary lambda, which is gone after this statement. The position is read at
    // the end of the frame, after any moves made earlier in it.
    StartCoroutine([](DeviceItem* self) -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(self->transform()))
            self->SendMessageUpwards("UpdateScrollRectPosition", rect->anchoredPosition().x);
    }(this));
}

void DeviceItem::OnClickItem() {
    show(Fg, true);
    if (!itemNo || !curinfo) return;
    // Has to come before the broadcasts: the selection event sets _selectitemno to this number
    // through OnUnSelectItem, and TryEquip does nothing once the two are equal.
    TryEquip();
    colour(equipNameLabel, kSelected);
    colour(equipNamesuffixLabel, kSelected);
    // A copy, because a listener may refill or disable this cell during the broadcast and so
    // change itemNo.
    const std::string no = *itemNo;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DEVICE_EQUIPINFO_CHANGE), no, curinfo->shopno, false);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_PART_SELECT), no, false);
}

void DeviceItem::OnReSelectItem() {
    // Acts only if another item was selected last; an empty cell compares as an empty number.
    if (_selectitemno != itemNo.value_or("")) OnClickItem();
}

void DeviceItem::OnUnSelectItem(const std::string& itemno) {
    // Stored even in cells that aren't highlighted, since OnReSelectItem and TryEquip compare
    // against it.
    _selectitemno = itemno;
    auto* fg = Fg.get();
    // The clicked cell hears its own event too, and keeps its highlight because the numbers match.
    if (itemNo && *itemNo != itemno && fg && fg->gameObject()->activeSelf()) {
        fg->gameObject()->SetActive(false);
        colour(equipNameLabel, kWhite);
        colour(equipNamesuffixLabel, kWhite);
    }
}

void DeviceItem::TryEquip() {
    if (!itemNo) return;
    const std::string no = *itemNo;
    std::optional<std::string> turret, chassis, paint;
    if (HelperUtils::hlpGetItemType(no) == "itm_type_coating") {
        paint = no;
    } else {
        HelperUtils::hlpGetTankUpDownPart(no, turret, chassis);
        auto* services = ModuleServices::current();
        // An owned turret brings the coating saved for it; one that isn't owned takes the tank_no
        // of its table row. If there is no row, paint stays unset.
        if (turret && services && services->eqcHandle.eqcGetEquip(*turret))
            paint = services->eqcHandle.eqpGetCoatingByEquip(*turret);
        else if (turret)
            if (const auto row = DataAccessor::instance().eqpGetData()->eqpGetEquip(*turret))
                paint = row->tank_no;
    }
    if (_selectitemno == no) return;
    // Numbers from 2500 up are only announced by event, and listeners do the rest: 2500 takes this
    // way, 2499 goes on to the direct call below.
    if (HelperUtils::hlpObjectToInt(no) >= 2500) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY), no, false);
        return;
    }
    // Needs both halves of the tank. A coating sets neither, so one numbered below 2500 changes
    // nothing here.
    if (turret && chassis)
        if (auto* battle = Services::current().find<BattleService>())
            battle->garageTryAllEquip(*chassis, *turret, paint);
}

void DeviceItem::ClickPlaySound() {
    HelperUtils::playUISound("ui_select_tank", std::nullopt);
}

void DeviceItem::describe(engine::TypeBuilder<DeviceItem>& t) {
    t.field("isEquipIconImg", &DeviceItem::isEquipIconImg)
        .field("equipIconImg", &DeviceItem::equipIconImg)
        .field("equipNameLabel", &DeviceItem::equipNameLabel)
        .field("equipNamesuffixLabel", &DeviceItem::equipNamesuffixLabel)
        .field("lockImage", &DeviceItem::lockImage)
        .field("Fg", &DeviceItem::Fg)
        .field("DisCountPart", &DeviceItem::DisCountPart)
        .field("DisCountTx", &DeviceItem::DisCountTx)
        .field("thisbutton", &DeviceItem::thisbutton)
        .field("daydes", &DeviceItem::daydes)
        .method("OnSelectItem", &DeviceItem::OnSelectItem)
        .method("OnClickItem", &DeviceItem::OnClickItem)
        .method("OnReSelectItem", &DeviceItem::OnReSelectItem)
        .method("ClickPlaySound", &DeviceItem::ClickPlaySound);
}

}  // namespace game
