/*
 * Loads the skill table, turning its times from thousandths into seconds (1500 becomes 1.5), and
 * hands out attach-point names as text.
 */
#include "data/DataSkill.h"

#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/JsonRow.h"

namespace game {

SkillInfo::SkillInfo(const JsonRow& row)
    : skilId(row.rawText("id")),
      name(row.text("name")),
      desc(row.text("desp")),
      assets(row.text("assets")),
      castTime(row.lenientFloat("casttime") / 1000.0f),
      duration(row.lenientFloat("duration") / 1000.0f),
      hardpoints(row.jsonList("hardpoint")) {}

void DataSkill::jsdInit(std::string_view, const boost::json::object& jsd) {
    fillRows<SkillInfo>(dataSkills, "skill", jsd);
}

std::vector<std::string> DataSkill::skillGetHP(std::string_view skillId) const {
    std::vector<std::string> points;
    const SkillInfo& skill = skillGet(skillId);
    if (!skill.hardpoints) return points;
    // A non-null hardpoints must hold an array, as get_array does not convert; elements of other
    // types than string are turned into text too.
    for (const auto& p : skill.hardpoints->get_array()) points.push_back(HelperConversions::hlpTextForm(p));
    return points;
}

}  // namespace game
