/*
 * Declares the table of capture points, filled by jsdInit and read by id or as a whole.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A capture point of the capture battle mode.
struct BattleCaptureModInfo {
    explicit BattleCaptureModInfo(const JsonRow& row);

    std::string id, name;  // not trimmed
    float radius;
    std::int32_t scorelimit;  // "score"
};

class DataCapture : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // Returns a reference into the table, so the row must exist and outlast its use.
    const BattleCaptureModInfo& getModInfo(std::string_view id) const { return dataItems.at(id); }
    // Gives read-only access for callers that walk all the points.
    const RowMap<BattleCaptureModInfo>& rows() const { return dataItems; }

private:
    RowMap<BattleCaptureModInfo> dataItems{"capture table"};
};

}  // namespace game
