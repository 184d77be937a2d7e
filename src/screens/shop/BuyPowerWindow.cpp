/*
 * Shows the player's power on a dial, counts down to the next refill and sells more power within a
 * daily limit. Game events and open lead to UIrefresh, which redraws the dial, sets the buy button
 * and then calls powerTimeUpdate, leftCount and RefreshFbReward for the remaining parts. The
 * shared state is the power limit, the daily purchase limit and the refill interval, which open
 * must load before the first UIrefresh. When isTur is set the purchase is free, and the price and
 * daily count are bypassed. open and close must stay paired, because they add and remove the event
 * listeners.
 */
#include "screens/shop/BuyPowerWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataQuest.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "resources/TankLoader.h"
#include "services/ModuleServices.h"
#include "ui/ImageSP.h"
#include "ui/TransRotation.h"
#include "ui/UIManager.h"

namespace game {
namespace {

void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* o = go.get()) o->SetActive(on);
}

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

// Points into the current ModuleServices and is null when there is none, so callers fetch it anew
// and check it before use.
PowerCaster* power() {
    auto* services = ModuleServices::current();
    return services ? &services->powerHandle : nullptr;
}

std::int32_t powerLimit() {
    Player* player = Player::current();
    return player && player->user ? player->user->powerlimit() : 0;
}

bool freePurchase() {
    Player* player = Player::current();
    return player && player->user && player->user->powerfree() == 1;
}

std::string freeText() {
    return fmt::format("({0})", Localization::Get("ui_power_freebuy"));
}

}  // namespace

// Turns power into a fill fraction, a needle angle and the surplus above the dial. The needle
// sweeps from 90 degrees when empty to -90 when full. With full 100, power 50 gives fill 0.501,
// angle 0 and no surplus; power 130 gives fill 1, angle -90 and surplus 30. Zero or negative power
// gives fill 0 and angle 90. The extra 0.1 goes into the fill only, not the angle. full must not
// be 0, as it is a divisor.
BuyPowerWindow::Dial BuyPowerWindow::dialOf(std::int32_t p, std::int32_t full) {
    float step = 0, value = 0;
    std::int32_t beyond = 0;
    if (p > 0 && p < full) {
        step = static_cast<float>(p);
        value = static_cast<float>(p) + 0.1f;
    } else if (p >= full) {
        step = value = static_cast<float>(full);
        beyond = p - full;
    }
    return {value / static_cast<float>(full), step * (-180.0f / static_cast<float>(full)) + 90.0f, beyond};
}

// The 1-based number of the purchase that comes next today, which selects its price. With a limit
// of 5 and 2 left, three are used and the result is 5 - 2 + 1 = 4. It is empty when none is left
// or there is no power service, and it relies on dailyLimit having run.
std::optional<std::int32_t> BuyPowerWindow::nextPurchase() const {
    const PowerCaster* p = power();
    if (!p || p->PorGetPowerCurBuyConut() < 1) return std::nullopt;
    return maxBuyPowerCount - p->PorGetPowerCurBuyConut() + 1;
}

// The server time is divided by 1000 to get the seconds in which the refill sums below are done.
// Without a player it is 0.
std::int32_t BuyPowerWindow::serverSeconds() const {
    Player* player = Player::current();
    return static_cast<std::int32_t>((player ? player->plyGetCurSeverTime() : 0) / 1000);
}

// The delegates are bound again on both calls, so removal passes the same object and methods that
// were added.
void BuyPowerWindow::subscribe(bool add) {
    powerChanged_ = decltype(powerChanged_)::bind(this, &BuyPowerWindow::UIrefresh);
    questChanged_ = decltype(questChanged_)::bind(this, &BuyPowerWindow::QuestRefresh);
    shared_ = decltype(shared_)::bind(this, &BuyPowerWindow::RefreshFbReward);
    listenGameEvent(add, GameEvents::EVT_PLY_POWER_UPDATE, powerChanged_);
    listenGameEvent(add, GameEvents::EVT_QUEST_UPDATE, questChanged_);
    listenGameEvent(add, GameEvents::EVT_SOCIAL_INVITE, shared_);
}

void BuyPowerWindow::dailyLimit() {
    const auto config = DataAccessor::instance().configGetData();
    maxBuyPowerCount =
        config ? HelperConversions::hlpObjectToInt(config->GetConfigInfo("user.power.buybase").configValue())
               : 0;
    Player* player = Player::current();
    // VIP status replaces the configured base limit; it does not add to it. A level below 1 is
    // looked up as level 1.
    if (HelperStanding::hlpGetPlyVipIsOn() && player && player->user)
        maxBuyPowerCount = static_cast<std::int32_t>(
            HelperStanding::hlpGetVipMaxValue("vip.power.buylimit", std::max(player->user->vip(), 1)));
}

