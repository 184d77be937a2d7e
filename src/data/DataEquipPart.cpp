#include "data/DataEquipPart.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/Logger.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

EquipPartInfo::EquipPartInfo(const JsonRow& row)
    : id(row.text("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      icon(row.text("icon")),
      buff(row.text("buff")),
      maxlv(row.textArray("maxlv")),
      lvup(row.textArray("lvup")),
      lvupsl(row.textArray("lvupsl")) {
    const json::value& ex = row.get("lvupEx");
    if (ex.is_array() || !row.textOf("lvupEx", ex).empty()) {
        json::value stepsParsed;
        const auto& steps = row.arrayOf("lvupEx", row.structured("lvupEx", ex, stepsParsed, true));
        for (const auto& step : steps) {
            json::value entryParsed;
            lvupex.push_back({row.textListOf("lvupEx", row.structured("lvupEx", step, entryParsed, false))});
        }
    }
    lvupratio = row.textArray("lvupratio");
    lvuptime = row.textArray("lvuptime");
    initbullet = row.textArray("initbullet");
    clipCount = row.textArray("clip");
    reloadclip = row.textArray("reloadclip");
    oncebullet = row.textArray("oncebullet");
    flyvelocity = row.textArray("flyvelocity");
    firerange = row.textArray("firerange");
    fireinterval = row.textArray("fireinterval");
    attack = row.textArray("attack");
    breakarmor = row.textArray("breakarmor");
    criticalharm = row.textArray("criticalharm");
    attackdamp = row.textArray("attackdamp");
    hit = row.textArray("hit");
    turretrotation = row.textArray("turretrotation");
    lockoptime = row.textArray("lockoptime");
    armor = row.textArray("armor");
    farm = row.textArray("farm");
    barm = row.textArray("barm");
    sarm = row.textArray("sarm");
    healthpoint = row.textArray("healthpoint");
    speed = row.textArray("speed");
    chassisrotation = row.textArray("chassisrotation");
    partname = row.textArray("partname");
    fight = row.textArray("fight");
    // The radius damping has a column of its own; rows written before it existed reuse the damping.
    attackradiusdamp = row.has("attackradiusdamp") ? row.textArray("attackradiusdamp") : attackdamp;
    view = row.textArray("view");
}

void DataEquipPart::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<EquipPartInfo>(dataEquipParts, "equippart", jsd);
}

std::shared_ptr<EquipPartInfo> DataEquipPart::eqpGetEquipPart(std::string_view equipno) const {
    auto part = dataEquipParts.find(equipno);
    if (!part) Logger::LogError(fmt::format("equipno = {} miss ??", equipno), "red");
    return part;
}

std::optional<std::string> DataEquipPart::eqpGetEquipPartLvName(std::string_view equipno, std::int32_t CurLv,
                                                                std::int32_t lvstep) const {
    if (lvstep <= 0) throw ArgumentError("lvstep must be positive");
    auto part = dataEquipParts.find(equipno);
    if (!part) return std::nullopt;
    if (!part->partname || part->partname->empty())
        throw DataLoadError(fmt::format("equipment part '{}' has no part names", equipno));
    const auto& names = *part->partname;
    std::int32_t step = (CurLv - 1) / lvstep;
    if (step < 0) step = 0;
    return names[std::min<std::size_t>(static_cast<std::size_t>(step), names.size() - 1)];
}

}  // namespace game
