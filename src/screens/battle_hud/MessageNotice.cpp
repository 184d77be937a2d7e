/*
 * Listens to the battle's events and turns each into a notice or pop-up taken from the object
 * pool. `Awake` binds the callbacks and registers them. A battle notice then goes from its handler
 * through `InitObj` or `InitObj2` to `take`, which places a pooled copy on the layer, and on to
 * `itemRefresh`, which fills and plays it. Kill and damage pop-ups skip that path and take their
 * own types from the pool. The super-weapon highlight uses no pool: it lights an effect that
 * already exists and turns it off by coroutine.
 */
#include "screens/battle_hud/MessageNotice.h"

#include <algorithm>

#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "helpers/HelperUtils.h"
#include "screens/battle_hud/DamagePop.h"
#include "screens/battle_hud/HudItems.h"
#include "screens/battle_hud/KillPopMsg.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// `KillRewardNotice` looks for a standing notice by this name among the layer's children, so
// adding up rewards depends on the pooled copy bearing exactly this name.
constexpr const char* kKillRewardClone = "KillCrystalNotice(Clone)";

}  // namespace

// `superwPPI` and `waitTime2` are not registered because `NewUserNotice` fills them on each call.
void MessageNotice::describe(engine::TypeBuilder<MessageNotice>& t) {
    t.field("noticeTrans", &MessageNotice::noticeTrans)
        .field("bnObj", &MessageNotice::bnObj)
        .field("pifcnObj", &MessageNotice::pifcnObj)
        .field("gmnObj", &MessageNotice::gmnObj)
        .field("baObj", &MessageNotice::baObj)
        .field("ibaObj", &MessageNotice::ibaObj)
        .field("CostNotice", &MessageNotice::CostNotice)
        .field("SWeaponNoticeObj", &MessageNotice::SWeaponNoticeObj)
        .field("TenKillNoticeObj", &MessageNotice::TenKillNoticeObj)
        .field("KillCrystalNoticeObj", &MessageNotice::KillCrystalNoticeObj)
        .field("KillPopMsgObj", &MessageNotice::KillPopMsgObj)
        .field("DamagePopObj", &MessageNotice::DamagePopObj)
        .field("isOpen", &MessageNotice::isOpen)
        .field("addPPI", &MessageNotice::addPPI)
        .field("waitTime", &MessageNotice::waitTime);
}

engine::GameObject* MessageNotice::costNoticeTemplate(engine::Ref<engine::GameObject>& ownCopy,
                                                      engine::Transform* parent) {
    // A layer that stands but has no `CostNotice` set falls through to the copied cell as well.
    if (auto* notices = instance())
        if (auto* templ = notices->CostNotice.get()) return templ;
    // A failed load leaves `ownCopy` null, so the next call tries again and logs again.
    if (!ownCopy) {
        ownCopy = UIManager::instantiateTemplate(kCostNoticeCell, parent);
        if (auto* copy = ownCopy.get())
            copy->SetActive(false);
        else
            engine::Debug::LogWarning(std::string("no cost notice template: ") + kCostNoticeCell);
    }
    return ownCopy.get();
}

void MessageNotice::Awake() {
    instance_ = this;
    // The callbacks are members bound before `listen`, because the same objects are handed over
    // for registering and for removing.
    battleNotice_ = decltype(battleNotice_)::bind(this, &MessageNotice::BattleNotice);
    itemFail_ = decltype(itemFail_)::bind(this, &MessageNotice::PvpItemFailConsumeNotice);
    bigAttack_ = decltype(bigAttack_)::bind(this, &MessageNotice::TakeBigAttackItemNotice);
    dropNotice_ = decltype(dropNotice_)::bind(this, &MessageNotice::InitTriggerDropNotice);
    sweaponKill_ = decltype(sweaponKill_)::bind(this, &MessageNotice::SWeaponKillNotice);
    tenKill_ = decltype(tenKill_)::bind(this, &MessageNotice::TenKillNotice);
    killReward_ = decltype(killReward_)::bind(this, &MessageNotice::KillRewardNotice);
    over_ = decltype(over_)::bind(this, &MessageNotice::destroyGo);
    newUser_ = decltype(newUser_)::bind(this, &MessageNotice::NewUserNotice);
    killPop_ = decltype(killPop_)::bind(this, &MessageNotice::ShowKillOtherTopMsg);
    damagePop_ = decltype(damagePop_)::bind(this, &MessageNotice::ShowDamageTopMsg);
    listen(true);
}

