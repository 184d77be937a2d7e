/*
 * Drives one part's upgrade display from server records. `refreshLvupPart` is the entry: it ends
 * any wait for an answer, rescans the running upgrades, picks one of four states from level and
 * `uptime`, and leaves prices and ids in members that the click handlers read later. `ReduceTime`
 * then polls the recorded end times and redraws the countdown through `UpdateReducetimeText`.
 * Clicks go through a price check to a request, and the next refresh brings the result. An
 * `uptime` below zero means no upgrade, zero a finished one, and a positive value the end time in
 * seconds.
 */
#include "screens/upgrade_driver/PartUpgradeBlock.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquipPart.h"
#include "data/DataItem.h"
#include "engine/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "resources/TemplateLibrary.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/garage/TankPropertyMaths.h"
#include "screens/upgrade_driver/PartUpgradeUi.h"
#include "services/ModuleServices.h"
#include "ui/CDComponent.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;
using part_upgrade_ui::localized;
using part_upgrade_ui::shownSecondsLeft;

// A sent request blocks the next one for at most this long. A refresh ends the wait sooner, so an
// answer that never comes can't lock the buttons for good.
constexpr std::int64_t kPendingMs = 5000;

// Server time, because the end times it is compared with come from server records. Without a
// player it is 0, which makes every positive end time look like the future.
std::int64_t nowMs() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

std::shared_ptr<EquipPartInfo> partRow(const std::string& partno) {
    return DataAccessor::instance().eqpPartGetData()->eqpGetEquipPart(partno);
}

// The entry of a per-level list held to its last entry, as a number; 0 for an empty list.
std::int64_t levelEntry(const TextArray& list, std::int64_t index) {
    if (!list || list->empty()) return 0;
    // The clamp works at both ends: in a list of three entries, index 5 reads entry 2 and index -1
    // reads entry 0.
    const auto last = static_cast<std::int64_t>(list->size()) - 1;
    return HelperConversions::hlpObjectToLong(
        (*list)[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last))]);
}

// The speed-up view: a script part of its own bundle, pooled under its asset name.
constexpr const char* kSpeedupBundle = "luaui_speedupwindow";
constexpr const char* kSpeedupView = "SpeedupWindowRoot";

}  // namespace

// The callback is a member so that `Awake` and `OnDestroy` hand the same object to the messenger.
// It captures `this`, so it has to be unregistered before the block goes away.
PartUpgradeBlock::PartUpgradeBlock() : vip_([this] { refreshVip(); }) {}

void PartUpgradeBlock::Awake() {
    Messenger::SetListener(true, eventKey(GameEvents::EVT_USER_VIP_UPDATE), vip_);
    if (auto* lua = ManagerRegistry::Get<LuaManager>(LuaManager::kName))
        lua->Require("Controller.SpeedupWindowRoot");
}

void PartUpgradeBlock::OnDestroy() {
    Messenger::SetListener(false, eventKey(GameEvents::EVT_USER_VIP_UPDATE), vip_);
    giveBackSpeedupView();
}

void PartUpgradeBlock::showSpeedupView() {
    // Takes the block as a parameter instead of capturing `this`, since the load callback may run
    // after the block is gone and has to test for that first.
    const auto refresh = [](PartUpgradeBlock& block) {
        const auto& equip = block.curEquip;
        block.luaCacheObj->itemRefresh(LuaValue(
            Util::NewTextList({equip ? equip->equipno().value_or("") : "",
                               equip ? equip->id().value_or("") : "", block.equipPartId.value_or("")})));
    };
    // Set before the load starts. `giveBackSpeedupView` clears it, and that is how a load still in
    // flight learns that its view is no longer needed.
    speedupWanted_ = true;
    if (luaCacheObj) return refresh(*this);
    engine::Ref<PartUpgradeBlock> alive(this);
    TemplateLibrary::current().load(
        kSpeedupBundle, kSpeedupView, [alive, refresh](engine::GameObject* templ) {
            PartUpgradeBlock* block = alive.get();
            auto* pool = ObjectCachePool::instance();
            // The upgrade may have ended, or the window closed, while the view was loading.
            if (!block || !block->speedupWanted_ || !templ || !block->luaRootPoint || !pool) return;
            if (!block->luaCacheObj)  // a second load in flight finds the view already mounted
                block->luaCacheObj = engine::Ref<LuaUICacheObject>(pool->ocpNew<LuaUICacheObject>(
                    kSpeedupView, templ, block->luaRootPoint->transform(), glm::vec3(0.0f)));
            // The ids are read here, when the load ends, so the view gets the part shown now, even
            // if another was shown when the load began.
            refresh(*block);
        });
}

