#pragma once
#include <cstdint>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// One legion level row.
struct LegionInfo {
    explicit LegionInfo(const JsonRow& row);

    std::int32_t legionlv;  // "id"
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
