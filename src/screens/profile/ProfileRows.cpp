/*
 * Fills two kinds of pooled list rows: a quest with its first reward, and a buff with its
 * remaining time. A row gets its data as a std::any through itemRefresh(), and a value of another
 * type is ignored. A quest row may also open the reward window after a delay; a buff row starts a
 * timer that calls endtimeRun() until the end time is reached. That timer is bound to the row, so
 * it has to be stopped when the row is pooled or destroyed.
 */
#include "screens/profile/ProfileRows.h"

#include "battle/tanks/buffs/UserBuffButtonMethod.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataItem.h"
#include "data/DataQuest.h"
#include "data/DataReward.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "screens/garage/GarageIcons.h"
#include "screens/profile/ProfileFill.h"
#include "ui/GetItemsWindow.h"
#include "ui/TextSP.h"
#include "ui/UIManager.h"

namespace game {

// ------------------------------------------------------------------ quest row

void Urquestitem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void Urquestitem::itemRefresh(const std::any& value) {
    const auto* quest = std::any_cast<std::string>(&value);
    if (!quest) return;
    aqString = *quest;
    const auto quests = DataAccessor::instance().questGetData();
    const auto row = quests ? quests->datGetQuest(aqString) : nullptr;
    if (!row) return;
    profile_fill::setPlain(nameTx, Localization::Get(row->questNameKey));
    const auto rewards = DataAccessor::instance().rwdGetData();
    const auto key = quests->questGetRewardKey(aqString);
    // A missing reward key or reward table gives an empty list, the same as a quest without
    // rewards, and the fill stops after the name.
    rewardDatas = key && rewards ? rewards->drbGetReward(*key) : std::vector<RewardBaseData>{};
    if (rewardDatas.empty()) return;
    const RewardBaseData& first = rewardDatas.front();
    if (first.type == "dollar")
        IconString = "ui_coin_more";
    else if (first.type == "crystal") {
        IconString = "ui_jewe";
        // The reward pops up once for the quest the row shows, not again at each refresh of the list.
        if (poppedFor_ != aqString) {
            // Set before the call is scheduled, so a refresh during the delay does not schedule a
            // second window.
            poppedFor_ = aqString;
            // openGet is looked up by name, so describe() must keep registering it under this
            // string.
            Invoke("openGet", 0.5);
        }
    } else if (first.type == "exp")
        IconString = "icon_exp";
    else if (first.type == "score")
        IconString = "ui_score";
    if (!IconString.empty()) loadIcon(rewardIconImg, "icon_item", IconString);
    if (auto* count = rewardTx.get()) count->setText(std::to_string(first.count));
}

void Urquestitem::openGet() {
    // This runs after a delay, and a refresh in between may have emptied the rewards.
    if (rewardDatas.empty()) return;
    const RewardBaseData& first = rewardDatas.front();
    const GetItemsWindow::ItemDic dic{{first.type, {first.count, first.lift}}};
    const WindowParams params{{"itemDic", dic}, {"title", Localization::Get("ui_getitem_title")}};
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_TIP;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow(GetItemsWindow::kWindowName, &params, request);
}

void Urquestitem::describe(engine::TypeBuilder<Urquestitem>& t) {
    t.field("nameTx", &Urquestitem::nameTx)
        .field("rewardIconImg", &Urquestitem::rewardIconImg)
        .field("rewardTx", &Urquestitem::rewardTx)
        .method("openGet", &Urquestitem::openGet);
}

// ------------------------------------------------------------------ buff row

void UserBuffItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void UserBuffItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    stopTimer();
}

// A row destroyed while it counts down takes its timer with it.
void UserBuffItem::OnDestroy() {
    ObjectCache::OnDestroy();
    stopTimer();
}

// An id of 0 stands for no timer. Resetting it turns a second call into a no-op, as when a pooled
// row is later destroyed, and lets itemRefresh() start a new timer.
void UserBuffItem::stopTimer() {
    if (TimerId_ != 0) TimerManager::tmmPopTimer(TimerId_);
    TimerId_ = 0;
}

void UserBuffItem::recompute() {
    // endtime is in seconds, the server clock in milliseconds. With endtime 5000 and the clock at
    // 1400999, 1400 is taken off and 3600 remain, which uses the text with hours; at 1401000 it is
    // 3599 and the text with minutes and seconds.
    leavetime = static_cast<std::int32_t>(endtime - profile_fill::serverNowMs() / 1000);
    if (auto* text = EndTimeText.get())
        text->setText(leavetime > 3599 ? HelperTimeTexts::hlpGetCountDownTimeStringHMS(leavetime, true)
                                       : HelperTimeTexts::hlpGetCountDownTimeStringMS(leavetime, true));
}

void UserBuffItem::itemRefresh(const std::any& value) {
    const auto* buff = std::any_cast<Value>(&value);
    if (!buff) return;
    const auto items = DataAccessor::instance().itmGetData();
    // Hidden first, so a reused row whose item has no icon does not go on showing the former one.
    if (auto* img = Icon.get()) img->setEnabled(false);
    if (const auto icon = items ? items->datGetItemIcon(buff->first) : std::nullopt)
        loadIcon(Icon, "icon_item", *icon);
    if (auto* button = UserbuffButton.get()) {
        button->ItemNo = buff->first;
        button->EndTime = buff->second;
    }
    endtime = buff->second;
    recompute();
    // A row whose timer still runs counts down to the new end.
    if (TimerId_ == 0)
        TimerId_ =
            Timer::create(1000, CallbackRetBool::bind(this, &UserBuffItem::endtimeRun), 1, false)->timerId;
}

bool UserBuffItem::endtimeRun() {
    recompute();
    if (leavetime > 0) return false;
    // A late tick can leave leavetime below 0, so the text is written once more as zero.
    if (auto* text = EndTimeText.get()) text->setText(HelperTimeTexts::hlpGetCountDownTimeStringMS(0, false));
    // The countdown ends here, whoever called it: a later fill of the row starts a new timer.
    stopTimer();
    return true;
}

void UserBuffItem::describe(engine::TypeBuilder<UserBuffItem>& t) {
    t.field("Icon", &UserBuffItem::Icon)
        .field("EndTimeText", &UserBuffItem::EndTimeText)
        .field("UserbuffButton", &UserBuffItem::UserbuffButton)
        .method("endtimeRun", &UserBuffItem::endtimeRun);
}

}  // namespace game
