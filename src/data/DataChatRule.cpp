/*
 * Loads the report reasons and lists them in text order of their ids.
 */
#include "data/DataChatRule.h"

#include <algorithm>

#include <boost/json.hpp>

#include "data/JsonRow.h"

namespace game {

ChatRuleInfo::ChatRuleInfo(const JsonRow& row)
    : chatRuleId(row.rawText("id")), chatRuleLangKey(row.rawText("name")) {}

void DataChatRule::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<ChatRuleInfo>(_ChatRuleDic, "chatreport", jsd);
}

// Sorts the ids first and then uses them as table keys, so each row's "id" must equal the key that
// the row is stored under.
std::vector<std::shared_ptr<ChatRuleInfo>> DataChatRule::GetChatRuleInfoSortList() const {
    std::vector<std::string> ids;
    for (const auto& [key, row] : _ChatRuleDic) ids.push_back(row->chatRuleId);
    std::sort(ids.begin(), ids.end());
    std::vector<std::shared_ptr<ChatRuleInfo>> out;
    for (const auto& id : ids) out.push_back(_ChatRuleDic.shared(id));
    return out;
}

}  // namespace game
