/*
 * Runs one battle item or super-weapon button from its setup to the server request and the
 * cooldown that follows. Start picks the slot's shop entry and onInit draws it and subscribes to
 * events; a slot without an entry stays uninitialised and ignores presses. OnClick goes through
 * its checks in order and ends in a room request, while the cooldown starts later, when the used
 * event reaches _msgRefreshCD. isCD_ marks a running cooldown and m_cdWait a weapon still held
 * back before its first one. When a cooldown ends, waitpoint polls the battle points until the
 * item can be paid for and then asks for the highlight.
 */
#include "screens/battle_hud/PVPPanelItem.h"

#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/Services.h"
#include "battle/flow/BattleGameFrame.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "battle/tanks/weapons/FireControlEx.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/ProperyCacheConfig.h"
#include "core/ScriptBridge.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "screens/battle_hud/BattleHudHost.h"
#include "screens/battle_hud/HudItems.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/HudSprites.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"
#include "ui/PropertyBindCacheMgr.h"

namespace game {
namespace {

constexpr const char* kSuperWeapon = "SUPERWEAPON";
// Every layer but "Ignore Raycast" (2) and 9 stops a placed item.
constexpr int kPlacementMask = -517;

// Gives null for an empty item number as well as for a missing table, so callers need only one
// check.
std::shared_ptr<ItemInfo> itemRow(const std::string& itemNo) {
    const auto items = DataAccessor::instance().itmGetData();
    return items && !itemNo.empty() ? items->datGetItem(itemNo) : nullptr;
}

// Null while the player has no entity or the entity is not a TankAvatar.
TankAvatar* ownTank() {
    EntityManager* entities = EntityManager::instance();
    return entities ? dynamic_cast<TankAvatar*>(entities->getEntity(ownUserId())) : nullptr;
}

int battlePoints() {
    int points = 0;
    PropertyBindCacheMgr::Get(std::string(ProperyCacheConfig::PLAYER_BATTLE_POINT), points);
    return points;
}

void notice(const std::string& itemNo, const std::string& text) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_CONSUME_ITEM_NOTICE), itemNo, text, false);
}

void popMessage(const std::string& key) {
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), Localization::Get(key), false);
}

// "Not enough battle points", in the language's pattern.
std::string formatNotEnough() {
    try {
        return formatComposite(Localization::Get("ui_not_enough"), {Localization::Get("ui_battle_coin")});
    } catch (const std::exception&) {
        // A pattern that cannot be formatted is shown as it stands, so the player still gets a
        // notice.
        return Localization::Get("ui_not_enough");
    }
}

double realNow() {
    return engine::Engine::current().clock().realtimeSinceStartup();
}

}  // namespace

void PVPPanelItem::describe(engine::TypeBuilder<PVPPanelItem>& t) {
    t.field("itemIdx", &PVPPanelItem::itemIdx)
        .field("BuffIcon", &PVPPanelItem::BuffIcon)
        .field("BuffCountText", &PVPPanelItem::BuffCountText)
        .field("BuffBtn", &PVPPanelItem::BuffBtn)
        .field("cdComponent", &PVPPanelItem::cdComponent)
        .field("emptyBg", &PVPPanelItem::emptyBg)
        .field("uieffectObj", &PVPPanelItem::uieffectObj)
        .field("particleObj", &PVPPanelItem::particleObj)
        .field("inputBindKey", &PVPPanelItem::inputBindKey)
        .field("BuffTime", &PVPPanelItem::BuffTime)
        .field("isCD_", &PVPPanelItem::isCD_)
        .field("shopno", &PVPPanelItem::shopno)
        .field("itemNo", &PVPPanelItem::itemNo)
        .method("OnClick", &PVPPanelItem::OnClick)
        .method("msgPlayerRageChaged", &PVPPanelItem::msgPlayerRageChaged)
        .method("SuperWeaponNotice", &PVPPanelItem::SuperWeaponNotice);
}

void PVPPanelItem::Start() {
    if (BuffIcon) iconObj_ = BuffIcon->gameObject();
    std::vector<std::string> weapons, items;
    const auto shop = DataAccessor::instance().shopGetData();
    // The fight items are split into two lists that keep their order, and each slot indexes into
    // its own list. Slot 1 takes the second plain item, slot 3 the first weapon and slot 4 the
    // second.
    if (auto* s = ModuleServices::current(); s && shop)
        for (const std::string& no : s->itmHandle.itmGetFightItems())
            (shop->datIsShopTypes(no, kSuperWeapon) ? weapons : items).push_back(no);
    isWeaponSlot = itemIdx >= 3;
    const auto& list = isWeaponSlot ? weapons : items;
    const std::size_t index = static_cast<std::size_t>(isWeaponSlot ? itemIdx - 3 : itemIdx);
    // Without shop data both lists stay empty, so an index that passes this test also means that
    // shop is set for the lines below.
    if (itemIdx >= 0 && index < list.size()) {
        shopno = list[index];
        itemNo = shop->datGetItemno(shopno);
        if (isWeaponSlot) engine::Debug::Log("super weapon shono = " + shopno + ", itemno = " + itemNo);
        onInit();
        return;
    }
    // An unfilled slot shows only its empty background. isInit_ stays false, so OnClick stops
    // early and OnDestroy has no listeners to remove.
    if (iconObj_) iconObj_->SetActive(false);
    if (emptyBg) emptyBg->gameObject()->SetActive(true);
}

