/*
 * Turns the server's quest record into progress counters, a finished list and notice flags, and
 * answers lookups from them. QuestUpdate rebuilds that state, and the lookups read it together
 * with the quest table. The refresh-time and reward requests go out through social::prepare and
 * social::post; bind registers static handlers for their replies. Those handlers pass a reply's
 * change to applyQuestChange, whose order of steps matters to whatever reacts to the quest part.
 */
#include "services/social/QuestCaster.h"

#include <algorithm>

#include "base/Errors.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataQuest.h"
#include "lua/Util.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/SocialRecordTexts.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "protocol/social_activity/social_records.h"
#include "services/ModuleServices.h"
#include "services/social/SocialNet.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

using C = protocol::Commands;
using P = ChangePart;
using Texts = protocol::SocialRecordTexts;

std::shared_ptr<DataQuest> quests() {
    return DataAccessor::instance().questGetData();
}

// An empty part matches any text, because find returns 0 for it, so an empty filter selects the
// whole list.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The reward window, then the parts of a quest reply's change in the quest service's order.
void applyQuestChange(ModuleServices& services, const protocol::ChangeData& change, bool showExp) {
    NetResponseBase::nrbGetItems(change, {}, services.socHandle.isTur, std::nullopt, showExp);
    // The user part goes straight to the current player, which is why it is missing from the part
    // lists below.
    if (change.user())
        if (Player* player = Player::current()) player->plyUpdateUser(change.user(), 0);
    services.apply(change, {P::accessory, P::driver, P::equip, P::skin, P::item});
    services.socHandle.socMailUpdate(change.mail());
    services.apply(change, {P::quest, P::active});
}

}  // namespace

// Lua gets the record first, even a null or repeated one. The steps after that depend on their
// order, since IsFinishQuest and canFinishQuest read the very members being replaced.
void QuestCaster::QuestUpdate(const std::shared_ptr<protocol::Quest>& q) {
    Util::CallMethodP("LuaQuest.UpdateQuest", q);
    // Compares pointers, not contents: the object already held is skipped even if its fields have
    // changed since.
    if (!q || (curQuest && curQuest == q)) return;
    const auto table = quests();
    // Both texts are read before anything changes: a malformed one keeps the previous progress.
    std::vector<Texts::Progress> progress;
    std::vector<std::string> completed;
    try {
        progress = Texts::questProgress(q->schedule().value_or(""));
        completed = Texts::completedQuests(q->completed().value_or(""));
    } catch (const GameError& error) {
        // curQuest still holds the earlier record here, so a later call with this same object is
        // parsed again instead of being skipped.
        Logger::Log(std::string("quest record kept as it was: ") + error.what(), "red");
        return;
    }
    curQuest = q;
    QuestListMap.clear();
    QuestListHidMap.clear();
    std::map<std::string, std::int32_t> daily;
    for (const auto& [questNo, count] : progress) {
        const auto row = table->datGetQuest(questNo);
        if (!row) continue;
        // The notices and GetQuestMap read the visible map; a hidden quest's count is reachable
        // through GetQuestTarget and canFinishQuest.
        if (row->needshow != 0) {
            QuestListMap[questNo] = count;
            if (row->questShowtype == "daily") daily[questNo] = count;
        } else {
            QuestListHidMap[questNo] = count;
        }
    }
    // Refilled before the daily comparison, which asks IsFinishQuest about the quests of the
    // previous record.
    QuestFinishListMap.clear();
    for (const auto& questNo : completed)
        if (table->datGetQuest(questNo)) QuestFinishListMap.push_back(questNo);
    // Without earlier daily counts there is nothing to compare, so the flag stays as it was.
    // Otherwise it is raised when an earlier daily quest is now finished or has advanced: 2 before
    // and 3 now raises it, 2 and 2 does not.
    if (!DailyQuestListMap.empty()) {
        const bool finished = std::any_of(DailyQuestListMap.begin(), DailyQuestListMap.end(),
                                          [&](const auto& entry) { return IsFinishQuest(entry.first); });
        if (finished) {
            isBattleFinish = true;
        } else if (!isBattleFinish) {
            for (const auto& [questNo, count] : daily)
                if (const auto it = DailyQuestListMap.find(questNo);
                    it != DailyQuestListMap.end() && it->second < count)
                    isBattleFinish = true;
        }
    }
    // Replaced after the comparison; done earlier, the new counts would be compared with
    // themselves and no progress found.
    DailyQuestListMap = std::move(daily);
    bool levelQuest = false;
    for (const auto& row : table->getQuestLv())
        if (row && canFinishQuest(row->questNo)) levelQuest = true;
    UINoticePoint::NoticeMapUpdate(UINoticeConfig::ActiveLvUpNotice, levelQuest, "active");
    RefreshQuestNotice();
    // Sent last, so listeners that query the caster see the new state.
    social::broadcast(GameEvents::EVT_QUEST_UPDATE, true);
}

// Dropping curQuest lets the same record object be taken in again. The daily map and the finished
// list stay until the next QuestUpdate replaces them.
void QuestCaster::QuestClear() {
    Util::CallMethodP("LuaQuest.ClearQuest");
    curQuest.reset();
    QuestListMap.clear();
    QuestListHidMap.clear();
}

