/*
 * Shows the quest service's state and sends its claim and time requests. open registers two
 * listeners and close removes them: the quest event rebuilds the list and the chest through
 * refreshQuestUI, the time event restarts the countdown routine. TipChange switches between the
 * two tabs and refreshes when the quest tab is chosen. The chest button relies on the quest id and
 * flag that _morerewardRefresh stored last, so a claim changes nothing on the screen until the
 * next refresh.
 */
#include "screens/startup_login/QuestMaxWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataQuest.h"
#include "data/HelperTimeTexts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "net/Player.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr float kPulseSeconds = 1.0f;
constexpr float kPulseScale = 1.3f;

// Matches any show type that contains "daily"; orderDailyQuests separately compares with exactly
// "daily" to rank the plain ones higher.
bool isDaily(const QuestInfo& row) {
    return row.questShowtype.find("daily") != std::string::npos;
}

bool hiddenId(const std::vector<std::string>& hidden, const std::string& id) {
    return std::find(hidden.begin(), hidden.end(), id) != hidden.end();
}

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Null while there are no module services, so callers check the result before use.
QuestCaster* quests() {
    auto* services = ModuleServices::current();
    return services ? &services->questHandle : nullptr;
}

}  // namespace

std::vector<QuestMaxWindow::Entry> QuestMaxWindow::orderDailyQuests(
    const std::map<std::string, std::int32_t>& progress, const std::vector<std::string>& claimed,
    const DataQuest& table, const std::vector<std::string>& hidden) {
    // A list row with its sort data: ratio orders the first sort, and key, derived from the
    // position after it, orders the second.
    struct Keyed {
        Entry entry;
        float ratio;
        std::int64_t key = 0;
        bool finished;
        bool plainDaily;
    };
    std::vector<Keyed> rows;
    for (const auto& [id, count] : progress) {
        const auto row = table.datGetQuest(id);
        // A claimed quest may stay in the progress set; it is listed once, as claimed, at the end.
        if (!row || !isDaily(*row) || hiddenId(hidden, id) || hiddenId(claimed, id)) continue;
        // A target of zero or less counts as ratio 1, which avoids the division by zero.
        const float ratio = row->target > 0 ? static_cast<float>(count) / row->target : 1.0f;
        rows.push_back({{id, count}, ratio, 0, count >= row->target, row->questShowtype == "daily"});
    }
    std::sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) { return a.ratio < b.ratio; });
    const auto n = static_cast<std::int64_t>(rows.size());
    for (std::int64_t i = 0; i < n; ++i) {
        Keyed& r = rows[i];
        // The keys form three separate bands: n + 1 for finished, 0 to n - 1 for plain daily, and
        // -n - 1 to -2 for the others. With four rows in ascending ratio, A daily, B other, C
        // daily and D finished, the keys are 0, -4, 2 and 5, so the descending sort gives D, C, A,
        // B. Finished rows share one key, so their order among themselves carries no meaning.
        r.key = r.finished ? n + 1 : r.plainDaily ? i : i - n - 1;
    }
    std::sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    std::vector<Entry> out;
    for (const auto& r : rows) out.push_back(r.entry);
    // Claimed quests are appended after the sort and keep the order of the claimed list; -1
    // replaces their progress and is what QuestItem reads as claimed.
    for (const auto& id : claimed) {
        const auto row = table.datGetQuest(id);
        if (row && isDaily(*row) && !hiddenId(hidden, id)) out.emplace_back(id, -1);
    }
    return out;
}

// The callbacks are kept in members because close hands the same ones back to remove the
// listeners. The countdown is started after Window::open, as refreshOverTimeRequest starts its
// routine only while the object is active in the hierarchy.
void QuestMaxWindow::open(const WindowParams* params) {
    questChanged_ = decltype(questChanged_)::bind(this, &QuestMaxWindow::refreshQuestUI);
    timeChanged_ = decltype(timeChanged_)::bind(this, &QuestMaxWindow::refreshOverTimeRequest);
    listenGameEvent(true, GameEvents::EVT_QUEST_UPDATE, questChanged_);
    listenGameEvent(true, GameEvents::EVT_QUEST_TIME_UPDATE, timeChanged_);
    Window::open(params);
    TipChange("Quest");
    refreshOverTimeRequest();
}

void QuestMaxWindow::close(bool playTween) {
    listenGameEvent(false, GameEvents::EVT_QUEST_UPDATE, questChanged_);
    listenGameEvent(false, GameEvents::EVT_QUEST_TIME_UPDATE, timeChanged_);
    Window::close(playTween);
}