void PVPPanelItem::listen(bool on) {
    // Asking for the state already in force does nothing, so the listeners are not registered
    // twice.
    if (on == listening_) return;
    listening_ = on;
    dead_ = Callback<>::bind(this, &PVPPanelItem::msgPlayerDead);
    used_ = decltype(used_)::bind(this, &PVPPanelItem::msgItemCuonsume);
    operateSimple_ = Callback<bool>([](bool) {});
    listenGameEvent(on, GameEvents::EVT_BATTLE_PLAYER_DEAD, dead_);
    listenGameEvent(on, GameEvents::EVT_ITM_ROOM_USED, used_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_OPERATE_SIMPLE, operateSimple_);
}

void PVPPanelItem::onInit() {
    if (emptyBg) emptyBg->gameObject()->SetActive(false);
    listen(true);
    if (auto* ring = cdComponent.get()) ring->disableKeep = true;
    const auto row = itemRow(itemNo);
    std::optional<std::string> bundle, sprite;
    // A weapon takes its sprite name from the item row and a fixed bundle; for a plain item the
    // table fills in both names. If either is missing, the icon is left alone and a warning is
    // logged.
    if (row && isWeaponSlot) {
        bundle = "icon_item";
        sprite = row->itemIcon;
    } else if (row) {
        DataAccessor::instance().itmGetData()->datGetBattleItemIcon(itemNo, bundle, sprite);
    }
    if (bundle && sprite && !sprite->empty())
        showHudSprite(BuffIcon, *bundle, *sprite);
    else
        engine::Debug::LogWarning("battle item " + itemNo + ": no icon in the item table");
    cost_point = row ? row->cost_battle_point : 0;
    if (BuffCountText) BuffCountText->setText(std::to_string(cost_point));
    isInit_ = true;
    // Plain items are usable from here on, and so are weapons in a reback room. Other weapons are
    // held by m_cdWait until the room has started, and then run their opening cooldown.
    if (!isWeaponSlot || RoomCaster::isRebackRoom) return;
    if (auto* ring = cdComponent.get()) ring->cdEnterWait();
    m_cdWait = true;
    // If the room is already running, the opening cooldown starts at once; otherwise the coroutine
    // checks every half second.
    if (RoomCaster::instance && RoomCaster::instance->isStart())
        _msgRefreshCD(false, true, 0);
    else
        StartCoroutine(coWaitBattleRealStart());
}

engine::Routine PVPPanelItem::coWaitBattleRealStart() {
    while (!(RoomCaster::instance && RoomCaster::instance->isStart())) co_await engine::WaitForSeconds{0.5f};
    _msgRefreshCD(false, true, 0);
}

void PVPPanelItem::OnDestroy() {
    if (isInit_) {
        listen(false);
        if (auto* ring = cdComponent.get()) ring->cdStop(false, 0);
    }
    // waitpoint loops until the points suffice, so it has to be stopped when the button goes away.
    StopCoroutine(waitpoint_);
}

void PVPPanelItem::msgPlayerRageChaged(float newRage) {
    // The icon is fully opaque once the value reaches the cost and dimmed to 0.7 alpha below it:
    // with a cost of 50, 50 is opaque and 49.5 is dimmed.
    if (BuffIcon)
        BuffIcon->setColor(newRage >= static_cast<float>(cost_point) ? glm::vec4(1.0f)
                                                                     : glm::vec4(1, 1, 1, 0.7f));
}

void PVPPanelItem::msgItemUpdate() {
    if (auto* s = ModuleServices::current()) cost_point = s->itmHandle.itmBattleGetItemCount(itemNo);
    if (BuffCountText) BuffCountText->setText(std::to_string(cost_point));
}