// May be called at any time and more than once. The flag is dropped before the early return, so a
// call made while nothing is mounted still cancels a pending load.
void PartUpgradeBlock::giveBackSpeedupView() {
    speedupWanted_ = false;
    if (!luaCacheObj) return;
    if (auto* pool = ObjectCachePool::instance())
        pool->Store(engine::Ref<ObjectCache>(luaCacheObj.get()), false);
    luaCacheObj = {};
}

// Example with limit 2: equipment A has parts p1 and p2 upgrading, B has p3. The limit is hit at
// p2, the walk goes on with B, and p3 with B's id is the result. If nothing is upgrading, both ids
// stay unset and the limit counts as not reached, whatever its value.
PartUpgradeBlock::UpgradingScan PartUpgradeBlock::scanUpgrading(const Records<protocol::Equip>& equips,
                                                                std::int64_t limit) {
    UpgradingScan scan;
    std::int64_t counted = 0;
    for (const auto& equip : equips) {
        for (const auto& part : equip->part()) {
            if (part->uptime() < 0) continue;
            scan.partno = part->id().value_or("");
            scan.equipid = equip->id().value_or("");
            if (++counted >= limit) {
                scan.limitReached = true;
                break;  // the next equipment's first upgrading part replaces this one
            }
        }
    }
    return scan;
}

// The 0 for a missing row or missing `curEquip` has an effect: each level from 0 up then counts as
// being at the cap, so the block shows the cap state and offers no upgrade.
int PartUpgradeBlock::maxLvOf(const protocol::EquipPart& part) const {
    const auto row = partRow(part.id().value_or(""));
    return row && curEquip ? TankPropertyMaths::partCap(*row, curEquip->star()) : 0;
}

std::string PartUpgradeBlock::levelName(const protocol::EquipPart& part) const {
    const auto name = DataAccessor::instance().eqpPartGetData()->eqpGetEquipPartLvName(
        part.id().value_or(""), part.lv(), configlvstep);
    return Localization::Get(name);
}

// `leftimefreelua` stays 0 until this has run, and `Awake` does not call it. At 0 the rule that
// makes short remaining times free is off, because `showSpeedPrice` asks for at least 1.
void PartUpgradeBlock::UpdateFreeTimeLua() {
    leftimefreelua =
        static_cast<int>(Util::CallMethodPRet<std::int64_t>("GameSetting.GetEquipSpeedUpFreeTime"));
}

void PartUpgradeBlock::showState(engine::GameObject* shown) {
    for (auto* group : {LvUpPart.get(), LvUpIng.get(), LvUpOver.get(), MaxLv.get()})
        if (group) group->SetActive(group == shown);
    // The null test matters when `shown` is null: an unbound group would equal it, and its button
    // would be switched on.
    for (const auto& [group, button] : {std::pair{LvUpPart, LvUpPartBtn}, std::pair{LvUpIng, LvUpIngBtn},
                                        std::pair{LvUpOver, LvUpOverBtn}, std::pair{MaxLv, MaxLvBtn}})
        setActive(button, group.get() && group.get() == shown);
}

