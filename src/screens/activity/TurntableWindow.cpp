/*
 * Runs a claim on the online-time wheel from button to popup. BtnDesRefresh compares the online
 * time with the next threshold and shows the countdown, the play button or the used-up part.
 * GetReward sends the claim and raises spinning_; the reward event then fills the wheel,
 * RewardBack finds the stop slot, and the wheel's stop callback starts showinfo, which opens the
 * popup and ends the claim. A reply without a reward ends it through replyWithoutReward instead.
 * Both message handlers act only while spinning_ is set.
 */
#include "screens/activity/TurntableWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/DataCollect.h"
#include "data/DataConfig.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperRewards.h"
#include "net/Player.h"
#include "protocol/room/RoomTexts.h"
#include "screens/garage/GarageUi.h"
#include "screens/shop/ShopIcons.h"
#include "services/ModuleServices.h"
#include "ui/GetItemsWindow.h"
#include "ui/RotationTween.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;

// The whole text must be a number that fits: "12" gives 12, while "12a", an empty text and an
// overflowing value give 0.
std::int32_t intOr0(std::string_view text) {
    std::int32_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    return error == std::errc() && end == text.data() + text.size() ? v : 0;
}

ActiveCaster* activity() {
    auto* services = ModuleServices::current();
    return services ? &services->activeHandle : nullptr;
}

// RewardBack compares this text with the server's, so the field order must stay that of the
// server's reward string.
std::string rewardText(const std::string& id, std::int32_t count, std::int32_t star, std::int32_t left) {
    return fmt::format("{0}_{1}_{2}_{3}", id, count, star, left);
}

}  // namespace

TurntableWindow::TurntableWindow()
    : onReward_([this](std::string data) { OnlineRewardBack(data); }), onUpdate_([this] {
          // A claim reply that carries no reward still changes the record: its counter is shown once the
          // reply has been handled, if no reward followed it.
          if (spinning_ && !isresponse && !check_ && gameObject()->activeInHierarchy())
              check_ = StartCoroutine(replyWithoutReward());
      }) {
    WindowLevel = 15;
}

void TurntableWindow::listen(bool on) {
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACTIVE_ONLINE_REWARD), onReward_);
    Messenger::SetListener(on, eventKey(GameEvents::EVT_ACTIVE_UPDATE), onUpdate_);
}

void TurntableWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    if (auto* wheel = currotation.get()) wheel->uisoundkey = "ui_turntable_run";
    uiRefresh();
}

void TurntableWindow::close(bool playTween) {
    stop(showinfo_);
    listen(false);
    Window::close(playTween);
}

// Emptying the handle lets its truth value mean "still pending", which the check_ test in the
// constructor relies on. An empty handle is accepted.
void TurntableWindow::stop(engine::RoutineHandle& routine) {
    if (routine) StopCoroutine(routine);
    routine = {};
}

void TurntableWindow::uiRefresh() {
    setActive(ErrorObj, false);
    hidreward();
    onlinerewardtimes = DataAccessor::instance().activeGetData()->getDayOnlineRewardtime();
    BtnDesRefresh();
}

// The time left is the threshold minus the recorded online seconds, minus the milliseconds since
// the record was updated. With a threshold of 600, a record of 540 and an update 20500 ms ago,
// 60000 - 20500 leaves 39500 ms, returned as 39. The result is negative once the threshold has
// passed.
std::int64_t TurntableWindow::secondsLeft() const {
    const ActiveCaster* active = activity();
    const Player* player = Player::current();
    if (!active || !player || onlinerewardtimes.empty()) return 0;
    const auto n = static_cast<std::size_t>(std::max(active->HasGetOnlineCount(), 0));
    // The claim count is the index of the next threshold; the clamp keeps it on the last entry
    // when all have been claimed.
    const std::int64_t threshold = onlinerewardtimes[std::min(n, onlinerewardtimes.size() - 1)];
    const std::int64_t ms = (threshold - active->GetTotleTime()) * 1000 + player->updateusersevertime -
                            player->plyGetCurSeverTime();
    return ms / 1000;
}

