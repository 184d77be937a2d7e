#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/GameMessage.h"

namespace game::protocol {
class Quest;
}

namespace game {

class GameNet;

// The quest service of the logged-in player: quest progress and finished quests as the server reports
// them, the quest and achievement notices, the stars, and the refresh-time and reward requests.
class QuestCaster {
public:
    static void bind(GameNet& net);

    void QuestUpdate(const std::shared_ptr<protocol::Quest>& q);
    void QuestClear();
    void RefreshQuestNotice();
    bool canFinishQuest(const std::string& questno) const;
    bool IsFinishQuest(const std::string& questno) const;
    const std::map<std::string, std::int32_t>& GetQuestMap() const { return QuestListMap; }
    std::map<std::string, std::int32_t> GetQuestMap(const std::string& showType) const;
    std::int32_t GetQuestTarget(const std::string& questno) const;
    const std::vector<std::string>& GetFinishQuestMap() const { return QuestFinishListMap; }
    std::vector<std::string> GetFinishQuestMap(const std::string& showType) const;
    std::int32_t GetQuestFinishStars(const std::string& showType) const;

    void qstGetQuestTimeRequest();
    void qstGetQuestRewardRequest(const std::string& questno);
    static void qstGetQuestTimeResponse(const std::optional<Bytes>& data);
    static void qstGetQuestRewardResponse(const std::optional<Bytes>& data);

    std::map<std::string, std::int32_t> QuestListMap;
    std::map<std::string, std::int32_t> QuestListHidMap;
    std::map<std::string, std::int32_t> DailyQuestListMap;
    std::vector<std::string> QuestFinishListMap;
    std::shared_ptr<protocol::Quest> curQuest;
    bool isBattleFinish = false;
    std::int64_t OverQuestTime = 0;
};

}  // namespace game