// Either puts the button on hold (cdWait) or ends the hold and starts a cooldown. A weapon's
// opening cooldown takes its length from the config in seconds; any other runs from the room
// server's current time to cdEndTime, both in milliseconds. An end of 95000 at time 90000 gives
// 5000 ms, so the ring plays 5 seconds; an end already past gives 0.
void PVPPanelItem::_msgRefreshCD(bool cdWait, bool isInit, std::int64_t cdEndTime) {
    if (cdWait) {
        m_cdWait = true;
        if (auto* ring = cdComponent.get()) ring->cdEnterWait();
        return;
    }
    m_cdWait = false;
    // A cooldown that is already running is not restarted or lengthened, though the hold has been
    // lifted by now.
    if (isCD_) return;
    isCD_ = true;
    std::int64_t lengthMs = 0;
    if (isWeaponSlot && isInit) {
        const auto config = DataAccessor::instance().configGetData();
        lengthMs = RoomCaster::isRebackRoom || !config ? 0 : std::int64_t{config->dtcGetSuperCD()} * 1000;
    } else {
        const std::int64_t now = RoomCaster::instance ? RoomCaster::instance->rmGetCurSevRmTime() : 0;
        lengthMs = std::max<std::int64_t>(0, cdEndTime - now);
    }
    auto* ring = cdComponent.get();
    // With no ring there is nothing to call back, and isCD_ would stay true and refuse every
    // press, so the cooldown ends right away.
    if (!ring) return itemCDFinished();
    ring->cdPlay(static_cast<float>(lengthMs) / 1000.0f, 0, true,
                 Callback<>::bind(this, &PVPPanelItem::itemCDFinished), 360, true);
}

void PVPPanelItem::itemCDFinished() {
    isCD_ = false;
    const TankAvatar* own = ownTank();
    const FireControlEx* fire = own ? own->fireHandle.get() : nullptr;
    // The highlight wait is skipped when the player has no tank or fire control, or carries a
    // temporary equip.
    if (!fire || HelperUtils::hlpIsTempEquip(std::atoi(fire->m_fireData.equipno.c_str()))) return;
    // The earlier wait is stopped first, so that at most one polling loop runs for this button.
    StopCoroutine(waitpoint_);
    waitpoint_ = StartCoroutine(waitpoint());
}

// Once the battle points pay for the item, the new player's highlight is asked for.
engine::Routine PVPPanelItem::waitpoint() {
    // The price is read from the item table once, before the loop; only the player's points are
    // read again each second.
    const auto row = itemRow(itemNo);
    const int cost = row ? row->cost_battle_point : 0;
    for (;;) {
        int points = 0;
        if (row && PropertyBindCacheMgr::Get(std::string(ProperyCacheConfig::PLAYER_BATTLE_POINT), points) &&
            points >= cost)
            break;
        co_await engine::WaitForSeconds{1.0f};
    }
    SuperWeaponNotice(true);
}

// Both showing and hiding apply only to players up to the protection level from the config, and
// only to super-weapon entries. Hiding switches off this button's own effect object, while showing
// sends an event that carries the button, and sends none once the room is over.
void PVPPanelItem::SuperWeaponNotice(bool isShow) {
    const Player* player = Player::current();
    const auto config = DataAccessor::instance().configGetData();
    const auto shop = DataAccessor::instance().shopGetData();
    if (!player || !player->user || !config || !shop ||
        player->user->lv() > config->dtcGetCNewUserProtectLv() || !shop->datIsShopTypes(shopno, kSuperWeapon))
        return;
    if (!isShow) {
        if (uieffectObj) uieffectObj->SetActive(false);
        return;
    }
    if (RoomCaster::roomState != RoomCaster::RoomState::OVER)
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_NEW_USER_NOTICE), this,
                             std::string("SuperWeapon"), false);
}

void PVPPanelItem::msgItemCuonsume(std::string itemId, std::int32_t count, std::int64_t cdEndTime) {
    // The event can name another slot's item, so the number must match; a count of zero or less
    // starts no cooldown.
    if (count > 0 && itemId == itemNo) _msgRefreshCD(false, false, cdEndTime);
}

// Death clears a plain item's cooldown at once. A weapon keeps a running cooldown, but one still
// on hold is released with an end time of 0, which gives a cooldown of zero length.
void PVPPanelItem::msgPlayerDead() {
    if (!isWeaponSlot) {
        if (auto* ring = cdComponent.get()) ring->cdStop(false, 0);
        isCD_ = false;
    } else if (m_cdWait) {
        _msgRefreshCD(false, false, 0);
    }
}

// A false answer also records the time of sending, so this must be the last check before a
// request. After a request at 10.0 s a tap at 10.6 s is refused and one at 11.0 s goes through;
// the far negative start value lets the first tap pass.
bool PVPPanelItem::repeatGuarded() {
    if (realNow() - lastSentAt_ < kRepeatGuardSeconds) return true;
    lastSentAt_ = realNow();
    return false;
}