// Everything derived from the previous part is reset before the new one is looked at. With a null
// part the scan result is still renewed, but the visible state group is left as it was.
void PartUpgradeBlock::refreshLvupPart(const std::shared_ptr<protocol::EquipPart>& part) {
    // A refresh counts as the answer to an outstanding request, so the buttons work again at once
    // instead of after the full wait.
    pendingSinceMs_ = -1;
    equipPartId.reset();
    isLvUpFree = false;
    Lvupingequippartno.reset();
    noEquipPartcanLvUping = false;
    auto* services = ModuleServices::current();
    const auto scan =
        scanUpgrading(services ? services->eqcHandle.eqcGetEquips() : Records<protocol::Equip>{},
                      Util::CallMethodPRet<std::int64_t>("MaxLvupingCount"));
    Lvupingequippartno = scan.partno;
    // The equipment id keeps its old value when the scan finds nothing. `ClickLvUpBtn` tests the
    // part number as well, and that one has been cleared by then.
    if (scan.equipid) Lvupingequipid = scan.equipid;
    noEquipPartcanLvUping = scan.limitReached;
    if (auto* cd = LvUpIngTimeSliderImg.get()) cd->cdStop(false, 1);
    if (!part) return giveBackSpeedupView();
    curequippartId = equipPartId = part->id().value_or("");
    const int maxLv = maxLvOf(*part);
    if (windowVariant && levelIcons) levelIcons(part->lv(), maxLv);
    setText(lvupLv, fmt::format("LV.{0}/{1}", part->lv(), maxLv));
    const std::string name = windowVariant ? levelName(*part) : std::string();
    bool running = false;  // the speed-up view stays only under an upgrade that is still running
    // The cap is tested before `uptime`, so a part at its cap shows that state even if its record
    // still carries an end time.
    if (part->lv() >= maxLv) {
        showState(MaxLv.get());
        setText(lvupMaxName, name);
        setText(MaxLvText, localized("ui_equip_maxlv_des"));
    } else if (part->uptime() == 0) {
        showState(LvUpOver.get());
        setText(lvupOverName, name);
    } else if (part->uptime() < 0) {
        showReady(*part, name);
    } else {
        curLvUpingequippartId = curequippartId;
        const auto row = partRow(*equipPartId);
        const auto lv = part->lv();
        // Lists are indexed from level 1: a part at level 3 reads entry 2, the time for going from
        // 3 to 4. With 600 seconds there and a reduction of 0.1, `lvupNeedtime` becomes 540.
        const float duration = row ? static_cast<float>(levelEntry(row->lvuptime, lv - 1)) : 0.0f;
        lvupNeedtime = duration * (1 - HelperUtils::GetLevelUpBetweenTimeReducePercent());
        // Widened before multiplying, since a present-day time in seconds times 1000 does not fit
        // in 32 bits.
        const std::int64_t leftMs = std::int64_t{part->uptime()} * 1000 - nowMs();
        if (leftMs > 0) {
            showState(LvUpIng.get());
            lefttime = static_cast<float>(shownSecondsLeft(part->uptime(), nowMs()));
            setText(LvUpIngTimeText,
                    HelperUtils::hlpGetCountDownTimeStringHMS(static_cast<int>(lefttime), true));
            // The slider takes the full time and the part already elapsed: with 540 seconds in
            // total and 200 left, it starts at 340.
            if (auto* cd = LvUpIngTimeSliderImg.get())
                cd->cdPlay(lvupNeedtime, lvupNeedtime - lefttime, false, nullptr, 360, false);
            showSpeedPrice(*part, true);
            setText(lvupingName, name);
            showSpeedupView();
            running = true;
        } else {
            // The end time has passed but the record does not say finished yet. The part is shown
            // as finished, and a price of 0 keeps `QuickLvUp` from turning the click away.
            lefttime = static_cast<float>(leftMs) / 1000.0f;
            needUseDDCount = 0;
            showState(LvUpOver.get());
            setText(lvupOverName, name);
        }
    }
    if (!running) giveBackSpeedupView();
    // Countdown tracking over every end time the host recorded.
    std::vector<std::pair<std::string, int>> times(parttimemaps.begin(), parttimemaps.end());
    // Sorted by time so that `ReduceTime` can walk from the soonest end to the latest. End times
    // 300, -1 and 100 become -1, 100, 300, with the entries that have no upgrade in front.
    std::stable_sort(times.begin(), times.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    TimeList.clear();
    for (const auto& [no, t] : times) TimeList.push_back(t);
    curmintimeidx = 0;
    equipPart_ = part;
    const std::int64_t now = nowMs();
    if (std::any_of(TimeList.begin(), TimeList.end(),
                    [now](int v) { return std::int64_t{v} * 1000 > now; })) {
        // The old routine is stopped first, or two would advance the same `curmintimeidx`. The
        // flag has to be set before the start because the loop tests it on entry.
        if (reduce_) StopCoroutine(reduce_);
        reduce_ = {};
        isStarReduceTime = true;
        if (gameObject()->activeInHierarchy()) reduce_ = StartCoroutine(ReduceTime());
    }
}

// Without a row the required level is 0 and the amount -1. Without a player no level limit is
// shown.
void PartUpgradeBlock::showReady(const protocol::EquipPart& part, const std::string& name) {
    showState(LvUpPart.get());
    const auto row = partRow(part.id().value_or(""));
    const std::int64_t need = row ? levelEntry(row->lvupsl, part.lv() - 1) : 0;
    const Player* player = Player::current();
    const bool levelLimited = player && player->user && player->user->lv() < need;
    setActive(lvupLVlimitobj, levelLimited);
    if (levelLimited) setText(lvupLVlimitText, localized("ui_equippart_lvup_lvlimit", need));
    std::optional<std::string> type;
    // The cost index is held to the last row: with five rows, a part at level 7 pays row 4.
    const std::int64_t amount =
        row && !row->lvupex.empty()
            ? HelperUtils::hlpGetEquipUpCost(
                  part.id().value_or(""),
                  std::min<std::int32_t>(part.lv() - 1, static_cast<std::int32_t>(row->lvupex.size()) - 1),
                  type)
            : -1;  // no cost row: no price and no level-up
    if (windowVariant) {
        needUseCoinCount = amount;
    } else {
        showCost(type, amount);
        needUsemoneyCount = amount;
    }
    setText(lvuplimitName, name);
    if (auto* button = lvupButton.get()) {
        // The two obstacles look different: a player level that is too low hides the button, while
        // a missing price leaves it visible but disabled.
        button->gameObject()->SetActive(!levelLimited);
        button->setInteractable(!levelLimited && amount >= 0);
    }
    setText(lvupButtonText, localized("ui_button_lvup"));
    // The button carries its own label beside the price.
    if (auto* t = lvupButtonText.get()) t->gameObject()->SetActive(false);
}

// The shortage is worked out here and kept in `ismoneylimit` and `limitinfo`; a later click relies
// on these and does not check the holdings again.
void PartUpgradeBlock::showCost(const std::optional<std::string>& type, std::int64_t amount) {
    usetype = type;
    ismoneylimit = type && HelperUtils::hlpItemLimit(*type, amount, limitinfo);
    setText(lvupCoinLimitText, amount >= 0 ? std::to_string(amount) : std::string());
    // Switched off first, so that the previous currency's icon does not stay beside the new amount
    // when the type or its sprite is missing.
    if (auto* icon = lvupmoneyicon.get()) icon->setEnabled(false);
    if (type && !type->empty() && lvupmoneyicon.get()) {
        const std::string key = *type == "dollar" ? "ui_coin" : *type == "crystal" ? "ui_jewe" : *type;
        std::string bundle = "icon_item", sprite = key;
        if (*type != "dollar" && *type != "crystal") {
            const auto item = DataAccessor::instance().itmGetData()->datGetItem(*type);
            sprite = item ? item->itemIcon : std::string();
        }
        if (!sprite.empty()) loadIcon(lvupmoneyicon, bundle, sprite);
    }
}

// Besides drawing, this sets `isLvUpFree`, which `UpdateReducetimeText` tests on later ticks: once
// free, the speed-up stays free until the next refresh.
void PartUpgradeBlock::showFree() {
    isLvUpFree = true;
    setActive(QuickLvUpCostIcon, false);
    if (auto* t = QuickLvUpCostText.get()) t->gameObject()->SetActive(false);
    if (auto* t = QuickLvUpCostFreeText.get()) {
        t->gameObject()->SetActive(true);
        t->setText(localized("ui_levelup_free"));
    }
    needUseDDCount = 0;
}

// Free in three cases: the remaining time is within `leftimefreelua`, the part's level is within
// its free level, or the cost is below 1. With 300 free seconds, 240 left and cost 5 it is free;
// with 600 left, cost 12, level 3 and free level 2 it costs 12. The free level is looked up on a
// refresh only, not on countdown ticks.
void PartUpgradeBlock::showSpeedPrice(const protocol::EquipPart& part, bool withFreeLevel) {
    const std::string partno = part.id().value_or("");
    const int seconds = static_cast<int>(lefttime);
    std::int64_t cost = HelperUtils::hlpGetEquipSpeedCost(partno, seconds);
    if (withFreeLevel) cost = std::max<std::int64_t>(0, cost);
    std::int64_t freeLevel = 0;
    if (withFreeLevel) {
        const auto frees = DataAccessor::instance().configGetData()->dtcGetLevelUpFreeMap();
        for (const auto& [no, level] : frees)
            if (no == partno) freeLevel = level;
    }
    if (leftimefreelua >= 1 && cost >= 1 && seconds <= leftimefreelua) return showFree();
    if (cost >= 1 && (!withFreeLevel || part.lv() > freeLevel)) {
        isLvUpFree = false;
        setActive(QuickLvUpCostIcon, true);
        if (auto* t = QuickLvUpCostText.get()) {
            t->gameObject()->SetActive(true);
            t->setText(std::to_string(cost));
        }
        if (auto* t = QuickLvUpCostFreeText.get()) t->gameObject()->SetActive(false);
        needUseDDCount = cost;
        return;
    }
    showFree();
}

void PartUpgradeBlock::UpdateReducetimeText() {
    if (!equipPart_ || equipPart_->lv() >= maxLvOf(*equipPart_) || equipPart_->uptime() <= 0) return;
    lefttime = static_cast<float>(shownSecondsLeft(equipPart_->uptime(), nowMs()));
    if (lefttime <= 0) {
        needUseDDCount = 0;
        // The finished state is drawn only if the shown part is the one last seen running.
        if (curequippartId == curLvUpingequippartId) {
            giveBackSpeedupView();
            showState(LvUpOver.get());
            setText(lvupOverName, windowVariant ? levelName(*equipPart_) : std::string());
        }
        return;
    }
    setText(LvUpIngTimeText, HelperUtils::hlpGetCountDownTimeStringHMS(static_cast<int>(lefttime), true));
    if (isLvUpFree) return showFree();
    // The free level can be left out here: had it applied, the refresh would have set `isLvUpFree`
    // and the line above would have returned.
    showSpeedPrice(*equipPart_, false);
}

engine::Routine PartUpgradeBlock::ReduceTime() {
    // Both conditions are tested again after every wait, because a refresh may have rebuilt
    // `TimeList` and set the index back to 0 in the meantime.
    while (isStarReduceTime && !TimeList.empty()) {
        const int current = TimeList[static_cast<std::size_t>(curmintimeidx)];
        const bool last = curmintimeidx >= static_cast<int>(TimeList.size()) - 1;
        // A negative entry has no end to wait for, so it is passed over in the next frame. If it
        // is the last one, the text is updated once more and the routine ends.
        if (current < 0) {
            if (!last) {
                ++curmintimeidx;
                co_await engine::NextFrame{};
                continue;
            }
            UpdateReducetimeText();
            break;
        }
        // Runs before the end test, so the shown part already reads as finished when the time-over
        // event goes out.
        UpdateReducetimeText();
        if (std::int64_t{current} * 1000 - nowMs() > 0) {
            co_await engine::WaitForSeconds{0.5f};
            continue;
        }
        if (windowVariant) Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_PART_TIME_OVER), false);
        if (last) break;
        ++curmintimeidx;
        co_await engine::WaitForSeconds{0.5f};
    }
    isStarReduceTime = false;
    reduce_ = {};
}

