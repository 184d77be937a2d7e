/*
 * Shows the ordered list of achievements and rebuilds it whenever the quest update event arrives.
 * refreshAchieveUI passes the quest progress, the claimed ids and the hidden ids to
 * orderAchievements and fills the panel with the result. finishactivemap is carried from one
 * refresh to the next and rewritten by each, which is how a claimable row keeps its place. open
 * registers the listener and close removes it, so the two have to stay paired.
 */
#include "screens/startup_login/AchievementMaxWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataQuest.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {
namespace {

bool listed(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The show type is searched for as a substring, so a quest with further types in that field counts
// too. A missing row does not.
bool isAchievement(const std::shared_ptr<QuestInfo>& row) {
    return row && row->questShowtype.find("achievement") != std::string::npos;
}

// Only the first successor is used; an empty string means that the chain ends here.
std::string firstNext(const DataQuest& quests, const std::string& id) {
    const auto next = quests.getNextQuestNo(id);
    return next.empty() ? std::string() : next.front();
}

}  // namespace

// finishactivemap is both input and output. If it holds A1, A1 has been claimed and its successor
// A2 stands at 3 of 10, A2 takes A1's slot at the front and leaves the in-progress group.
std::vector<AchievementMaxWindow::Entry> AchievementMaxWindow::orderAchievements(
    const std::map<std::string, std::int32_t>& progress, const std::vector<std::string>& claimed,
    const DataQuest& quests, const std::vector<std::string>& hidden, std::vector<Entry>& finishactivemap) {
    std::vector<Entry> inProgress, done;
    for (const auto& [id, count] : progress) {
        // A claimed step may stay in the progress set; its chain's next step stands for it.
        if (isAchievement(quests.datGetQuest(id)) && !listed(hidden, id) && !listed(claimed, id))
            inProgress.emplace_back(id, count);
    }
    // A claimed step stands for a finished chain only if it has no successor or names itself as
    // one; otherwise the successor's own entry represents the chain.
    for (const auto& id : claimed) {
        if (!isAchievement(quests.datGetQuest(id)) || listed(hidden, id)) continue;
        const std::string next = firstNext(quests, id);
        if (next.empty() || next == id) done.emplace_back(id, -1);
    }
    // Runs from the back because an erase shifts the entries behind it; the lower indexes still to
    // be visited stay valid.
    for (auto k = static_cast<std::ptrdiff_t>(finishactivemap.size()) - 1; k >= 0; --k) {
        const std::string e = finishactivemap[k].first;
        const std::string m = firstNext(quests, e);
        // The progress map yields ids in ascending order, so if a step and its successor are both
        // in progress, this reverse search picks the one with the greater id.
        auto found = std::find_if(inProgress.rbegin(), inProgress.rend(), [&](const Entry& p) {
            return p.first == e || (!m.empty() && p.first == m);
        });
        if (found != inProgress.rend()) {
            finishactivemap[k] = *found;
            // The base of a reverse iterator lies one past its element, so stepping on once gives
            // the element found. Removing it keeps the entry from being listed twice.
            inProgress.erase(std::next(found).base());
        } else {
            finishactivemap.erase(finishactivemap.begin() + k);
        }
    }
    // The cast avoids integer division: 3 of 10 gives 0.3, not 0. A missing row or a target of 0
    // counts as complete.
    auto ratio = [&](const Entry& e) {
        const auto row = quests.datGetQuest(e.first);
        return row && row->target > 0 ? static_cast<float>(e.second) / row->target : 1.0f;
    };
    std::sort(inProgress.begin(), inProgress.end(),
              [&](const Entry& a, const Entry& b) { return ratio(a) > ratio(b); });
    // The copy is taken before the loop below adds newly finished steps. Those are already in the
    // result through inProgress and would otherwise appear twice; they join the front group at the
    // next refresh.
    std::vector<Entry> out = finishactivemap;
    out.insert(out.end(), inProgress.begin(), inProgress.end());
    out.insert(out.end(), done.begin(), done.end());
    for (const auto& entry : inProgress) {
        const auto row = quests.datGetQuest(entry.first);
        if (row && entry.second >= row->target) finishactivemap.push_back(entry);
    }
    return out;
}

void AchievementMaxWindow::open(const WindowParams* params) {
    // The callback is kept in a member because close has to pass the same one to take the listener
    // off again.
    questChanged_ = decltype(questChanged_)::bind(this, &AchievementMaxWindow::refreshAchieveUI);
    listenGameEvent(true, GameEvents::EVT_QUEST_UPDATE, questChanged_);
    Window::open(params);
    refreshAchieveUI();
}

void AchievementMaxWindow::close(bool playTween) {
    listenGameEvent(false, GameEvents::EVT_QUEST_UPDATE, questChanged_);
    Window::close(playTween);
}

void AchievementMaxWindow::refreshAchieveUI() {
    auto* services = ModuleServices::current();
    if (!services) return;
    const QuestCaster& quest = services->questHandle;
    const auto& table = *DataAccessor::instance().questGetData();
    AchieveDatas = orderAchievements(quest.GetQuestMap(), quest.GetFinishQuestMap(), table,
                                     HelperNotices::hlpGetHidQuest(), finishactivemap);
    if (!AchieveDatas.empty()) fillPanel(AchieveList.get(), AchieveDatas, kRowTemplate);
    if (StartCountText) {
        StartCountText->setSupportRichText(true);
        StartCountText->setText(fmt::format("<color=#8BD1FFFF>{0}</color>/{1}",
                                            quest.GetQuestFinishStars("achievement"),
                                            table.GetQuestAllStars("achievement")));
    }
}

void AchievementMaxWindow::ReturnBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void AchievementMaxWindow::describe(engine::TypeBuilder<AchievementMaxWindow>& t) {
    t.inherit<Window>()
        .field("AchieveList", &AchievementMaxWindow::AchieveList)
        .field("AchieveWallList", &AchievementMaxWindow::AchieveWallList)
        .field("StartCountText", &AchievementMaxWindow::StartCountText)
        .field("AchieveObj", &AchievementMaxWindow::AchieveObj)
        .field("AchieveWallObj", &AchievementMaxWindow::AchieveWallObj)
        .method("ReturnBtn", &AchievementMaxWindow::ReturnBtn);
}

}  // namespace game