// Toggles only the needjusthidobjs group; the two ChangeOpenOther overrides switch it off and the
// two ChangeShow ones switch it on again.
void QuestMaxWindow::showHidden(bool on) {
    show(needjusthidobjs, on);
}

void QuestMaxWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    showHidden(false);
}
void QuestMaxWindow::ChangeOpenOtherEqual(engine::GameObject*) {
    showHidden(false);
}
void QuestMaxWindow::ChangeShowHigh() {
    showHidden(true);
}
void QuestMaxWindow::ChangeShowEqual() {
    showHidden(true);
}

// Choosing the current tab again does nothing, not even a refresh. A name other than "Quest" or
// "Active" is still stored as current, but leaves both pages hidden.
void QuestMaxWindow::TipChange(const std::string& tab) {
    if (tab == CurTipName) return;
    show(QuestObj, false);
    show(ActiveObj, false);
    CurTipName = tab;
    const bool quest = tab == "Quest";
    if (!quest && tab != "Active") return;
    if (QuestTipImage && !IsOnSprite.empty()) QuestTipImage->setSprite(quest ? IsOnSprite : UnOnSprite);
    if (ActiveTipImage && !UnOnSprite.empty()) ActiveTipImage->setSprite(quest ? UnOnSprite : IsOnSprite);
    if (QuestTipText) QuestTipText->setColor(quest ? kBlack : kWhite);
    if (ActiveTipText) ActiveTipText->setColor(quest ? kWhite : kBlack);
    show(quest ? QuestObj : ActiveObj, true);
    if (quest) refreshQuestUI();
}

// Without the service datas stays empty and the list is cleared, as it is when no quest qualifies.
// The chest is refreshed in either case, even when QuestList is not set.
void QuestMaxWindow::refreshQuestUI() {
    QuestCaster* service = quests();
    datas.clear();
    if (service) {
        datas = orderDailyQuests(service->GetQuestMap(), service->GetFinishQuestMap(),
                                 *DataAccessor::instance().questGetData(), HelperNotices::hlpGetHidQuest());
    }
    if (QuestList) {
        if (datas.empty())
            QuestList->itmClean();
        else
            fillPanel(QuestList.get(), datas, kRowTemplate);
    }
    _morerewardRefresh();
}

// Looks for the chest quest, a daily row of type "dailyfinish", first in the progress and then
// among the claimed ones. The second pass must come last: a claimed quest may still be in the
// progress set, and its full bar and disabled button have to win. When neither holds it, the chest
// keeps its former look.
void QuestMaxWindow::_morerewardRefresh() {
    QuestCaster* service = quests();
    if (!service) return;
    const auto& table = *DataAccessor::instance().questGetData();
    auto chestRow = [&](const std::string& id) {
        const auto row = table.datGetQuest(id);
        return row && isDaily(*row) && row->questType == "dailyfinish" ? row : nullptr;
    };
    // Keeps the two button objects, the flag checked by GetMoreRewardMethod and the pulse in step.
    // A pulse already running is left alone, so repeated refreshes do not restart it. Stopping can
    // catch the box in mid-growth, hence the scale is put back to 1.
    auto claimable = [&](bool on) {
        show(GetMoreRewardBtn, on);
        show(UnGetMoreRewardObj, !on);
        cangetmorereward = on;
        if (on && !(pulse_ && !pulse_.isDone())) pulse_ = StartCoroutine(chestPulse());
        if (!on && (pulse_ && !pulse_.isDone())) {
            StopCoroutine(pulse_);
            if (box) box->setLocalScale(glm::vec3(1.0f));
        }
    };
    for (const auto& [id, progress] : service->GetQuestMap()) {
        const auto row = chestRow(id);
        if (!row) continue;
        morerewordquestid = id;
        if (MoreRewardSlider)
            MoreRewardSlider->setValue(row->target > 0 ? static_cast<float>(progress) / row->target : 0.0f);
        // The shown count is capped at the target: progress 7 of 5 reads "5/5".
        if (MoreRewardSliderText)
            MoreRewardSliderText->setText(
                fmt::format("{0}/{1}", std::min(progress, row->target), row->target));
        claimable(progress >= row->target);
        break;
    }
    for (const auto& id : service->GetFinishQuestMap()) {
        const auto row = chestRow(id);
        if (!row) continue;
        if (MoreRewardSlider) MoreRewardSlider->setValue(1.0f);
        if (MoreRewardSliderText)
            MoreRewardSliderText->setText(fmt::format("{0}/{1}", row->target, row->target));
        claimable(false);
        break;
    }
}