// With a target of 5, a count of 5 can light a notice and 4 cannot. A daily quest stops counting
// once it is in the finished list; an achievement has no such test.
void QuestCaster::RefreshQuestNotice() {
    const auto table = quests();
    bool dailyOn = false, achieveOn = false;
    for (const auto& [questNo, count] : QuestListMap) {
        const auto row = table->datGetQuest(questNo);
        if (!row || count < row->target || row->questType == "userlv") continue;
        const std::string showType = table->getQuestShowType(questNo);
        if (contains(showType, "daily") && !IsFinishQuest(questNo)) dailyOn = true;
        if (contains(showType, "achievement")) achieveOn = true;
    }
    UINoticePoint::NoticeMapUpdate(UINoticeConfig::QuestNotice, dailyOn, "common");
    UINoticePoint::NoticeMapUpdate(UINoticeConfig::AchieveNotice, achieveOn, "common");
}

// Returns the current progress count, not the table's target; a quest in neither map reads 0.
std::int32_t QuestCaster::GetQuestTarget(const std::string& questno) const {
    if (const auto it = QuestListMap.find(questno); it != QuestListMap.end()) return it->second;
    if (const auto it = QuestListHidMap.find(questno); it != QuestListHidMap.end()) return it->second;
    return 0;
}

bool QuestCaster::canFinishQuest(const std::string& questno) const {
    const auto row = quests()->datGetQuest(questno);
    return row && GetQuestTarget(questno) >= row->target;
}

bool QuestCaster::IsFinishQuest(const std::string& questno) const {
    return std::find(QuestFinishListMap.begin(), QuestFinishListMap.end(), questno) !=
           QuestFinishListMap.end();
}

// Returns a copy that outlives the next QuestUpdate, unlike the overload without a filter, which
// returns a reference to the live map.
std::map<std::string, std::int32_t> QuestCaster::GetQuestMap(const std::string& showType) const {
    std::map<std::string, std::int32_t> out;
    const auto table = quests();
    for (const auto& [questNo, count] : QuestListMap)
        if (contains(table->getQuestShowType(questNo), showType)) out[questNo] = count;
    return out;
}

std::vector<std::string> QuestCaster::GetFinishQuestMap(const std::string& showType) const {
    std::vector<std::string> out;
    const auto table = quests();
    for (const auto& questNo : QuestFinishListMap)
        if (contains(table->getQuestShowType(questNo), showType)) out.push_back(questNo);
    return out;
}

// Counts the furthest finished quest of a chain. With A, B, C in sequence and A and B finished, A
// is left out because its successor B is finished, and B counts because C is not. The show type
// must match exactly here, not in part.
std::int32_t QuestCaster::GetQuestFinishStars(const std::string& showType) const {
    const auto table = quests();
    std::vector<std::string> counted;
    for (const auto& questNo : QuestFinishListMap) {
        if (table->getQuestShowType(questNo) != showType) continue;
        const auto next = table->getNextQuestNo(questNo);
        // The last test keeps a quest that names itself as its successor from being left out.
        if (!next.empty() && IsFinishQuest(next.front()) && next.front() != questNo) {
            counted.erase(std::remove(counted.begin(), counted.end(), questNo), counted.end());
        } else if (std::find(counted.begin(), counted.end(), questNo) == counted.end()) {
            counted.push_back(questNo);
        }
    }
    // Hidden quests are filtered after the chain step: if B is hidden and finished, neither B nor
    // its predecessor A adds stars.
    const auto hidden = table->hiddenQuests();
    std::int32_t stars = 0;
    for (const auto& questNo : counted)
        if (std::find(hidden.begin(), hidden.end(), questNo) == hidden.end())
            stars += table->getQuestStar(questNo);
    return stars;
}

void QuestCaster::qstGetQuestTimeRequest() {
    if (auto out =
            social::prepare<protocol::GetQuestTimeRequest>(C::MSG_QUEST_TIME, "QstGetQuestTimeRequest"))
        social::post(C::MSG_QUEST_TIME, *out);
}

void QuestCaster::qstGetQuestRewardRequest(const std::string& questno) {
    // The hold is keyed by command and quest number; if it is not granted, nothing is sent.
    if (!GameNet::TakeRequestHold(C::MSG_QUEST_GET_REWARD, questno)) return;
    if (auto out = social::prepare<protocol::GetQuestRewardRequest>(C::MSG_QUEST_GET_REWARD,
                                                                    "QstGetQuestRewardRequest")) {
        out->params().set_quested(questno);
        social::post(C::MSG_QUEST_GET_REWARD, *out);
    }
}

void QuestCaster::qstGetQuestTimeResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::GetQuestTimeResponse>(
        data, "QstGetQuestTimeResponse", [&](const auto& response, const protocol::ResponseBase& base) {
            QuestCaster& quest = services->questHandle;
            // Widened before multiplying, since 3,000,000 * 1000 already exceeds a signed 32-bit
            // value. Without data the previous time stays and is announced again.
            if (response.data()) quest.OverQuestTime = std::int64_t{response.data()->time()} * 1000;
            Util::CallMethodP("LuaQuest.UpdateQuestRefreshTime", quest.OverQuestTime);
            social::broadcast(GameEvents::EVT_QUEST_TIME_UPDATE);
            if (base.change()) applyQuestChange(*services, *base.change(), false);
        });
}

void QuestCaster::qstGetQuestRewardResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::GetQuestRewardResponse>(
        data, "QstGetQuestRewardResponse", [&](const auto&, const protocol::ResponseBase& base) {
            // The reward takes effect through the change alone; the reply's own body is not read.
            if (base.change()) applyQuestChange(*services, *base.change(), true);
        });
}

void QuestCaster::bind(GameNet& net) {
    net.bindResponseHandler(C::MSG_QUEST_TIME, qstGetQuestTimeResponse);
    net.bindResponseHandler(C::MSG_QUEST_GET_REWARD, qstGetQuestRewardResponse);
}

}  // namespace game