void MessageNotice::OnDestroy() {
    listen(false);
    // Cleared only while it still points here: if another layer has already woken and taken the
    // place, it stays the instance.
    if (instance_.get() == this) instance_ = nullptr;
}

void MessageNotice::listen(bool on) {
    // Makes repeated calls harmless: a handler is neither registered twice nor removed when it was
    // not registered.
    if (on == listening_) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_BATTLE_OVER, over_);
    listenGameEvent(on, GameEvents::EVT_PLY_BATTLE_NOTICE, battleNotice_);
    listenGameEvent(on, GameEvents::EVT_ITM_CONSUME_ITEM_NOTICE, itemFail_);
    listenGameEvent(on, GameEvents::EVT_TAKE_BIG_ATTACK_NOTICE, bigAttack_);
    listenGameEvent(on, GameEvents::EVT_TRIGGER_DROP_NOTICE, dropNotice_);
    listenGameEvent(on, GameEvents::EVT_SWEAPON_KILL_NOTICE, sweaponKill_);
    listenGameEvent(on, GameEvents::EVT_TEN_KILL_NOTICE, tenKill_);
    listenGameEvent(on, GameEvents::EVT_KILL_REWARD_NOTICE, killReward_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_NEW_USER_NOTICE, newUser_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL_REWARD_NOTICE, killPop_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_DAMAGE_NOTICE, damagePop_);
}

// Looks the layer up by name on first need and keeps it in `noticeTrans`; a failed search is
// repeated on the next call. Callers must expect null.
engine::Transform* MessageNotice::layer() {
    if (!noticeTrans)
        if (auto* found = engine::GameObject::Find("transNotice")) noticeTrans = found->transform();
    return noticeTrans.get();
}

void MessageNotice::ShowKillOtherTopMsg(glm::vec3 position, std::int32_t count, std::string Rewardtype,
                                        engine::Transform* parent) {
    if (count < 1) return;
    ObjectCachePool* pool = ObjectCachePool::instance();
    engine::GameObject* templ = KillPopMsgObj.get();
    if (!pool || !templ) {
        engine::Debug::LogWarning("notice layer: no kill pop-up template or pool");
        return;
    }
    // Placed at the origin of `parent`, so the pop-up follows that transform rather than
    // `position`.
    auto* pop = pool->ocpNew<KillPopMsg>(templ->name(), templ, parent, glm::vec3(0.0f));
    if (!pop || Rewardtype.empty()) return;
    std::int32_t counts[4] = {};  // dollars, jewels, score, experience
    // The order must match `counts` and the parameters of `SetMsg`, since the index found here
    // picks the slot. For "score" with a count of 30 the index is 2, the counts become 0, 0, 30, 0
    // and the pop-up shows "+30".
    static constexpr const char* kTypes[] = {"coin", "dd", "score", "exp"};
    const auto* kind = std::find(std::begin(kTypes), std::end(kTypes), Rewardtype);
    if (kind == std::end(kTypes)) return;
    counts[kind - std::begin(kTypes)] = count;
    pop->SetMsg(position, counts[0], counts[1], counts[2], counts[3]);
}

void MessageNotice::ShowDamageTopMsg(glm::vec3 position, std::int32_t damage, bool critical) {
    ObjectCachePool* pool = ObjectCachePool::instance();
    engine::GameObject* templ = DamagePopObj.get();
    if (!pool || !templ || !layer()) {
        engine::Debug::LogWarning("notice layer: no damage pop-up template, pool or \"transNotice\"");
        return;
    }
    // Created at the layer's origin; the hit's position is passed on to `dmpSetDamage`.
    if (auto* pop = pool->ocpNew<DamagePop>(templ->name(), templ, layer(), glm::vec3(0.0f)))
        pop->dmpSetDamage(position, damage, critical);
}

