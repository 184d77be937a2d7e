/*
 * Runs the daily gold page and its day rows. TapRefresh takes the rewards from the activity
 * service, _uiRefresh turns them into one row per configured day, and HasDoneBtnUpdate then
 * chooses between the claim button and a countdown to the next day. The activity update event
 * repeats that last step. The reward response reaches both sides: the page plays a sound, and the
 * rows of reached days play their opening animation. The page listens between showmethod and
 * hidmethod, a row between objEnable and objDisable.
 */
#include "screens/activity/SignGoldWindow.h"

#include <algorithm>

#include "core/GameEventListeners.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/activity/SignInUi.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace signin;
using team_match::setActive;
using team_match::setText;

namespace {
constexpr std::int64_t kDayMs = 86400000;
}

// The division drops the time of day: 90,000,000 / 86,400,000 is 1, so the result is 172,800,000.
// A time exactly on a day's start gives the start of the following day, so for times from 0 up the
// result is later than nowMs.
std::int64_t SignGoldWindow::nextServerDay(std::int64_t nowMs) {
    return (nowMs / kDayMs + 1) * kDayMs;
}

// With days 3 and two rewards, rows 1 and 2 carry them and row 3 gets an empty id. Rewards beyond
// `days` are dropped.
std::vector<golditeminfo> SignGoldWindow::rowsOf(std::int32_t days, const GoldRewards& rewards) {
    std::vector<golditeminfo> rows;
    for (std::int32_t i = 0; i < days; ++i)
        rows.push_back({i + 1, static_cast<std::size_t>(i) < rewards.size() ? rewards[i] : GoldReward{}});
    return rows;
}

SignGoldWindow::SignGoldWindow()
    : activeUpdate_(Callback<>([this] { HasDoneBtnUpdate(); })),
      goldReward_(Callback<GoldRewards>([this](const GoldRewards& r) { goldRewardUpdate(r); })) {}

void SignGoldWindow::listen(bool on) {
    // A repeated call with the same state does nothing, so showing the page twice doesn't
    // subscribe it twice.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_ACTIVE_UPDATE, activeUpdate_);
    listenGameEvent(on, GameEvents::EVT_GOLD_REWRAD_RESPONSE, goldReward_);
}

void SignGoldWindow::TapRefresh(const std::string&) {
    // An earlier notice is kept when the pane has none to give now.
    if (auto notice = paneNotice(*this)) noticementod = std::move(notice);
    const ActiveCaster* act = active();
    _uiRefresh(act ? act->GetGoldRewards() : GoldRewards{});
}

void SignGoldWindow::_uiRefresh(const GoldRewards& rewards) {
    const auto table = DataAccessor::instance().activeGetData();
    // The row count comes from the configured table, not from the server's list, so days still
    // appear when the service has no rewards for them.
    rewardmaxcount = table ? static_cast<std::int32_t>(table->getGoldActiveRewards().size()) : 0;
    const auto rows = rowsOf(rewardmaxcount, rewards);
    if (auto* list = golditems.get(); list && !rows.empty()) {
        auto data = std::make_shared<PanelData>();
        for (const auto& row : rows) data->emplace_back(row);
        list->itpRefreshItem(data, "Prefab/UI/Panel/SignInGoldRewardItem", {});
    }
    // Has to follow the assignment of rewardmaxcount, which writeCountdown uses as the upper limit
    // of the day it names.
    HasDoneBtnUpdate();
}

void SignGoldWindow::HasDoneBtnUpdate() {
    const ActiveCaster* act = active();
    if (!act) return;
    setText(hasdoneday,
            fillPlaceholders(Localization::Get("ui_gold_des"), {std::to_string(act->CurGoldDay())}));
    // Both are hidden first, so each path below only has to switch on its own one.
    setActive(cangetbtnobj, false);
    setActive(hasgetbtnobj, false);
    if (!act->HasDoneGoldCurDay()) {
        if (noticementod) noticementod(true);
        setActive(cangetbtnobj, true);
        return;
    }
    if (noticementod) noticementod(false);
    // The next reward comes with the next day of the server's clock, whatever the device's says.
    nextdaytime = nextServerDay(serverNowMs());
    // The first text is written here at once, and a routine is started only if time is left. The
    // previous routine is stopped first so that two never tick side by side. On an inactive object
    // no routine starts and the text stays as written.
    if (writeCountdown()) {
        if (countdown_) StopCoroutine(countdown_);
        countdown_ = {};
        if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(reducetime());
    }
    setActive(hasgetbtnobj, true);
}

