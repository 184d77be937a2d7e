#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataTypes.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One quest or achievement of the "quest" table.
struct QuestInfo {
    explicit QuestInfo(const JsonRow& row);

    std::string questNo;  // not trimmed
    std::string forwardQuestNo;
    std::string nextQuestNo;  // empty, or JSON array text of quest numbers
    std::int32_t questLv;
    std::string questNameKey;
    std::int32_t questStar, questMaxStar;
    std::string questShowtype, questType;
    JsonValuePtr questAward;               // JSON array; the first entry is the reward key
    std::string questDescribe, questIcon;  // not trimmed
    std::int32_t order, target;
    std::string gotowindow;  // not trimmed
    std::int32_t needshow;
    std::string special;  // not trimmed; "lvup" marks a level-up reward quest
};

class DataQuest : public JsonDataObjBase {
public:
    static constexpr std::string_view TARGET_STYPE_ACHIEVE = "achievement";
    static constexpr std::string_view TARGET_STYPE_DAILY = "daily";
    static constexpr std::string_view TARGET_STYPE_MAIN = "main";
    static constexpr std::string_view TARGET_TYPE_USLV = "userlv";

    using Row = std::shared_ptr<QuestInfo>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::vector<Row> getQuestLv() const { return limitLvList; }
    std::vector<Row> datGetAllQuest() const { return dataItems_.values(); }
    Row datGetQuest(std::string_view questno) const { return dataItems_.find(questno); }
    const std::string& getForwardQuestNo(std::string_view questno) const {
        return at(questno).forwardQuestNo;
    }
    std::vector<std::string> getNextQuestNo(std::string_view questno) const;
    const std::string& getQuestName(std::string_view questno) const { return at(questno).questNameKey; }
    std::int32_t getOrder(std::string_view questno) const { return at(questno).order; }
    std::int32_t getQuestStar(std::string_view questno) const { return at(questno).questStar; }
    // The show type; for an absent quest an error line and the empty text.
    std::string getQuestShowType(std::string_view questno) const;
    bool isCommonQuest(std::string_view questno) const;
    bool isAchievementQuest(std::string_view questno) const;
    // Stars of the quests of the show type that end their chain.
    std::int32_t GetQuestAllStars(std::string_view questtype) const;
    // The first reward entry when it is a text; none when it is another value; "" for no entry.
    std::optional<std::string> questGetRewardKey(std::string_view questno) const;
    static std::vector<NamedInts> _dqtGetAchievementTarget(std::string_view questFactor);
    static std::vector<NamedInts> _dqtGetCommonTarget(std::string_view questFactor);
    const std::string& getDescribeKey(std::string_view itemNo) const { return at(itemNo).questDescribe; }
    const std::string& getIcon(std::string_view itemNo) const { return at(itemNo).questIcon; }
    const std::string& getGotoWindow(std::string_view itemNo) const { return at(itemNo).gotowindow; }

    // HelperUtils::hlpGetHidQuest: achievements of the player level and the daily-finish quests.
    std::vector<std::string> hiddenQuests() const;

private:
    const QuestInfo& at(std::string_view questno) const { return dataItems_.at(questno); }
    static std::vector<std::string> nextOf(const QuestInfo& quest);

    RowMap<QuestInfo> dataItems_{"quest table"};
    std::vector<Row> limitLvList;
};

}  // namespace game
