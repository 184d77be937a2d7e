#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One tutorial step.
struct TutorialInfo {
    TutorialInfo() = default;  // a row as a script makes it
    explicit TutorialInfo(const JsonRow& row);

    std::string turId;  // step name
    std::int32_t idx = 0, triggerlv = 0, cnum = 0;
    bool ontrigger = false;  // true when the data's "ontrigger" is 0; the other steps start on a trigger
    std::string battleMod;
    std::vector<std::string> turImageList;
};

// The tutorial steps in one sequence by idx (positions from 1), and the steps that start on a trigger.
class DataTutorial : public JsonDataObjBase {
public:
    using Row = std::shared_ptr<TutorialInfo>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::int32_t getTurIdx(std::string_view Name) const;
    std::optional<std::string> getTurName(std::int32_t position) const;
    std::int32_t getTurTriggerlv(std::int32_t position) const;
    std::int32_t getTurCnum(std::int32_t position) const;
    std::optional<std::string> getTurBattleMod(std::int32_t position) const;
    const std::vector<std::string>* getTurImageList(std::int32_t position) const;
    const std::vector<Row>& getTurList() const { return tutrialList_; }
    const RowMap<TutorialInfo>& getChildTurDic() const { return childturDic_; }
    const TutorialInfo& getTur(std::int32_t position) const;

private:
    RowMap<TutorialInfo> turDic_{"tutorial table"};
    RowMap<TutorialInfo> childturDic_{"triggered tutorial steps"};
    std::vector<Row> tutrialList_;
};

}  // namespace game