// Gets a notice for the template from the pool and puts it where the template stands. Returns
// null, after a warning, when the template, the pool or the layer is absent; both callers then
// skip the filling.
NoticeCache* MessageNotice::take(engine::GameObject* templateObj) {
    ObjectCachePool* pool = ObjectCachePool::instance();
    // The call of `layer()` also fills `noticeTrans`, which is used as the parent below.
    if (!templateObj || !pool || !layer()) {
        engine::Debug::LogWarning(
            "notice layer: no template, pool or \"transNotice\"; the notice is not shown");
        return nullptr;
    }
    auto* notice = pool->ocpNew<NoticeCache>(templateObj->name(), templateObj, noticeTrans.get(),
                                             templateObj->transform()->localPosition());
    if (!notice) return nullptr;
    notice->transform()->setLocalScale(glm::vec3(1.0f));
    // A template that was never laid out (it stays hidden) has no local position yet: a notice stands
    // where its template is placed, above the sight, not over the numbers of a hit.
    using engine::ui::RectTransform;
    if (auto* from = dynamic_cast<RectTransform*>(templateObj->transform()))
        if (auto* to = dynamic_cast<RectTransform*>(notice->transform()))
            to->setAnchoredPosition(from->anchoredPosition());
    return notice;
}

// The previous notice goes back to the pool before the next is taken, which keeps this group to
// one at a time. When `take` fails, `lastNoticeCache` becomes null and nothing is shown.
void MessageNotice::InitObj(engine::GameObject* templateObj, const NoticeCache::NoticeCacheData& data) {
    if (auto* last = lastNoticeCache.get(); last && ObjectCachePool::instance())
        ObjectCachePool::instance()->Store(engine::Ref<ObjectCache>(last), false);
    lastNoticeCache = take(templateObj);
    if (auto* notice = lastNoticeCache.get()) notice->itemRefresh(data);
}

// Does not return the previous notice, so several can stand together. `lastNoticeCache2` names
// only the newest; an older one leaves through its own `finishPlay`.
void MessageNotice::InitObj2(engine::GameObject* templateObj, const NoticeCache::NoticeCacheData& data) {
    lastNoticeCache2 = take(templateObj);
    if (auto* notice = lastNoticeCache2.get()) notice->itemRefresh(data);
}

void MessageNotice::BattleNotice(std::string itemNo, std::int32_t num, bool IsShowText) {
    if (!isOpen) return;
    InitObj(bnObj.get(), {.type = "BattleNotice", .itemNo = itemNo, .num = num, .IsShowText = IsShowText});
}

void MessageNotice::TakeBigAttackItemNotice(std::string itemNo, std::int64_t userId, bool IsShowText) {
    if (!isOpen) return;
    InitObj(baObj.get(),
            {.type = "BigAttack", .userID = userId, .equipNo = itemNo, .IsShowText = IsShowText});
}

// Only drops of type "weapon" are announced, and the positions are not needed for it. `time` is in
// milliseconds, as `dropCountdown` divides it by 1000, and `msg` is a localization key rather than
// finished text.
void MessageNotice::InitTriggerDropNotice(std::int32_t time, std::vector<glm::vec3>, std::string type) {
    if (type != "weapon" || !isOpen) return;
    InitObj(ibaObj.get(), {.type = "TriggerDropNotice",
                           .msg = "ui_notice_bigattack_come",
                           .keepTime = time,
                           .IsShowText = true});
}

void MessageNotice::PvpItemFailConsumeNotice(std::string itemNo, std::string msg) {
    if (!isOpen) return;
    NoticeCache::NoticeCacheData data{.type = "PvpItemFailConsume", .msg = msg, .IsShowText = true};
    (isEquipKind(itemNo) ? data.equipNo : data.itemNo) = itemNo;
    InitObj(pifcnObj.get(), data);
}

// Has no `isOpen` check, unlike the battle notices, so it also works before the battle window has
// opened.
void MessageNotice::GeneralMsgNotice(std::string msg) {
    InitObj(gmnObj.get(), {.type = "GeneralMsg", .msg = msg, .IsShowText = true});
}

void MessageNotice::SWeaponKillNotice(bool isReverge) {
    if (!isOpen) return;
    // `isReverge` decides in `itemRefresh` whether the notice's text is visible; the same holds
    // for the ten-kill notice.
    InitObj2(SWeaponNoticeObj.get(),
             {.type = "SWeaponKillNotice", .IsShowText = true, .isReverge = isReverge});
}