// A negative start means that nothing was sent. A request sent at 1000 ms blocks until 5999 and no
// longer at 6000.
bool PartUpgradeBlock::pending() const {
    return pendingSinceMs_ >= 0 && nowMs() - pendingSinceMs_ < kPendingMs;
}

void PartUpgradeBlock::begin() {
    pendingSinceMs_ = nowMs();
}

// The concurrent limit comes first, even during a wait, and opens the window for the part
// occupying the slot. After that, the window variant checks coins, while the pane checks its own
// currency as found by `showCost`.
void PartUpgradeBlock::ClickLvUpBtn() {
    if (Lvupingequippartno && Lvupingequipid && noEquipPartcanLvUping) {
        UIManager::ShowRequest request;
        request.tweenType = TweenType::ZOOM;
        const WindowParams params{{"equipid", *Lvupingequipid},
                                  {"equippartno", *Lvupingequippartno},
                                  {"equiplvupfree", isLvUpFree}};
        UIManager::UIMShowWindow("OtherEquipLvUpingWindow", &params, request);
        return;
    }
    if (pending()) return;
    if (windowVariant) {
        if (needUseCoinCount >= 0)
            HelperUtils::hlpBuyCoinLimit(
                needUseCoinCount, [this] { sendLevelUp(); }, isTur, nullptr, nullptr);
        return;
    }
    if (needUsemoneyCount < 0) return;
    // A price without a type is treated as coins, the same way as in the window variant.
    if (!usetype) {
        HelperUtils::hlpBuyCoinLimit(
            needUsemoneyCount, [this] { sendLevelUp(); }, isTur, nullptr, nullptr);
        return;
    }
    if (!ismoneylimit) return sendLevelUp();
    auto params = part_upgrade_ui::informParams("", "ui_limit_makesure", isTur);
    // A shortage of these two currencies gets a button that leads to the recharge window; for
    // other items the message just names what is lacking.
    if (*usetype == "dollar" || *usetype == "crystal") {
        const bool coins = *usetype == "dollar";
        params["informtext"] = Localization::Get(std::string_view(coins ? "ui_coin_less" : "ui_dd_less"));
        params["IsCloseBtn"] = true;
        params["closeStr"] = Localization::Get(std::string_view("ui_limit_canel"));
        // `coins` is captured by value because the function is called from the message window,
        // after this method has returned.
        params["Method"] = std::function<void()>([coins] {
            Util::CallMethodP("LuaUIManager.Open", "RechargeWindow",
                              Util::NewTextTable({{"tabKey", coins ? "dollar" : "dd"}}), {}, {}, 1);
        });
    } else {
        params["informtext"] = localized("ui_equip_getlimit_item", Localization::Get(limitinfo.name));
        params["IsCloseBtn"] = false;
    }
    UIManager::UIMShowInformWindow(params);
}