void BuyPowerWindow::open(const WindowParams* params) {
    subscribe(true);
    maxPowerCount = powerLimit();
    Window::open(params);
    // The interval and the daily limit must be set before UIrefresh, which uses them for the
    // countdown and for the price of the next purchase.
    powerBetweenTime = HelperStanding::GetPowerBetweenTime();
    dailyLimit();
    if (auto* loader = TankLoader::instance();
        loader && loader->ptConfig && loader->ptConfig->social3thstate == 1)
        setActive(fbShareObjBtn, false);
    // Without this id RefreshFbReward returns at once, so it too has to be read before UIrefresh.
    if (const auto config = DataAccessor::instance().configGetData())
        fbquestid = config->GetConfigInfo("fb.share.quest.id").configValue();
    // A free purchase is offered only while power is below the limit.
    if (const PowerCaster* p = power(); p && freePurchase() && p->PorGetPower() < maxPowerCount) isTur = true;
    UIrefresh();
    // UIrefresh has already set the free text and hidden the cost icon, but at full power it also
    // shows MaxPowerPart, which must stay hidden in this mode.
    if (isTur) {
        if (auto* img = costTypeImg.get()) img->gameObject()->SetActive(false);
        setText(UseMoneyCount, freeText());
        setActive(MaxPowerPart, false);
    }
}

void BuyPowerWindow::close(bool playTween) {
    subscribe(false);
    stopCountdown();
    Window::close(playTween);
}

void BuyPowerWindow::OpenAnimationFinished() {
    Window::OpenAnimationFinished();
    // Read again once the window is fully open, in case the limit changed during the animation.
    maxPowerCount = powerLimit();
}

// Switching off also disables the caption, but switching on does not enable it again, so UIrefresh
// does that before calling with true. An empty sprite name leaves the current sprite in place.
void BuyPowerWindow::setBuyButton(bool on) {
    setActive(BuyCoustPart, on);
    if (auto* b = BuyButton.get()) {
        if (!(on ? ButtonShow : ButtonHid).empty()) b->setSprite(on ? ButtonShow : ButtonHid);
        b->setEnabled(on);
    }
    if (on) {
        if (auto* img = costTypeImg.get()) img->setEnabled(true);
    } else if (auto* t = BuyButtonDes.get()) {
        t->setEnabled(false);
    }
}

void BuyPowerWindow::UIrefresh() {
    const PowerCaster* caster = power();
    if (!caster) return;
    // Hidden first, so the surplus label disappears once power is no longer above the dial's
    // maximum.
    if (auto* t = MoreTimeText.get()) t->setEnabled(false);
    const std::int32_t p = caster->PorGetPower();
    const Dial dial = dialOf(p, maxPowershow);
    if (dial.beyond > 0)
        if (auto* t = MoreTimeText.get()) {
            t->setEnabled(true);
            t->setText(fmt::format("+{0}", dial.beyond));
        }
    // Back in power units, including the 0.1 from dialOf: power 50 on a dial of 100 gives 50.1.
    // LastPower is kept in the same form, so the comparison below is like with like.
    const float value = dial.fill * static_cast<float>(maxPowershow);
    // The first refresh places bar and needle directly. Later ones animate only a rise, starting
    // from the values of the previous refresh.
    if (isFirstin) {
        if (auto* img = CurPowerImage.get()) img->setFillAmount(dial.fill);
        if (auto* needle = Point.get()) needle->transform()->setLocalEulerAngles({0, 0, dial.angle});
        isFirstin = false;
    } else if (value > LastPower) {
        HelperGeneral::playUISound("ui_result_slider", std::nullopt);
        if (auto* img = CurPowerImage.get())
            img->Run(dial.fill, LastPower / maxPowershow, runtimestep, false);
        if (auto* turn = PointRotation.get())
            turn->runPoint(LastPoint, dial.angle, runtimestep, RotationXYZ::Z);
    }
    // Stored after the animations are started, since those need the old values as their starting
    // point.
    LastPoint = dial.angle;
    LastPower = value;
    maxPowerCount = powerLimit();
    // This is negative when power exceeds the limit: limit 100 and power 130 give -30, which
    // counts as full below. leftCount and BuyPower read the value too, so it has to be current
    // before they run.
    needPowerCount = maxPowerCount - p;
    // No purchase left today (or buying closed): the button is off, and no price past the day's last.
    if (needPowerCount < 1) {
        setText(BuyButtonDes, Localization::Get("ui_button_buypower_max"));
        setBuyButton(false);
    } else if (!isTur && !nextPurchase()) {
        setBuyButton(false);
    } else {
        setText(BuyButtonDes, Localization::Get("ui_button_buypower"));
        if (auto* t = BuyButtonDes.get()) t->setEnabled(true);
        setBuyButton(true);
    }
    powerTimeUpdate();
    // leftCount is skipped in free mode because it would overwrite the free text with a price.
    if (isTur) {
        setActive(DisCountPart, false);
        if (auto* img = costTypeImg.get()) img->gameObject()->SetActive(false);
        setText(UseMoneyCount, freeText());
    } else {
        leftCount();
    }
    RefreshFbReward();
}