void TurntableWindow::showCountdown(std::int64_t seconds) {
    setText(timetext, HelperTimeTexts::hlpGetCountDownTimeStringDHMS(static_cast<int>(seconds), false));
    setActive(CanPlayBtn, false);
    setActive(limittimepart, true);
    setActive(maxcountpart, false);
}

void TurntableWindow::BtnDesRefresh() {
    const ActiveCaster* active = activity();
    const Player* player = Player::current();
    const auto total = static_cast<std::int32_t>(onlinerewardtimes.size());
    const std::int32_t n = active ? active->HasGetOnlineCount() : 0;
    if (n < total) {
        const std::int64_t reached =
            std::int64_t{active->GetTotleTime()} * 1000 +
            (player ? player->plyGetCurSeverTime() - player->updateusersevertime : 0);
        // Compared in milliseconds because secondsLeft truncates: with 400 ms to go it returns 0
        // although the spin is still locked.
        if (reached < std::int64_t{onlinerewardtimes[static_cast<std::size_t>(n)]} * 1000) {
            showCountdown(secondsLeft());
            // The old countdown is stopped first, so repeated refreshes never leave two of them
            // writing the same text.
            stop(runtime_);
            if (gameObject()->activeInHierarchy()) runtime_ = StartCoroutine(runtime());
        } else {
            setActive(CanPlayBtn, true);
            setActive(limittimepart, false);
            setActive(maxcountpart, false);
            stop(runtime_);
            hidreward();
        }
    } else {
        setActive(maxcountpart, true);
        setActive(CanPlayBtn, false);
        setActive(limittimepart, false);
    }
    // Shows the spins left of the day's total: 2 claimed of 5 reads "3/5". A count above the total
    // reads as 0 left.
    setText(Des, fmt::format("{0}/{1}", std::max(total - n, 0), total));
}

engine::Routine TurntableWindow::runtime() {
    std::int64_t left = secondsLeft();
    showCountdown(left);
    for (;;) {
        co_await engine::WaitForSeconds{0.5f};
        // Tested before the new reading, so a countdown that has reached zero stays on screen for
        // another half second before the button appears.
        if (left <= 0) break;
        left = secondsLeft();
        setText(timetext, HelperTimeTexts::hlpGetCountDownTimeStringDHMS(static_cast<int>(left), false));
    }
    runtime_ = {};
    setActive(CanPlayBtn, true);
    setActive(limittimepart, false);
    hidreward();
}

void TurntableWindow::GetReward() {
    // One claim at a time: the button stays hidden until the spin has ended.
    if (spinning_) return;
    HelperGeneral::hlpPlyButtonSound();
    ActiveCaster* active = activity();
    if (!active) return;
    // Raised before the request goes out, because the reward and update handlers ignore events
    // while it is false. iscanclose blocks CloseWindow for the same span, but not CloseNow or
    // pointerAnyWhere.
    spinning_ = true;
    iscanclose = false;
    setActive(CanPlayBtn, false);
    active->actGetDayOnlineRewardRequest();
    hidreward();
    isresponse = false;
    stop(wait_);
    if (gameObject()->activeInHierarchy()) wait_ = StartCoroutine(reduceresponsedata());
}

// Shows the error object when no reward has come within the configured wait. The claim stays open,
// so a reward that arrives later is still played.
engine::Routine TurntableWindow::reduceresponsedata() {
    co_await engine::WaitForSeconds{DataAccessor::instance().configGetData()->dtcGetWaitResponseTime()};
    wait_ = {};
    setActive(ErrorObj, !isresponse);
}

engine::Routine TurntableWindow::replyWithoutReward() {
    // The one-frame wait lets a reward event raised by the same reply come first; OnlineRewardBack
    // then stops this routine. Otherwise the claim is released here without turning the wheel.
    co_await engine::NextFrame{};
    check_ = {};
    if (isresponse || !spinning_) co_return;
    stop(wait_);
    spinning_ = false;
    iscanclose = true;
    BtnDesRefresh();
}

void TurntableWindow::OnlineRewardBack(const std::string& data) {
    if (!spinning_) return;  // a reward of no spin of this window
    isresponse = true;
    stop(wait_);
    stop(check_);
    rewarddata = data;
    // IconRefresh has to run first: it fills `rewards`, the list RewardBack searches for the stop
    // slot.
    IconRefresh();
    RewardBack(data);
}