void PVPPanelItem::OnClick() {
    // The highlight is taken down on any press, even one that is refused further on.
    SuperWeaponNotice(false);
    if (!isInit_) return;
    if (isCD_) {
        notice(itemNo, Localization::Get("ui_battle_notice_cooldown"));
        return;
    }
    HelperUtils::hlpPlyButtonSound();
    TankAvatar* own = ownTank();
    if (!own || own->isDead) return;
    // The price is checked here before anything is sent, so a player short of points gets a notice
    // instead of a request.
    if (battlePoints() < cost_point) {
        notice(itemNo, formatNotEnough());
        return;
    }
    if (!ScriptBridge::callBool("GameHelper.UseItemChecker", {itemNo, true}, false)) return;
    // Weapons are requested by item number alone and obey the hold. Other items go through
    // useItem, which needs the id of an owned item.
    if (isEquipKind(itemNo)) {
        if (m_cdWait || repeatGuarded()) return;
        if (RoomCaster::instance) RoomCaster::instance->sevRoomUseWeaponRequest(itemNo);
        return;
    }
    useItem(*own);
}

void PVPPanelItem::useItem(TankAvatar& own) {
    auto* s = ModuleServices::current();
    const auto item = s ? s->itmHandle.itmGetItem(itemNo) : nullptr;
    // The request names the owned item by its id, so an item that is absent or has no id is
    // reported as not enough.
    if (!item || !item->id()) {
        notice(itemNo, Localization::Get("ui_item_count_not_enough"));
        return;
    }
    RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    const std::string id = *item->id();
    const auto row = itemRow(itemNo);
    const std::string use = row && row->clientusetype ? *row->clientusetype : "";
    // The row's use type picks the path: "fly" needs a locked target, "fixed" needs a free spot in
    // front of the turret, and anything else, an empty type included, is sent without a position.
    if (use == "fly") return useFly(own, id);
    if (use != "fixed") {
        if (!repeatGuarded()) room->sevRoomUseItemRequest(id, itemNo, false, 0, 0, 0);
        return;
    }
    engine::Transform* turret = own.getTurretTransform();
    if (!turret) return;
    const auto drop =
        fixedDropPoint(own.lastPosition(), *turret, row->clientusetPosition, clientUsePositionOffset);
    if (!drop) {
        popMessage("ui_use_item_limit_tip");
        return;
    }
    // The guard is asked only after a spot was found, so a refused placement does not use up the
    // one-second window.
    if (!repeatGuarded()) room->sevRoomUseItemRequest(id, itemNo, true, drop->x, drop->y, drop->z);
}

std::optional<glm::vec3> PVPPanelItem::fixedDropPoint(const glm::vec3& from, const engine::Transform& turret,
                                                      const glm::vec3& usePosition,
                                                      const glm::vec3& checkOffset) {
    // Both offsets are in the turret's own axes and are turned with it. From (0,0,0) with an
    // unturned turret, a use position of (0,0,3) and a check offset of (0,0,0.5), the drop is at
    // (0,0,3) and the check point at (0,0,3.5).
    const glm::vec3 drop = from + turret.rotation() * usePosition;
    const glm::vec3 check = drop + turret.rotation() * checkOffset;
    // The ray starts 0.1 above the starting point and runs along the turret's forward axis for the
    // distance to the check point, 3.5 in that example, so an obstacle just past the drop refuses
    // it too.
    if (engine::Physics::Raycast(from + glm::vec3(0, 0.1f, 0), turret.forward(), glm::distance(from, check),
                                 kPlacementMask))
        return std::nullopt;
    return drop;
}

// Takes two presses: the first switches the aiming mode on and sends nothing, the second sends the
// request at the locked target. Without a battle frame there is no mode to enter, and the first
// press already looks for a target.
void PVPPanelItem::useFly(TankAvatar& own, const std::string& itemId) {
    BattleGameFrame* frame = game::Services::current().get<BattleHudHost>().battleFrame();
    if (frame && !frame->isSuperFlyMode) {
        frame->isSuperFlyMode = true;
        if (particleObj) particleObj->SetActive(true);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_ENTER_SUPER_FLY_MODE), true);
        SuperWeaponNotice(true);
        popMessage("ui_open_super_fly_model_tip");
        return;
    }
    const LockCaster* lock =
        own.fireHandle && own.fireHandle->lockHandle ? own.fireHandle->lockHandle.get() : nullptr;
    // An entity id of 0 counts as no target. The mode stays on in this case, so the player can
    // lock on and press again.
    if (!lock || !lock->isValidLastLockData() || lock->getLastLockData().entityId == 0) {
        popMessage("ui_must_have_target");
        return;
    }
    if (frame) frame->isSuperFlyMode = false;
    if (particleObj) particleObj->SetActive(false);
    const auto& target = lock->getLastLockData();
    // The x and z come from the locked target, while the height is a constant and not the target's
    // own.
    if (!repeatGuarded() && RoomCaster::instance)
        RoomCaster::instance->sevRoomUseItemRequestWithUserId(itemId, itemNo, true, target.targetPos.x, 9.81f,
                                                              target.targetPos.z, target.entityId);
}

}  // namespace game