// The wait begins only after the guards, so a call that sends nothing does not block the buttons.
// Without a part id the request is for the equipment as a whole.
void PartUpgradeBlock::sendLevelUp() {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return;
    begin();
    const std::string id = curEquip->id().value_or("");
    if (!equipPartId)
        services->eqcHandle.eqphEquipLvUpRequest(id);
    else
        services->eqcHandle.eqphEquipPartLvUpRequest(id, *equipPartId, 0);
}

void PartUpgradeBlock::sendSpeedUp() {
    auto* services = ModuleServices::current();
    if (!services || !curEquip) return;
    begin();
    const std::string id = curEquip->id().value_or("");
    if (equipPartId)
        services->eqcHandle.eqphEquipPartLvSpeedRequest(id, *equipPartId, "", 0);
    else
        services->eqcHandle.eqphEquipLvSpeedRequest(id);
}

// A price of -1 means none has been worked out yet and stops the click; 0 is a free speed-up and
// goes through.
void PartUpgradeBlock::QuickLvUp() {
    if (needUseDDCount < 0 || pending()) return;
    HelperUtils::hlpBuyDDLimit(
        needUseDDCount,
        [this] {
            sendSpeedUp();
            // The effect and sound start as soon as the request is sent, without waiting for its
            // answer.
            setActive(uilvupeffectObj, true);
            if (auto* fx = uilvupeffectObj.get())
                if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
            HelperUtils::playUISound("ui_user_lvup", std::nullopt);
        },
        isTur, nullptr);
}