void TurntableWindow::IconRefresh() {
    showreward();
    const ActiveCaster* active = activity();
    rewards = active ? DataAccessor::instance().rwdGetData()->drbGetReward(active->GetTurnTableReward())
                     : std::vector<RewardBaseData>{};
    // One loader per icon view, so the bounds test on rewardicons below covers iconSlots_ too.
    // Rewards beyond the views are not drawn but stay in `rewards`.
    iconSlots_.resize(rewardicons.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const RewardBaseData& line = rewards[i];
        std::string bundle = "icon_item";
        std::optional<std::string> icon, des;
        HelperRewards::GetUnKnowIdResourceAndDes(line.type, line.count, line.lift, bundle, icon, des);
        if (bundle.empty()) bundle = "icon_item";
        if (i < rewardicons.size() && icon && !icon->empty())
            iconSlots_[i].load(rewardicons[i], bundle, *icon);
        if (i < rewardcount.size()) setText(rewardcount[i], des.value_or(""));
    }
}

// Slots count against the entry order. With n = 8, entry 0 gives slot 1, entry 1 gives (8 - 1) % 8
// + 1 = 8 and entry 7 gives 2. The outer modulo folds entry 0 back from 8 to 0. The result 0 is
// kept for an empty wheel and means "no slot" to RewardBack.
std::int32_t TurntableWindow::stopSlotOf(std::size_t i, std::size_t n) {
    return n == 0 ? 0 : static_cast<std::int32_t>((n - i % n) % n) + 1;
}

// The count comes before the star in this text: "12_3_5_0" is id 12, count 3, star 5, lifetime 0.
// Missing trailing fields keep their 0.
TurntableWindow::Won TurntableWindow::parseWon(const std::string& text) {
    const auto parts = protocol::RoomTexts::split(text);
    Won won;
    won.id = parts.empty() ? std::string() : std::string(parts[0]);
    if (parts.size() > 1) won.count = intOr0(parts[1]);
    if (parts.size() > 2) won.star = intOr0(parts[2]);
    if (parts.size() > 3) won.left = intOr0(parts[3]);
    return won;
}

void TurntableWindow::RewardBack(const std::string& rewardinfo) {
    const Won won = parseWon(rewardinfo);
    itemno = won.id;
    itemcount = won.count;
    itemstar = won.star;
    itemleft = won.left;
    // Every letter lands on the wheel's one "collect" slot.
    const bool letter = DataAccessor::instance().collectGetData()->lettersGet(itemno) != nullptr;
    // Only the id is swapped for the search; count, star and lifetime must still match. itemno
    // keeps the letter's own id, so the popup names the letter that was won.
    const std::string wanted = letter ? rewardText("collect", itemcount, itemstar, itemleft) : rewardinfo;
    std::int32_t found = 0;
    // The loop does not stop at a match, so among identical entries the last one decides the slot.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewardText(rewards[i].type, rewards[i].count, rewards[i].star, rewards[i].lift) == wanted)
            found = stopSlotOf(i, rewards.size());
    if (found == 0) {
        // A reward the wheel does not hold: no slot to stop on, the popup shows it all the same.
        engine::Debug::LogWarning("turntable: the won reward " + rewardinfo + " is on no slot");
        stopidx = 0;
        if (gameObject()->activeInHierarchy()) showinfo_ = StartCoroutine(showinfo());
        return;
    }
    stopidx = found;
    auto* wheel = currotation.get();
    // Without a wheel the stop is handled at once, so the popup still opens and the claim still
    // ends.
    if (!wheel) {
        stopcallback();
        return;
    }
    // Set before OnPlay so that the callback is in place when the turn begins.
    wheel->stopcallback = Callback<>([this] { stopcallback(); });
    wheel->OnPlay(stopidx);
}

