#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A season tier: a band of season score with its name, icons and rewards.
struct ScoreInfo {
    explicit ScoreInfo(const JsonRow& row);

    std::string scoreId;
    std::int32_t scoreMin, scoreMax;  // inclusive
    std::string scoreName, scoreDesp, scoreIcon, stepIcon, scorelvIcon;
    std::int32_t scorepkReward;
    std::string scorescorereward, scoredayreward;
};

class DataScore : public JsonDataObjBase {
public:
    using Row = std::shared_ptr<ScoreInfo>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The tier of the id, or of the greatest lower id that is stored; null when there is none.
    Row ScoreGet(std::string_view rankId) const;
    std::string ScoreSelect(std::int32_t getScore) const;
    std::vector<Row> ScoreStage(std::string_view id) const;
    Row KingScoreGet() const;
    std::vector<Row> ScoreALLStage() const;
    std::vector<std::vector<Row>> ScorePartStage() const;

private:
    std::vector<Row> sortedRows(std::vector<std::string> ids) const;

    RowMap<ScoreInfo> dataScore{"score table"};
    std::vector<std::int32_t> numericIds_;  // stored ids written as plain decimals, ascending
};

}  // namespace game