// A type not listed here falls through to the last icon, so a new reward type needs its own line
// to look different.
std::string BuyPowerWindow::shareRewardIcon(const std::string& type) {
    if (type == "dollar") return "ui_coin_more";
    if (type == "medal") return "icon_4734";
    if (type == "chestkey") return "ui_chest_key";
    if (type == "power") return "ui_oil";
    return "ui_jewe";
}

void BuyPowerWindow::RefreshFbReward() {
    auto* services = ModuleServices::current();
    if (!services || !fbquestid) return;
    const QuestCaster& quests = services->questHandle;
    const auto& finished = quests.GetFinishQuestMap();
    // The reward is hidden both when the quest is finished and when it can already be finished, as
    // sharing again would then earn nothing new.
    if (std::find(finished.begin(), finished.end(), *fbquestid) != finished.end() ||
        quests.canFinishQuest(*fbquestid)) {
        setActive(fbShareRewardObj, false);
        return;
    }
    const auto& data = DataAccessor::instance();
    const auto questData = data.questGetData();
    const auto rewards = data.rwdGetData();
    const auto key = questData ? questData->questGetRewardKey(*fbquestid) : std::nullopt;
    const auto lines = key && rewards ? rewards->drbGetReward(*key) : std::vector<RewardBaseData>{};
    // Only the first reward line is shown. With no lines the count and icon keep their earlier
    // content.
    if (!lines.empty()) {
        setText(fbShareRewardCount, fmt::format("+{0}", lines.front().count));
        shareIcon_.load(fbShareRewardIcon, "icon_item", shareRewardIcon(lines.front().type));
    }
    setActive(fbShareRewardObj, true);
}

void BuyPowerWindow::leftCount() {
    const PowerCaster* caster = power();
    const std::int32_t left = caster ? caster->PorGetPowerCurBuyConut() : 0;
    // The text clamps a negative remainder to 0. With 2 of 5 purchases left it ends in "2/5", and
    // the price below is that of the fourth.
    setText(canButCount, fmt::format("{0} {1}/{2}", Localization::Get("ui_max_buypower_count"),
                                     std::max(left, 0), maxBuyPowerCount));
    setActive(DisCountPart, false);
    const auto n = nextPurchase();
    const auto config = DataAccessor::instance().configGetData();
    // With no purchase left there is no number to look up a price for, so the label is blanked.
    if (!n || !config) {
        setText(UseMoneyCount, "");
        return;
    }
    setText(UseMoneyCount, std::to_string(config->dtcGetBuyPowerPrice(*n, isusediscount)));
    // The badge needs a percentage of 99 or less; at 100 the price is not reduced and the badge
    // stays off. Both references are checked here, so they can be used directly.
    if (needPowerCount >= 1 && isusediscount <= 99 && DisCountPart && DisCountTx) {
        DisCountPart->SetActive(true);
        DisCountTx->setText(fmt::format("{0}%", isusediscount));
    }
}

void BuyPowerWindow::powerTimeUpdate() {
    const PowerCaster* caster = power();
    if (!caster) return;
    _lastPowerTime = caster->PorGetPowerUpdateTime();
    // Last refill plus interval minus now, never below 0. A refill at 1000 with an interval of 360
    // leaves 260 seconds at time 1100.
    _powertime = std::max(0, _lastPowerTime + powerBetweenTime - serverSeconds());
    if (caster->PorGetPower() >= maxPowerCount) {
        stopCountdown();
        setText(TimeText, "");
        setActive(TimePart, false);
        setActive(MaxPowerPart, true);
        return;
    }
    setActive(TimePart, true);
    setActive(MaxPowerPart, false);
    setText(TimeText, HelperTimeTexts::hlpGetCountDownTimeStringMS(_powertime, false));
    // _powertimerId stays 0 until the coroutine's second pass, so a refresh within its first half
    // second gets here again. The old routine is therefore stopped first, or two would run side by
    // side.
    if (_powertime > 0 && _powertimerId == 0 && gameObject()->activeInHierarchy()) {
        if (countdown_ && !countdown_.isDone()) StopCoroutine(countdown_);
        countdown_ = StartCoroutine(countdown());
    }
}

// Does not stop the coroutine itself. With _powertime at 0 the routine ends by itself the next
// time it wakes.
void BuyPowerWindow::stopCountdown() {
    _powertimerId = 0;
    _powertime = 0;
}

