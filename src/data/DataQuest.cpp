/*
 * Loads the quest table and derives from it the next quests, quest categories, star totals and
 * rewards. jsdInit fills the row map first and then picks the level-up quests out of it into a
 * sorted list. The chain and star methods parse a quest's next-id text when called, so a malformed
 * text shows up there and not at load. The two target parsers are independent of the table and
 * turn a JSON text into name and number pairs.
 */
#include "data/DataQuest.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

namespace {

NamedInts membersAsInts(const json::object& o, std::string_view what) {
    NamedInts out;
    for (const auto& m : o) {
        // Numbers and numeric texts take the same path through their text form; the first value
        // that is not an integer ends the whole parse.
        const std::string text = HelperConversions::hlpTextForm(m.value());
        auto n = HelperConversions::parseInt(text);
        if (!n) throw FormatError(fmt::format("{}: '{}' of '{}' is not an integer", what, text, m.key()));
        out.emplace_back(std::string(m.key()), *n);
    }
    return out;
}

}  // namespace

QuestInfo::QuestInfo(const JsonRow& row)
    : questNo(row.rawText("id")),
      forwardQuestNo(row.text("preid")),
      nextQuestNo(row.text("nextid")),
      questLv(row.strictInt("lv")),
      questNameKey(row.text("name")),
      questStar(row.strictInt("star")),
      questMaxStar(row.strictInt("starmax")),
      questShowtype(row.text("showtype")),
      questType(row.text("type")) {
    const json::value& reward = row.get("reward");
    if (reward.is_array()) {
        questAward = JsonRow::keepCopy(reward);
    } else {
        const auto text = row.text("reward");
        if (text.empty()) row.fail("reward", "not a JSON array");
        auto parsed = row.parse("reward", text);
        // Called for its check alone: questAward must be an array, because questGetRewardKey calls
        // get_array on it.
        row.arrayOf("reward", parsed);
        questAward = JsonRow::keepCopy(parsed);
    }
    questDescribe = row.rawText("desp");
    questIcon = row.rawText("icon");
    order = row.strictInt("order");
    target = row.strictInt("target");
    gotowindow = row.rawText("gotowindow");
    needshow = row.strictInt("needshow");
    special = row.rawText("special");
}

void DataQuest::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<QuestInfo>(dataItems_, "quest", jsd);
    for (const auto& [key, quest] : dataItems_)
        if (quest->questType == TARGET_TYPE_USLV && quest->special == "lvup") limitLvList.push_back(quest);
    // Lowest order first; std::sort leaves the sequence of equal orders open.
    std::sort(limitLvList.begin(), limitLvList.end(),
              [](const Row& a, const Row& b) { return a->order < b->order; });
}

std::vector<std::string> DataQuest::nextOf(const QuestInfo& quest) {
    std::vector<std::string> out;
    // An empty text marks the end of a chain and is not valid JSON, so it must not reach the
    // parser.
    if (quest.nextQuestNo.empty()) return out;
    const auto what = fmt::format("quest '{}' nextid", quest.questNo);
    for (const auto& e : jsonparse::arrayValue(jsonparse::parse(quest.nextQuestNo, what), what))
        out.push_back(HelperConversions::hlpTextForm(e));
    return out;
}

std::vector<std::string> DataQuest::getNextQuestNo(std::string_view questno) const {
    return nextOf(at(questno));
}

std::string DataQuest::getQuestShowType(std::string_view questno) const {
    if (auto quest = dataItems_.find(questno)) return quest->questShowtype;
    // The empty text returned for an unknown quest is what isCommonQuest and isAchievementQuest
    // then test.
    Logger::LogError(fmt::format("[BUG] Client miss questno {0}", questno), "red");
    return {};
}

bool DataQuest::isCommonQuest(std::string_view questno) const {
    const auto type = getQuestShowType(questno);
    // Daily matches anywhere in the show type, while main needs the whole text.
    return type.find(TARGET_STYPE_DAILY) != std::string::npos || type == TARGET_STYPE_MAIN;
}

bool DataQuest::isAchievementQuest(std::string_view questno) const {
    return getQuestShowType(questno).find(TARGET_STYPE_ACHIEVE) != std::string::npos;
}

std::vector<std::string> DataQuest::hiddenQuests() const {
    std::vector<std::string> out;
    for (const auto& [key, quest] : dataItems_) {
        if ((quest->questShowtype == TARGET_STYPE_ACHIEVE && quest->questType == TARGET_TYPE_USLV) ||
            quest->questType == "dailyfinish")
            out.push_back(quest->questNo);
    }
    return out;
}

std::int32_t DataQuest::GetQuestAllStars(std::string_view questtype) const {
    const auto hidden = hiddenQuests();
    std::int32_t total = 0;
    for (const auto& [key, quest] : dataItems_) {
        if (quest->questShowtype != questtype) continue;
        const auto next = nextOf(*quest);
        // Counts a chain once, at its last quest: if 1 leads to 2 and 2 to 3, the first two are
        // skipped and the stars of 3 are added. A first next id that is missing from the table or
        // is the quest itself also marks the end.
        if (!next.empty() && dataItems_.contains(next.front()) && next.front() != key) continue;
        // Hidden quests add no stars even at the end of a chain.
        if (std::find(hidden.begin(), hidden.end(), key) != hidden.end()) continue;
        total += quest->questStar;
    }
    return total;
}

std::optional<std::string> DataQuest::questGetRewardKey(std::string_view questno) const {
    auto quest = dataItems_.find(questno);
    // An unknown quest or an empty reward gives empty text; a first entry that is not text gives
    // no value.
    if (!quest || !quest->questAward || quest->questAward->get_array().empty()) return std::string();
    const auto& first = quest->questAward->get_array().front();
    if (const auto* s = first.if_string()) return std::string(*s);
    return std::nullopt;
}

std::vector<NamedInts> DataQuest::_dqtGetAchievementTarget(std::string_view questFactor) {
    std::vector<NamedInts> out;
    for (const auto& e :
         jsonparse::arrayValue(jsonparse::parse(questFactor, "quest target"), "quest target")) {
        auto members = membersAsInts(jsonparse::objectOf(e, "quest target"), "quest target");
        // [{"a": 1}, {}] gives one entry, since objects without members are dropped.
        if (!members.empty()) out.push_back(std::move(members));
    }
    return out;
}

// Takes a single object, not an array, and wraps it so callers get the same shape as from
// _dqtGetAchievementTarget; {} gives an empty list.
std::vector<NamedInts> DataQuest::_dqtGetCommonTarget(std::string_view questFactor) {
    std::vector<NamedInts> out;
    const auto target = jsonparse::objectValue(jsonparse::parse(questFactor, "quest target"), "quest target");
    auto members = membersAsInts(target, "quest target");
    if (!members.empty()) out.push_back(std::move(members));
    return out;
}

}  // namespace game
