/*
 * Shows the weekly ranking, the player's own standing, the reward bands and a countdown to the
 * next midnight of the server clock. Opening subscribes to the world-rank event before it requests
 * the list, so that the reply finds a listener. Each update rebuilds the rows, remembers the
 * player's own row in selfrankdata and rankId, and then fills the own line from those two. The
 * members listening_ and _CurTimerId keep the subscription and the timer from being doubled, and
 * closing takes both back. A list row is a RankedItem, fed with a place and a rank record.
 */
#include "screens/results/RankedWindow.h"

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataRank.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/garage/GarageIcons.h"
#include "screens/results/RankIcons.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Seconds in a day. Midnights are taken as the multiples of this on the server clock, with no
// time-zone offset.
constexpr std::int32_t kDay = 86400;

// A reference that yields null is skipped, so callers can pass labels that were not bound.
void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

// Names come from other players: shown as typed, never as markup.
void showName(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) {
        t->setSupportRichText(false);
        t->setText(text);
    }
}

// The level becomes part of the sprite name: level 12 loads "ui_rank_12".
void showLevel(const engine::Ref<engine::ui::Image>& image, std::int32_t lv) {
    loadIcon(image, "rank", "ui_rank_" + std::to_string(lv));
}

}  // namespace

// The callback is kept as a member because open and close must hand the same one to the Messenger.
// It captures a bare this, so the listener has to be removed before the window is destroyed.
RankedWindow::RankedWindow()
    : worldUpdate_([this](std::string key, int page) { msgUpdateWorldRank(std::move(key), page); }) {}

std::int32_t RankedWindow::secondsToReset(std::int64_t serverMillis) {
    const std::int64_t seconds = serverMillis / 1000;
    // The second modulo keeps the remainder in 0..86399 even for a negative time, since % takes
    // the sign of its left side. 90,000,000 ms are 90,000 s, the remainder is 3,600 and 82,800 s
    // are left. The result lies in 1..86400 and is never 0.
    return static_cast<std::int32_t>(kDay - ((seconds % kDay) + kDay) % kDay);
}

// 60 seconds and more go to the HM helper, 59 and less to the MS helper; a negative rest is
// clamped to 0.
std::string RankedWindow::countdownText(std::int32_t seconds) {
    if (seconds < 60) return HelperTimeTexts::hlpGetCountDownTimeStringMS(seconds > 0 ? seconds : 0, false);
    return HelperTimeTexts::hlpGetCountDownTimeStringHM(seconds, false);
}

// May run again on the same window: the listener is added once, the bands are rebuilt and a
// running timer is kept.
void RankedWindow::open(const WindowParams* params) {
    Window::open(params);
    if (!listening_) {
        Messenger::AddListener(gameEventKey(GameEvents::EVT_RANK_WORLD_UPDATE), worldUpdate_);
        listening_ = true;
    }
    // The panel can already be bound through its described field; otherwise it is looked up on the
    // scroll content. If neither gives one, updates leave out the list but still fill the own
    // line.
    if (!rankPanelObj)
        if (auto* scroll = scrollRect.get(); scroll && scroll->content())
            rankPanelObj = engine::Ref<ItemPanel>(scroll->content()->gameObject()->GetComponent<ItemPanel>());
    // Cleared first, or a second opening would append the same bands again.
    rankedRewardObjs.clear();
    // The description labels set the number of bands. With 5 descriptions and 3 counts, the last
    // two bands get a null count label, which show() skips.
    for (std::size_t i = 0; i < rewardDescs.size(); ++i)
        rankedRewardObjs.push_back({rewardDescs[i], i < rewardCounts.size() ? rewardCounts[i] : nullptr});
    fillRewardBands();
    startCountdown();
    // The running week's list: its reply raises the update that fills the rows.
    if (ModuleServices* services = ModuleServices::current())
        services->socHandle.sevScoreRankRequest(kType, 0, 0, 1);
}

// The argument is ignored: the base is always closed with true, after WindowTween is set to ZOOM.
// Listener and timer go first, so neither touches the labels once the base begins to close.
void RankedWindow::close(bool) {
    if (listening_) {
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_RANK_WORLD_UPDATE), worldUpdate_);
        listening_ = false;
    }
    stopTimer();
    WindowTween = TweenType::ZOOM;
    Window::close(true);
}