engine::Routine BuyPowerWindow::countdown() {
    bool first = true;
    for (;;) {
        // The first pass writes no text, because powerTimeUpdate has just done so.
        if (!first) {
            setText(TimeText, HelperTimeTexts::hlpGetCountDownTimeStringMS(_powertime, false));
            if (_powertime > 0) _powertimerId = 1;
        }
        first = false;
        if (_powertime < 1) {
            _powertimerId = 0;
            co_return;
        }
        // Recomputed from the server clock instead of subtracting half a second, so delays in the
        // waits do not add up. When this reaches 0, the next pass writes the zero time and then
        // ends the routine.
        if (_powertimerId == 1) _powertime = std::max(0, _lastPowerTime + powerBetweenTime - serverSeconds());
        co_await engine::WaitForSeconds{0.5};
    }
}

void BuyPowerWindow::BuyPower() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (!services) return;
    // A free purchase is requested at once, with no price and no confirmation callback.
    if (isTur) {
        services->powerHandle.PorBuyPowerRequest();
        return;
    }
    const auto n = nextPurchase();
    const auto config = DataAccessor::instance().configGetData();
    // The conditions for a paid purchase are tested again here, so the method does not depend on
    // the button having been disabled.
    if (!n || !config || needPowerCount < 1) return;
    const std::int32_t price = config->dtcGetBuyPowerPrice(*n, isusediscount);
    // The callback may run after this window is gone, so it holds a Ref and tests it rather than
    // capturing this.
    engine::Ref<BuyPowerWindow> self(this);
    HelperItems::hlpBuyDDLimit(
        price,
        [self] {
            auto* s = ModuleServices::current();
            if (!self || !s) return;
            // Power may have refilled since the click, so the need is checked again before the
            // request is sent.
            if (self->needPowerCount > 0) {
                HelperGeneral::hlpPlyButtonSound();
                s->powerHandle.PorBuyPowerRequest();
            }
            self->stopCountdown();
        },
        false, nullptr);
}

void BuyPowerWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    stopCountdown();
    // Closes only if the topmost window has this window's name, so a click cannot close another
    // window lying above it. The countdown is stopped in either case.
    if (auto* top = UIManager::UIMGetCurrentTopUI(true))
        if (auto* w = top->GetComponent<Window>(); w && w->windowName() == windowName())
            UIManager::UIMCloseWindow(windowName(), true, false);
}

void BuyPowerWindow::refreshVip() {
    // The limit must be recomputed first, as the text below shows it. Only this label changes; the
    // price waits for the next UIrefresh.
    dailyLimit();
    const PowerCaster* caster = power();
    setText(BuyLimitCount,
            Localization::Get("ui_count_leave") +
                fmt::format("{0}/{1}", caster ? caster->PorGetPowerCurBuyConut() : 0, maxBuyPowerCount));
}

void BuyPowerWindow::describe(engine::TypeBuilder<BuyPowerWindow>& t) {
    t.inherit<Window>()
        .field("UseMoneyCount", &BuyPowerWindow::UseMoneyCount)
        .field("TimeText", &BuyPowerWindow::TimeText)
        .field("TimePart", &BuyPowerWindow::TimePart)
        .field("MaxPowerPart", &BuyPowerWindow::MaxPowerPart)
        .field("CurPowerImage", &BuyPowerWindow::CurPowerImage)
        .field("Point", &BuyPowerWindow::Point)
        .field("BuyLimitCount", &BuyPowerWindow::BuyLimitCount)
        .field("PointRotation", &BuyPowerWindow::PointRotation)
        .field("BuyButtonDes", &BuyPowerWindow::BuyButtonDes)
        .field("BuyCoustPart", &BuyPowerWindow::BuyCoustPart)
        .field("BuyButton", &BuyPowerWindow::BuyButton)
        .field("ButtonShow", &BuyPowerWindow::ButtonShow)
        .field("ButtonHid", &BuyPowerWindow::ButtonHid)
        .field("MoreTimeText", &BuyPowerWindow::MoreTimeText)
        .field("costTypeImg", &BuyPowerWindow::costTypeImg)
        .field("canButCount", &BuyPowerWindow::canButCount)
        .field("fbShareObjBtn", &BuyPowerWindow::fbShareObjBtn)
        .field("fbShareRewardObj", &BuyPowerWindow::fbShareRewardObj)
        .field("fbShareRewardCount", &BuyPowerWindow::fbShareRewardCount)
        .field("fbShareRewardIcon", &BuyPowerWindow::fbShareRewardIcon)
        .field("DisCountPart", &BuyPowerWindow::DisCountPart)
        .field("DisCountTx", &BuyPowerWindow::DisCountTx)
        .method("BuyPower", &BuyPowerWindow::BuyPower)
        .method("CloseWindow", &BuyPowerWindow::CloseWindow)
        .method("onClickShare", &BuyPowerWindow::onClickShare);
}

}  // namespace game