void TurntableWindow::stopcallback() {
    const auto n = static_cast<std::int32_t>(rewardyellow.size());
    if (n > 0 && stopidx > 0) {
        // The inverse of stopSlotOf: with 8 highlights, slot 8 gives (8 - 8 + 1) % 8 = 1 and slot
        // 1 gives 0. It names the right reward entry only when there are as many highlights as
        // rewards.
        const auto won = static_cast<std::size_t>((n - stopidx + 1) % n);
        if (auto* img = rewardyellow[won].get()) img->setEnabled(true);
        // What the player sees the wheel land on, beside what the server paid.
        if (won < rewards.size())
            engine::Debug::Log(fmt::format(
                "turntable: rests on slot {0}: {1}, won {2}", stopidx,
                rewardText(rewards[won].type, rewards[won].count, rewards[won].star, rewards[won].lift),
                rewarddata));
    }
    stop(showinfo_);
    if (gameObject()->activeInHierarchy()) showinfo_ = StartCoroutine(showinfo());
}

engine::Routine TurntableWindow::showinfo() {
    co_await engine::WaitForSeconds{0.5f};
    // Cleared before the popup opens, so that justHidden, if it is called during the opening, does
    // not stop the routine that is running.
    showinfo_ = {};
    GetItemsWindow::ItemDic dic{{itemno, GetItemsWindow::CountLeftTime{itemcount, itemleft}}};
    WindowParams params{{"itemDic", dic}, {"title", Localization::Get(std::string_view("ui_getitem_title"))}};
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_TIP;
    request.tweenType = TweenType::ZOOM;
    request.showMask = true;
    request.pointwhere = true;
    // The highlight stays lit through the half-second pause and goes out when the popup reports
    // that it is open.
    request.openCallback = [this](engine::GameObject* popup) { HidYellow(popup); };
    UIManager::UIMShowWindow(GetItemsWindow::kWindowName, &params, request);
    // The claim ends here whether or not the reward had a slot, and the refresh then picks the
    // countdown, the button or the used-up part for the next spin.
    spinning_ = false;
    BtnDesRefresh();
    iscanclose = true;
}

void TurntableWindow::HidYellow(engine::GameObject*) {
    for (const auto& y : rewardyellow)
        if (auto* img = y.get()) img->setEnabled(false);
}

void TurntableWindow::hidreward() {
    for (const auto& o : rewardobjs) setActive(o, false);
    HidYellow(nullptr);
}

void TurntableWindow::showreward() {
    for (const auto& o : rewardobjs) setActive(o, true);
}

// Refused from the claim until its popup has been requested or a reply without a reward has
// released it.
void TurntableWindow::CloseWindow() {
    if (!iscanclose) return;
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseTopWindow(false, true, false);
}

void TurntableWindow::CloseNow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseTopWindow(false, true, false);
}

void TurntableWindow::pointerAnyWhere() {
    UIManager::UIMCloseWindow(kName, true, false);
}

void TurntableWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    canDestroy = false;
    playAnimation(AnimatNameHid);
}

void TurntableWindow::ChangeShowHigh() {
    canDestroy = true;
    playAnimation(AnimatNameIn);
}

void TurntableWindow::justHidden(engine::GameObject*) {
    stop(showinfo_);
}

void TurntableWindow::describe(engine::TypeBuilder<TurntableWindow>& t) {
    t.inherit<Window>()
        .field("rewardicons", &TurntableWindow::rewardicons)
        .field("rewardcount", &TurntableWindow::rewardcount)
        .field("rewardyellow", &TurntableWindow::rewardyellow)
        .field("rewardobjs", &TurntableWindow::rewardobjs)
        .field("currotation", &TurntableWindow::currotation)
        .field("CanPlayBtn", &TurntableWindow::CanPlayBtn)
        .field("limittimepart", &TurntableWindow::limittimepart)
        .field("maxcountpart", &TurntableWindow::maxcountpart)
        .field("ErrorObj", &TurntableWindow::ErrorObj)
        .field("timetext", &TurntableWindow::timetext)
        .field("Des", &TurntableWindow::Des)
        .method("GetReward", &TurntableWindow::GetReward)
        .method("CloseWindow", &TurntableWindow::CloseWindow)
        .method("CloseNow", &TurntableWindow::CloseNow)
        .method("pointerAnyWhere", &TurntableWindow::pointerAnyWhere);
}

}  // namespace game