// Returns false, with the text cleared, once the time is reached; reducetime uses that to end its
// loop.
bool SignGoldWindow::writeCountdown() {
    const std::int64_t left = nextdaytime - serverNowMs();
    if (left <= 0) {
        setText(nextopendes, "");
        return false;
    }
    const ActiveCaster* act = active();
    // The cap keeps the last day from naming one that doesn't exist: on day 7 of 7 the text says
    // 7, not 8.
    const std::int32_t next = std::min((act ? act->CurGoldDay() : 0) + 1, rewardmaxcount);
    // Part seconds are cut off: 3,725,900 ms left becomes 3725 s, or 1:02:05. The cast to int
    // can't overflow, since nextdaytime is set at most one day ahead of the server's clock.
    setText(nextopendes, fillPlaceholders(Localization::Get("ui_goldfactory_nextdes"),
                                          {std::to_string(next), std::to_string(next),
                                           HelperTimeTexts::hlpGetCountDownTimeStringHMS(
                                               static_cast<int>(left / 1000), true)}));
    return true;
}

engine::Routine SignGoldWindow::reducetime() {
    while (writeCountdown()) co_await engine::WaitForSeconds{1.0};
    // The routine is over, so its handle is dropped and HasDoneBtnUpdate won't try to stop it
    // later.
    countdown_ = {};
}

// Only sends the request; the buttons change when the update event runs HasDoneBtnUpdate.
void SignGoldWindow::GetReward() {
    HelperGeneral::hlpPlyButtonSound();
    if (ActiveCaster* act = active()) act->actGetGoldFactoryRewardRequest();
}

void SignGoldWindow::goldRewardUpdate(const GoldRewards&) {
    HelperGeneral::playUISound("ui_user_lvup", std::nullopt);
}

void SignGoldWindow::describe(engine::TypeBuilder<SignGoldWindow>& t) {
    t.inherit<SignInPaneWindow>()
        .field("hasdoneday", &SignGoldWindow::hasdoneday)
        .field("cangetbtnobj", &SignGoldWindow::cangetbtnobj)
        .field("hasgetbtnobj", &SignGoldWindow::hasgetbtnobj)
        .field("nextopendes", &SignGoldWindow::nextopendes)
        .field("golditems", &SignGoldWindow::golditems)
        .method("showmethod", &SignGoldWindow::showmethod)
        .method("hidmethod", &SignGoldWindow::hidmethod)
        .method("TapRefresh", &SignGoldWindow::TapRefresh)
        .method("GetReward", &SignGoldWindow::GetReward);
}

// ------------------------------------------------------------------ day rows

std::vector<std::pair<std::string, std::pair<std::int32_t, std::int32_t>>> SignInGoldRewardItem::popupGoods(
    const GoldRewards& rewards) {
    // Keeps the order in which ids first appear. For example, "a" with count 2 and time 5, then
    // "a" with count 3 and time 9, gives one entry "a" with count 5 and time 5. Entries without an
    // id are skipped.
    std::vector<std::pair<std::string, std::pair<std::int32_t, std::int32_t>>> goods;
    for (const auto& [id, count] : rewards) {
        if (id.empty()) continue;
        const auto& good = id;  // a lambda names a plain reference, not the binding
        auto it = std::find_if(goods.begin(), goods.end(), [&](const auto& g) { return g.first == good; });
        if (it == goods.end())
            goods.push_back({id, {count.Count, count.SecondTime}});
        else
            it->second.first += count.Count;
    }
    return goods;
}