// Sends the speed-up without the price check that `QuickLvUp` makes first; the wait for an earlier
// request still applies.
void PartUpgradeBlock::MakeSureLvUp() {
    if (!pending()) sendSpeedUp();
}

void PartUpgradeBlock::describe(engine::TypeBuilder<PartUpgradeBlock>& t) {
    using B = PartUpgradeBlock;
    // These strings are what a lookup by name sees, so renaming a member does not change them.
    // Values such as `curEquip` and `windowVariant` are not listed, as the host sets them from
    // code.
    t.field("LvUpPart", &B::LvUpPart)
        .field("LvUpPartBtn", &B::LvUpPartBtn)
        .field("LvUpIng", &B::LvUpIng)
        .field("LvUpIngBtn", &B::LvUpIngBtn)
        .field("LvUpOver", &B::LvUpOver)
        .field("LvUpOverBtn", &B::LvUpOverBtn)
        .field("MaxLv", &B::MaxLv)
        .field("MaxLvBtn", &B::MaxLvBtn)
        .field("lvupLVlimitobj", &B::lvupLVlimitobj)
        .field("QuickLvUpCostIcon", &B::QuickLvUpCostIcon)
        .field("uilvupeffectObj", &B::uilvupeffectObj)
        .field("luaRootPoint", &B::luaRootPoint)
        .field("lvupLv", &B::lvupLv)
        .field("lvupLVlimitText", &B::lvupLVlimitText)
        .field("lvupButtonText", &B::lvupButtonText)
        .field("MaxLvText", &B::MaxLvText)
        .field("LvUpIngTimeText", &B::LvUpIngTimeText)
        .field("QuickLvUpCostText", &B::QuickLvUpCostText)
        .field("QuickLvUpCostFreeText", &B::QuickLvUpCostFreeText)
        .field("lvupCoinLimitText", &B::lvupCoinLimitText)
        .field("lvupingName", &B::lvupingName)
        .field("lvuplimitName", &B::lvuplimitName)
        .field("lvupOverName", &B::lvupOverName)
        .field("lvupMaxName", &B::lvupMaxName)
        .field("lvupButton", &B::lvupButton)
        .field("lvupmoneyicon", &B::lvupmoneyicon)
        .field("LvUpIngTimeSliderImg", &B::LvUpIngTimeSliderImg)
        .method("ClickLvUpBtn", &B::ClickLvUpBtn)
        .method("QuickLvUp", &B::QuickLvUp)
        .method("MakeSureLvUp", &B::MakeSureLvUp);
}

}  // namespace game
