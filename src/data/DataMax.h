/*
 * Stores named maximum values and serves the value or unit of one by its id.
 */
#pragma once
#include <optional>
#include <string>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A named maximum value with its unit.
struct MaxInfo {
    explicit MaxInfo(const JsonRow& row);

    std::string Maxid;
    float Maxvalue;
    std::string Unit;  // empty for none
};

class DataMax : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    // Raises KeyNotFoundError for an unknown id; MaxGetValue and MaxGetUnit go through here and do
    // the same.
    const MaxInfo& MaxGet(std::string_view MaxId) const { return dataMaxs.at(MaxId); }
    float MaxGetValue(std::string_view MaxId) const { return MaxGet(MaxId).Maxvalue; }
    // An empty stored unit comes back as no value, so callers need not test for empty text.
    std::optional<std::string> MaxGetUnit(std::string_view MaxId) const {
        const auto& unit = MaxGet(MaxId).Unit;
        return unit.empty() ? std::nullopt : std::optional<std::string>(unit);
    }

private:
    RowMap<MaxInfo> dataMaxs{"max table"};
};

}  // namespace game
