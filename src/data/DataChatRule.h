#pragma once
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A reason a player can pick when reporting a chat message.
struct ChatRuleInfo {
    explicit ChatRuleInfo(const JsonRow& row);

    std::string chatRuleId;       // not trimmed
    std::string chatRuleLangKey;  // not trimmed
};

class DataChatRule : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // Rows ordered by id as texts ("10" before "2").
    std::vector<std::shared_ptr<ChatRuleInfo>> GetChatRuleInfoSortList() const;

private:
    RowMap<ChatRuleInfo> _ChatRuleDic{"chat report table"};
};

}  // namespace game