// Grows the box evenly from 1 towards 1.3 in steps of a thirtieth of a second, then jumps back to
// 1 and repeats; at t = 0.5 the scale is 1.15. It has no end of its own and runs until
// claimable(false) stops it.
engine::Routine QuestMaxWindow::chestPulse() {
    for (;;) {
        for (float t = 0; t < kPulseSeconds; t += 1.0f / 30) {
            if (box) box->setLocalScale(glm::vec3(1.0f + (kPulseScale - 1.0f) * t / kPulseSeconds));
            co_await engine::WaitForSeconds{1.0 / 30};
        }
    }
}

// The old routine is stopped first so that two countdowns never write NextTime side by side. The
// new one updates the text at once, before its first wait.
void QuestMaxWindow::refreshOverTimeRequest() {
    if ((countdown_ && !countdown_.isDone())) StopCoroutine(countdown_);
    if (gameObject()->activeInHierarchy()) countdown_ = StartCoroutine(reducetime());
}

// While time is left, the difference is divided by 1000 to whole seconds, so 90500 shows 90
// seconds, and the text is renewed each second. Once the time has passed, the text is emptied and
// a new time requested, with a wait of 10 seconds so that the request is not repeated every
// second. Without a service or player the loop just waits and tries again.
engine::Routine QuestMaxWindow::reducetime() {
    for (;;) {
        QuestCaster* service = quests();
        const Player* player = Player::current();
        if (service && player) {
            const std::int64_t now = player->plyGetCurSeverTime();
            if (now < service->OverQuestTime) {
                if (NextTime)
                    NextTime->setText(HelperTimeTexts::hlpGetCountDownTimeStringDHMS(
                        static_cast<int>((service->OverQuestTime - now) / 1000), false));
                waitfortime = 1;
            } else {
                waitfortime = 10;
                if (NextTime) NextTime->setText("");
                service->qstGetQuestTimeRequest();
            }
        }
        co_await engine::WaitForSeconds{waitfortime};
    }
}

// Sends nothing until _morerewardRefresh has found a chest quest and marked it claimable; the
// sound plays regardless.
void QuestMaxWindow::GetMoreRewardMethod() {
    HelperGeneral::hlpPlyButtonSound();
    QuestCaster* service = quests();
    if (!cangetmorereward || morerewordquestid.empty() || !service) return;
    service->qstGetQuestRewardRequest(morerewordquestid);
}

void QuestMaxWindow::ReturnBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void QuestMaxWindow::ClickTipSound() {
    HelperGeneral::playUISound("ui_table", std::nullopt);
}
void QuestMaxWindow::PlayButtonSound() {
    HelperGeneral::hlpPlyButtonSound();
}

// Only the references, sprite names and button methods are registered; run-time state such as
// datas, CurTipName and cangetmorereward is left out.
void QuestMaxWindow::describe(engine::TypeBuilder<QuestMaxWindow>& t) {
    t.inherit<Window>()
        .field("QuestList", &QuestMaxWindow::QuestList)
        .field("ActiveList", &QuestMaxWindow::ActiveList)
        .field("QuestObj", &QuestMaxWindow::QuestObj)
        .field("ActiveObj", &QuestMaxWindow::ActiveObj)
        .field("QuestTipImage", &QuestMaxWindow::QuestTipImage)
        .field("ActiveTipImage", &QuestMaxWindow::ActiveTipImage)
        .field("QuestTipText", &QuestMaxWindow::QuestTipText)
        .field("ActiveTipText", &QuestMaxWindow::ActiveTipText)
        .field("NextTime", &QuestMaxWindow::NextTime)
        .field("MoreRewardSliderText", &QuestMaxWindow::MoreRewardSliderText)
        .field("IsOnSprite", &QuestMaxWindow::IsOnSprite)
        .field("UnOnSprite", &QuestMaxWindow::UnOnSprite)
        .field("needjusthidobjs", &QuestMaxWindow::needjusthidobjs)
        .field("GetMoreRewardBtn", &QuestMaxWindow::GetMoreRewardBtn)
        .field("UnGetMoreRewardObj", &QuestMaxWindow::UnGetMoreRewardObj)
        .field("box", &QuestMaxWindow::box)
        .field("MoreRewardSlider", &QuestMaxWindow::MoreRewardSlider)
        .method("TipChange", &QuestMaxWindow::TipChange)
        .method("GetMoreRewardMethod", &QuestMaxWindow::GetMoreRewardMethod)
        .method("ReturnBtn", &QuestMaxWindow::ReturnBtn)
        .method("ClickTipSound", &QuestMaxWindow::ClickTipSound)
        .method("PlayButtonSound", &QuestMaxWindow::PlayButtonSound);
}

}  // namespace game
