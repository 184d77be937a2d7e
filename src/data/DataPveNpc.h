#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// An enemy of offline and PvE rooms; a "tank" row names the equipment the tank is built from.
struct PveNpcInfo {
    explicit PveNpcInfo(const JsonRow& row);

    // The equipment triples (number, level, star) under "chassis", "turret" or "paint"; any other key,
    // and every key of a row that is no tank, raises KeyNotFoundError.
    const std::vector<JsonValuePtr>& getEquips(std::string_view key) const { return equips.at(key); }

    std::string npcId;  // not trimmed
    std::string npcName, npcDesc, type, icon;
    RowMap<std::vector<JsonValuePtr>> equips{"PvE tank equipment"};
};

class DataPveNpc : public JsonDataObjBase {
public:
    using Id = std::optional<std::string_view>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const PveNpcInfo& npcGet(std::string_view npcId) const { return dataPveNpcs.at(npcId); }
    std::vector<std::shared_ptr<PveNpcInfo>> npcGet() const { return dataPveNpcs.values(); }
    std::optional<std::string> npcGetName(Id npcId) const {
        return dataPveNpcs.fieldOrNone(npcId, &PveNpcInfo::npcName);
    }
    std::optional<std::string> npcGetNpcDesckey(Id npcId) const {
        return dataPveNpcs.fieldOrNone(npcId, &PveNpcInfo::npcDesc);
    }
    std::optional<std::string> npcGetIcon(Id npcId) const {
        return dataPveNpcs.fieldOrNone(npcId, &PveNpcInfo::icon);
    }

private:
    RowMap<PveNpcInfo> dataPveNpcs{"PvE enemy table"};
};

}  // namespace game