void MessageNotice::TenKillNotice(bool isReverge) {
    if (!isOpen) return;
    InitObj2(TenKillNoticeObj.get(), {.type = "TenKillNotice", .IsShowText = true, .isReverge = isReverge});
}

// Replaces a standing reward notice with a new one that carries the sum. With "crystal" 5 on
// screen, a further "crystal" 3 shows 8, and 8 is remembered for the next one. A "medal" 2
// arriving then replaces the notice and shows 2.
void MessageNotice::KillRewardNotice(std::string rewardkey, std::int32_t rewardcount) {
    if (!isOpen) return;
    // Uses `noticeTrans` directly: while no layer has been found yet, no notice can be standing on
    // it.
    engine::Transform* shown = noticeTrans ? noticeTrans->Find(kKillRewardClone) : nullptr;
    if (shown) {
        // Rewards of one key that arrive while the notice stands add up on it.
        if (rewardkey == killrewardlastrewardkey)
            rewardcount += killrewardlastrewardcount;
        else
            killrewardlastrewardcount = 0;
        // The old notice has to leave here because `InitObj2` returns none; otherwise the old
        // count and the sum would stand side by side.
        if (auto* notice = shown->gameObject()->GetComponent<NoticeCache>();
            notice && ObjectCachePool::instance())
            ObjectCachePool::instance()->Store(engine::Ref<ObjectCache>(notice), false);
    } else {
        // Nothing is standing, so counting starts anew even when the key is the same as last time.
        killrewardlastrewardcount = 0;
    }
    InitObj2(KillCrystalNoticeObj.get(), {.type = "KillRewardNotice",
                                          .IsShowText = true,
                                          .killRewardKey = rewardkey,
                                          .killRewardCount = rewardcount});
    // Remembered after the sum is formed, so the next reward adds to the total and not to the last
    // single amount.
    killrewardlastrewardkey = rewardkey;
    killrewardlastrewardcount = rewardcount;
}

void MessageNotice::NewUserNotice(PVPPanelItem* ppi, std::string type) {
    if (type != "SuperWeapon") return;
    const auto config = DataAccessor::instance().configGetData();
    // Without config the duration is 0, and `DisableShow2` turns the light off without waiting.
    waitTime2 = config ? static_cast<float>(config->dtcGetNewUserNoticeTime()) : 0;
    superwPPI = ppi;
    const PVPPanelItem* other = addPPI.get();
    // The light is delayed by `waitTime` when `addPPI` is unset or its effect is active; when
    // `addPPI` is set and its effect is not active, the light comes on at once.
    if (!other || (other->uieffectObj && other->uieffectObj->activeSelf())) {
        StartCoroutine(WaitShow());
    } else {
        lightSuperWeapon(true);
        StartCoroutine(DisableShow2());
    }
}

// Looks at `superwPPI` again on each call, because the panel item can be gone by the time a
// coroutine resumes.
void MessageNotice::lightSuperWeapon(bool on) {
    if (PVPPanelItem* ppi = superwPPI.get(); ppi && ppi->uieffectObj) ppi->uieffectObj->SetActive(on);
}

engine::Routine MessageNotice::WaitShow() {
    co_await engine::WaitForSeconds{waitTime};
    lightSuperWeapon(true);
    StartCoroutine(DisableShow2());
}

engine::Routine MessageNotice::DisableShow2() {
    // Counts down the member itself in steps of one second, so a fraction rounds up: 2.5 goes to
    // 1.5, 0.5 and -0.5, which makes three waits.
    while (waitTime2 > 0) {
        co_await engine::WaitForSeconds{1.0f};
        waitTime2 -= 1;
    }
    lightSuperWeapon(false);
}

// At the end of the battle, hands the latest notice of each group back to the pool; the event's
// argument is not used.
void MessageNotice::destroyGo(std::int64_t) {
    ObjectCachePool* pool = ObjectCachePool::instance();
    if (!pool) return;
    if (lastNoticeCache) pool->Store(engine::Ref<ObjectCache>(lastNoticeCache.get()), false);
    if (lastNoticeCache2) pool->Store(engine::Ref<ObjectCache>(lastNoticeCache2.get()), false);
}

}  // namespace game