// Pairs band i on screen with entry i of the rank row and stops at the shorter list; labels beyond
// it keep their text. Without a rank row no label is changed.
void RankedWindow::fillRewardBands() {
    const auto ranks = DataAccessor::instance().rnkGetData();
    const RankInfo* info = ranks ? ranks->rankFind(kType) : nullptr;
    if (!info) {
        Logger::LogWarning(std::string("RankedWindow: no rank row ") + kType, "yellow");
        return;
    }
    const auto rewards = DataAccessor::instance().rwdGetData();
    for (std::size_t i = 0; i < rankedRewardObjs.size() && i < info->rankRewards.size(); ++i) {
        const RankRewardInfo& band = info->rankRewards[i];
        // Places 1 to 3 read "1-3:".
        show(rankedRewardObjs[i].rewardDesc, std::to_string(band.from) + "-" + std::to_string(band.to) + ":");
        const auto lines = rewards ? rewards->drbGetReward(band.rewardId) : std::vector<RewardBaseData>{};
        // Only the first line of a band's reward is shown; a band without lines leaves its count
        // label untouched.
        if (!lines.empty()) show(rankedRewardObjs[i].rewardCount, std::to_string(lines.front().count));
    }
}

// Runs on opening and again on each rank update, so the remaining time is taken afresh from the
// server clock and does not drift with the ticks.
void RankedWindow::startCountdown() {
    const Player* player = Player::current();
    // Without a player the time counts as 0, which gives a full day, 86400.
    _distanceTime = secondsToReset(player ? player->plyGetCurSeverTime() : 0);
    show(leftRefreshTimeObj, countdownText(_distanceTime));
    // A running timer carries on from the new _distanceTime. A second one would take off two
    // seconds per tick.
    if (_CurTimerId != 0) return;
    // The timer can outlive the window, so it holds a reference to check instead of a bare this. A
    // vanished window answers true, the same value that _reduceUpdataTime gives when the countdown
    // is over.
    engine::Ref<RankedWindow> self(this);
    const auto timer = Timer::create(1000, CallbackRetBool([self]() -> bool {
                                         auto* window = self.get();
                                         return !window || window->_reduceUpdataTime();
                                     }),
                                     1);
    _CurTimerId = timer->timerId;
}

// Takes one second off and tells whether the countdown is finished. From 2 it shows 1 and returns
// false; from 1 it shows the text for 0 and returns true.
bool RankedWindow::_reduceUpdataTime() {
    --_distanceTime;
    if (_distanceTime > 0) {
        show(leftRefreshTimeObj, countdownText(_distanceTime));
        return false;
    }
    show(leftRefreshTimeObj, countdownText(0));
    Logger::Log("Timer Destroy", "white");
    // With the id cleared, stopTimer won't pop a finished timer and the next startCountdown can
    // create a new one.
    _CurTimerId = 0;
    return true;
}

// Does nothing without a timer, so it can be called repeatedly; clearing the id lets a later
// opening start anew.
void RankedWindow::stopTimer() {
    if (_CurTimerId == 0) return;
    TimerManager::tmmPopTimer(_CurTimerId);
    Logger::Log("Timer Destroy", "white");
    _CurTimerId = 0;
}

// Rebuilds the list from the ranks stored under the key, using only the rows of the given page. A
// missing entry or page gives an empty list, which is still passed to the panel.
void RankedWindow::msgUpdateWorldRank(std::string key, int page) {
    startCountdown();
    ModuleServices* services = ModuleServices::current();
    const auto entry = services ? services->socHandle.socGetRanks(key) : nullptr;
    std::vector<std::shared_ptr<protocol::Rank>> rows;
    if (entry)
        for (const auto& [number, held] : entry->datas)
            if (number == page) rows = held;
    // Null rows go before the numbering, so they take no place and the loop below can dereference
    // freely: A, null, B become places 1 and 2.
    std::erase(rows, nullptr);
    const Player* player = Player::current();
    const std::int64_t me = player && player->user ? player->user->id() : 0;
    // Reset before the search, or a player who dropped out of the list would keep the earlier
    // place.
    selfrankdata = nullptr;
    rankId = 0;
    auto data = std::make_shared<PanelData>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first match wins, so a repeated id keeps its better place. Index 2 gives rankId 3.
        if (rows[i]->guid() == me && !selfrankdata) {
            selfrankdata = rows[i];
            rankId = static_cast<std::int32_t>(i + 1);
        }
        data->emplace_back(RankedItem::Data{static_cast<std::int64_t>(i + 1), rows[i]});
    }
    if (auto* list = rankPanelObj.get()) {
        auto* scroll = scrollRect.get();
        // The content is made as tall as all rows together, 20 rows of height 80 giving 1600,
        // while its width is kept.
        if (auto* content = scroll ? scroll->content() : nullptr)
            content->setSizeDelta(
                {content->sizeDelta().x, static_cast<float>(data->size() * list->cellHeight)});
        // The callback may run after the view is gone, so it captures a checked reference, not the
        // pointer.
        engine::Ref<engine::ui::ScrollRect> view(scroll);
        list->itpRefreshItem(data, kRowCell, [view] {
            if (auto* s = view.get()) s->setNormalizedPosition({0, 1});
        });
    }
    showOwnLine();
}

