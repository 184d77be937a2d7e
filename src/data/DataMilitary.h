#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A military rank: a band of military points with its name and icon.
struct MilitaryInfo {
    explicit MilitaryInfo(const JsonRow& row);

    std::string militaryId;
    std::int64_t militaryMin, militaryMax;  // inclusive
    std::string militaryName, militaryIcon;
};

class DataMilitary : public JsonDataObjBase {
public:
    using Row = std::shared_ptr<MilitaryInfo>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    Row MilitaryGet(std::string_view militaryId) const { return dataMilitary.find(militaryId); }
    const std::string& MilitaryIconName(std::string_view militaryId) const {
        return dataMilitary.at(militaryId).militaryIcon;
    }
    std::int64_t MilitaryMaxValue() const;
    std::string MilitaryIdSelect(std::int64_t getmilitary) const;
    // All ranks by the numeric value of their id; built at the first call and kept.
    const std::vector<Row>& GetALLMilitary() const;

private:
    RowMap<MilitaryInfo> dataMilitary{"military table"};
    mutable std::vector<Row> AllMilitaryMaps;
};

}  // namespace game
