/*
 * Builds an equipment record from one table row. Most level lists stay as parsed JSON, while the
 * two star-up lists are also unpacked into typed steps, prices from "starup" and materials from
 * "starconsume". Both of these must be present, and a malformed step fails through the row, which
 * names the field concerned. The battle icon lookup works on the finished record alone.
 */
#include "data/EquipInfo.h"

#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

namespace {

// The result refers into `step` and lives no longer than it does. The dereference relies on
// row.fail not returning.
const json::object& stepObject(const JsonRow& row, std::string_view field, const json::value& step) {
    const auto* o = step.if_object();
    if (!o) row.fail(field, "a step is not a JSON object");
    return *o;
}

NamedInts materials(const JsonRow& row, std::string_view field, const json::value& step) {
    NamedInts out;
    for (const auto& m : stepObject(row, field, step)) {
        // Refused before the conversion, so that the error names the row's field.
        if (m.value().is_null()) row.fail(field, "a material count is null");
        out.emplace_back(std::string(m.key()), HelperConversions::hlpObjectToInt(m.value()));
    }
    return out;
}

// Unlike the level lists, which may be null, a star-up list is required: a null pointer fails here
// before it is dereferenced.
const json::array& steps(const JsonRow& row, std::string_view field, const JsonValuePtr& list) {
    if (!list) row.fail(field, "an empty text gives no star-up steps");
    return list->get_array();
}

}  // namespace

StarUpInfo::StarUpInfo(const JsonRow& row, const json::value& step) {
    const auto& price = stepObject(row, "starup", step);
    // An empty price object is accepted and leaves the default: no currency, amount 0.
    if (price.empty()) return;
    // Only the first member counts: {"gold": 500, "gem": 3} gives the pair ("gold", 500).
    const auto& first = *price.begin();
    if (first.value().is_null()) row.fail("starup", "a price is null");
    starUpMoneyMap = {std::string(first.key()), HelperConversions::hlpObjectToLong(first.value())};
}

StarConsumeInfo::StarConsumeInfo(const JsonRow& row, const json::value& step)
    : starUpItemMaps(materials(row, "starconsume", step)) {}

DriverStarConsumeInfo::DriverStarConsumeInfo(const JsonRow& row, const json::value& step)
    : StarconsumeMaps(materials(row, "starconsume", step)) {}

EquipInfo::EquipInfo(const JsonRow& row)
    : id(row.text("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      star(row.lenientInt("star")),
      namesuffix(row.text("namesuffix")),
      despsuffix(row.text("despsuffix")),
      icon(row.text("icon")),
      ckicon(row.text("ck_icon")),
      battleicon(row.text("battle_icon")),
      assets(row.text("assets")),
      maxstar(row.text("maxstar")),
      parts(row.jsonList("parts")),
      starupsl(row.jsonList("starupsl")),
      flyvelocity(row.jsonList("flyvelocity")),
      initbullet(row.jsonList("initbullet")),
      clipCount(row.jsonList("clip")),
      reloadclip(row.jsonList("reloadclip")),
      oncebullet(row.jsonList("oncebullet")),
      firerange(row.jsonList("firerange")),
      fireinterval(row.jsonList("fireinterval")),
      attack(row.jsonList("attack")),
      attackradius(row.jsonList("attackradius")),
      attackangle(row.jsonList("attackangle")),
      breakarmor(row.jsonList("breakarmor")),
      criticalharm(row.jsonList("criticalharm")),
      hit(row.jsonList("hit")),
      turretrotation(row.jsonList("turretrotation")),
      armor(row.jsonList("armor")),
      farm(row.jsonList("farm")),
      barm(row.jsonList("barm")),
      sarm(row.jsonList("sarm")),
      accelspeed(row.jsonList("accelspeed")),
      healthpoint(row.jsonList("healthpoint")),
      speed(row.jsonList("speed")),
      chassisrotation(row.jsonList("chassisrotation")),
      lockoptime(row.jsonList("lockoptime")),
      fight(row.jsonList("fight")),
      attackdamp(row.jsonList("attackdamp")),
      view(row.jsonList("view")),
      cd(row.lenientInt("cd")),
      tank_type(row.text("tank_type")),
      tank_no(row.text("tank_no")),
      attacktype(row.text("attacktype")),
      starUp(row.jsonList("starup")),
      starConsume(row.jsonList("starconsume")) {
    // The initializer list has already set starUp and starConsume, which own the arrays walked
    // here. Order is kept, since a step's index tells its star: element 0 raises star 1 to 2.
    for (const auto& step : steps(row, "starup", starUp)) starUps.emplace_back(row, step);
    for (const auto& step : steps(row, "starconsume", starConsume)) starConsumes.emplace_back(row, step);
    // Blast damping has no key of its own: it is read from "attackdamp" as well.
    attackradiusdamp = attackdamp;
    client_property_trend = row.text("client_property_trend");
    cost_battle_point = row.strictInt("cost_battle_point");
}

void EquipInfo::eqpGetBattleIcon(std::string& bundleName, std::string& assetName) const {
    // The asset name is set whatever the prefix. "buff_7" gives bundle "icon_buff" and asset
    // "buff_7"; a name with neither prefix, or an empty one, clears the bundle, so no value left
    // by the caller survives.
    assetName = battleicon;
    if (battleicon.starts_with("icon"))
        bundleName = "icon_item";
    else if (battleicon.starts_with("buff"))
        bundleName = "icon_buff";
    else
        bundleName.clear();
}

}  // namespace game
