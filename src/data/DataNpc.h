/*
 * Holds the bosses and buildings of battle maps, keyed by npc id, and serves their fields once
 * jsdInit has filled the map. Level, asset, attack type and equipment go through npcGet, which
 * raises KeyNotFoundError for an unknown id. Name, description and icon take an optional id and
 * return no value instead.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A boss or building of a battle map ("building" table).
struct NpcInfo {
    enum class NpcType : std::int32_t { NT_NONE = 0, NT_BOSS = 1, NT_BUILDING = 2 };

    explicit NpcInfo(const JsonRow& row);

    NpcType getType() const;

    std::string npcId;
    std::int32_t lv;
    // Kept as read; getType turns values other than 1 and 2 into NT_NONE.
    std::int32_t type;  // 1 boss, 2 building
    std::string npcName, npcDesc;
    std::string npcIcon;  // not trimmed
    // May hold no value at all, so test it before reading the list.
    std::optional<std::vector<std::string>> npcEquipnos;
    std::string assets;
    std::string attacktype;  // "trigger": a trigger object without collider and name card
    std::int32_t healthpoint;
};

class DataNpc : public JsonDataObjBase {
public:
    using Id = std::optional<std::string_view>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const NpcInfo& npcGet(std::string_view npcId) const { return dataNpcs.at(npcId); }
    // Builds a list of the table's rows; the overload with an id returns one row by reference.
    std::vector<std::shared_ptr<NpcInfo>> npcGet() const { return dataNpcs.values(); }
    std::int32_t npcGetLv(std::string_view npcId) const { return npcGet(npcId).lv; }
    const std::string& npcGetAsset(std::string_view npcId) const { return npcGet(npcId).assets; }
    const std::string& npcGetAttachType(std::string_view npcId) const { return npcGet(npcId).attacktype; }
    // Refers into the table's row, so copy it if it has to outlive the table.
    const std::optional<std::vector<std::string>>& npcGetEquips(std::string_view npcId) const {
        return npcGet(npcId).npcEquipnos;
    }
    std::optional<std::string> npcGetName(Id npcId) const {
        return dataNpcs.fieldOrNone(npcId, &NpcInfo::npcName);
    }
    std::optional<std::string> npcGetNpcDesckey(Id npcId) const {
        return dataNpcs.fieldOrNone(npcId, &NpcInfo::npcDesc);
    }
    std::optional<std::string> npcGetIcon(Id npcId) const {
        return dataNpcs.fieldOrNone(npcId, &NpcInfo::npcIcon);
    }

private:
    RowMap<NpcInfo> dataNpcs{"building table"};
};

}  // namespace game