// Relies on selfrankdata and rankId from the latest update. A listed player is shown from that
// row, anyone else from the user record with "10000+" as the place.
void RankedWindow::showOwnLine() {
    const Player* player = Player::current();
    const protocol::User* user = player ? player->user.get() : nullptr;
    if (selfrankdata) {
        showLevel(selfLevelObj, selfrankdata->lv());
        // The row holds its value as optional text; a missing or non-numeric one is shown as 0.
        show(selfKillCountObj,
             std::to_string(HelperConversions::parseInt(selfrankdata->value().value_or("")).value_or(0)));
        show(selfRankedCountObj, std::to_string(rankId));
        rank_icons::loadRankIcon(selfCountryObj, false, selfrankdata->country());
    } else {
        showLevel(selfLevelObj, user ? user->lv() : 0);
        show(selfKillCountObj, std::to_string(user ? user->record() : 0));
        show(selfRankedCountObj, "10000+");
        rank_icons::loadRankIcon(selfCountryObj, false,
                                 user ? user->country() : std::optional<std::string>{});
    }
    showName(selfName, player ? player->plyGetName() : std::string());
}

// Closes through the UIManager by window name instead of calling close() directly.
void RankedWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// The strings are the names under which members are registered, so renaming a C++ member must not
// change them unnoticed. Runtime state such as the timer id and the band list is not registered.
void RankedWindow::describe(engine::TypeBuilder<RankedWindow>& t) {
    t.inherit<Window>()
        .field("scrollRect", &RankedWindow::scrollRect)
        .field("rankPanelObj", &RankedWindow::rankPanelObj)
        .field("leftRefreshTimeObj", &RankedWindow::leftRefreshTimeObj)
        .field("rewardDescs", &RankedWindow::rewardDescs)
        .field("rewardCounts", &RankedWindow::rewardCounts)
        .field("selfRankedCountObj", &RankedWindow::selfRankedCountObj)
        .field("selfCountryObj", &RankedWindow::selfCountryObj)
        .field("selfLevelObj", &RankedWindow::selfLevelObj)
        .field("selfName", &RankedWindow::selfName)
        .field("selfKillCountObj", &RankedWindow::selfKillCountObj)
        .method("CloseWindow", &RankedWindow::CloseWindow);
}

// The scale is reset after the base call, so a reused row doesn't keep the one it had before.
void RankedItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

// The value must hold exactly a Data pair. Another type or a null record returns early and leaves
// the previous row in place, including the id and name used by a click.
void RankedItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<Data>(&value);
    if (!data || !data->second) return;
    const protocol::Rank& row = *data->second;
    show(rankedLabel, std::to_string(data->first));
    // Id and name are kept for OnClickItem, which has no access to the record.
    _userId = row.guid();
    _userName = row.name().value_or("");
    rank_icons::loadRankIcon(contryImg, false, row.country());
    showLevel(levelImg, row.lv());
    showName(userNameLabel, _userName);
    // The value is shown as the text received, whereas the own line parses it to a number first.
    show(killCountLabel, row.value().value_or(""));
}

// The sound plays on every click, but a row with id 0 or without a name sends no request.
void RankedItem::OnClickItem() {
    HelperGeneral::hlpPlyButtonSound();
    if (_userId == 0 || _userName.empty()) return;
    if (ModuleServices* services = ModuleServices::current())
        services->socHandle.sevWatchUserRequest(_userId, _userName, true, true);
}

// The spelling "contryImg" is part of the registered name and has to stay in step with whatever
// binds it.
void RankedItem::describe(engine::TypeBuilder<RankedItem>& t) {
    t.field("rankedLabel", &RankedItem::rankedLabel)
        .field("contryImg", &RankedItem::contryImg)
        .field("levelImg", &RankedItem::levelImg)
        .field("userNameLabel", &RankedItem::userNameLabel)
        .field("killCountLabel", &RankedItem::killCountLabel)
        .method("OnClickItem", &RankedItem::OnClickItem);
}

}  // namespace game