SignInGoldRewardItem::SignInGoldRewardItem()
    : goldReward_(Callback<GoldRewards>([this](const GoldRewards& r) { SignGoldReward(r); })) {}

void SignInGoldRewardItem::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_GOLD_REWRAD_RESPONSE, goldReward_);
}

void SignInGoldRewardItem::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    // Set on each enable, whatever scale the row had in its last use.
    transform()->setLocalScale({1, 1, 1});
}

void SignInGoldRewardItem::objDisable(engine::Transform* poolroot) {
    // Unsubscribed before going back to the pool, so a row that isn't shown doesn't react to a
    // claim.
    listen(false);
    curday = 0;
    ObjectCache::objDisable(poolroot);
}

void SignInGoldRewardItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // value leaves the row unchanged.
    const auto* info = std::any_cast<golditeminfo>(&value);
    if (!info) return;
    curday = info->day;
    curreward = info->rewardinfo;
    GetStateChangeUpdate();
}

void SignInGoldRewardItem::GetStateChangeUpdate() {
    setActive(CanGetRewardObj, false);
    setActive(UnCanGetRewardObj, false);
    setActive(HasGetRewardObj, false);
    const ActiveCaster* act = active();
    // Without the service no day counts as reached, and rows from day 1 on show as locked.
    const std::int32_t reached = act ? act->CurGoldDay() : 0;
    // One flag decides for the reached rows together. With CurGoldDay 3, row 4 and later are
    // locked, while rows 1 to 3 show as taken if today's claim is done and as ready if not.
    if (curday > reached) {
        setActive(UnCanGetRewardObj, true);
        setText(limitgetdes,
                fillPlaceholders(Localization::Get("ui_gold_limitget_des"), {std::to_string(curday)}));
    } else if (act && act->HasDoneGoldCurDay()) {
        setActive(HasGetRewardObj, true);
        setText(hasrewarddes, curreward.first.empty() ? "0" : std::to_string(curreward.second.Count));
    } else {
        setActive(CanGetRewardObj, true);
    }
}

void SignInGoldRewardItem::SignGoldReward(const GoldRewards& rewards) {
    // Stored whole and before the day test, because openovershowcallback builds its popup from the
    // full list, not from this row's reward.
    data_ = rewards;
    const ActiveCaster* act = active();
    if (curday > (act ? act->CurGoldDay() : 0)) return;
    // Day 1 reads index 0. A row not filled yet has curday 0, which wraps to the largest size_t,
    // fails the bounds test and shows "0".
    const auto at = static_cast<std::size_t>(curday - 1);
    setText(hasrewardanimat, at < rewards.size() ? std::to_string(rewards[at].second.Count) : "0");
    if (auto* animator = openanimat.get()) animator->Play("open");
}

void SignInGoldRewardItem::openovershowcallback() {
    const auto goods = popupGoods(data_);
    // A claim without any named reward opens no popup.
    if (goods.empty()) return;
    std::vector<UIManager::GotItem> items;
    for (const auto& [id, value] : goods) items.push_back({id, value.first, value.second});
    UIManager::UIMShowGetItemWindow(items, Localization::Get("ui_getitem_title"));
}

void SignInGoldRewardItem::describe(engine::TypeBuilder<SignInGoldRewardItem>& t) {
    t.field("CanGetRewardObj", &SignInGoldRewardItem::CanGetRewardObj)
        .field("UnCanGetRewardObj", &SignInGoldRewardItem::UnCanGetRewardObj)
        .field("HasGetRewardObj", &SignInGoldRewardItem::HasGetRewardObj)
        .field("limitgetdes", &SignInGoldRewardItem::limitgetdes)
        .field("hasrewarddes", &SignInGoldRewardItem::hasrewarddes)
        .field("hasrewardanimat", &SignInGoldRewardItem::hasrewardanimat)
        .field("openanimat", &SignInGoldRewardItem::openanimat)
        .method("openovershowcallback", &SignInGoldRewardItem::openovershowcallback);
}

}  // namespace game
