#pragma once
#include <cstdint>
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One legion level row; every key is required, numbers may be written as numbers or numeric texts.
struct LegionInfo {
    explicit LegionInfo(const JsonRow& row);

    std::int32_t legionlv;      // "id"
    std::int64_t lvcost;        // activity total of the level
    std::int32_t maxmember;     // member limit
    std::int32_t maxAdjutant;   // "dleadernum": deputy leaders
    std::int32_t maxSecretary;  // "secretarynum"
    std::int32_t equipadd;
    std::int32_t expadd;        // percent
    std::int32_t dollaradd;     // percent
    std::int32_t scoreadd = 0;  // not in the table
    std::string legionlvicon;   // in the "icon_legionlv" holder
};

class DataLegion : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // The row of the level, or of the highest level when the level has none (strict in that).
    const LegionInfo& GetLegionInfo(std::int32_t legionlv) const;
    std::int32_t getlegionMaxLv() const;

private:
    RowMap<LegionInfo> dataLegion{"legion table"};
};

}  // namespace game
