#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

class JsonRow;

// A skill that bosses and buildings cast.
struct SkillInfo {
    explicit SkillInfo(const JsonRow& row);

    std::string skilId;
    std::int32_t lv = 0;  // no key fills it
    std::string name, desc, assets;
    float castTime;           // seconds
    float duration;           // seconds: flight time of each shot
    JsonValuePtr hardpoints;  // attach-point names; null for none
};

class DataSkill : public JsonDataObjBase {
public:
    using Id = std::optional<std::string_view>;

    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const SkillInfo& skillGet(std::string_view skillId) const { return dataSkills.at(skillId); }
    std::vector<std::shared_ptr<SkillInfo>> skillGet() const { return dataSkills.values(); }
    std::int32_t skillGetLv(std::string_view skillId) const { return skillGet(skillId).lv; }
    // A new list of the attach-point names; empty when the skill has none.
    std::vector<std::string> skillGetHP(std::string_view skillId) const;
    const std::string& skillGetAsset(std::string_view skillId) const { return skillGet(skillId).assets; }
    std::optional<std::string> skillGetName(Id skillId) const {
        return dataSkills.fieldOrNone(skillId, &SkillInfo::name);
    }
    std::optional<std::string> skillGetNpcDesckey(Id skillId) const {
        return dataSkills.fieldOrNone(skillId, &SkillInfo::desc);
    }
    float skillGetCastTime(std::string_view skillId) const { return skillGet(skillId).castTime; }
    float skillGetDuration(std::string_view skillId) const { return skillGet(skillId).duration; }

private:
    RowMap<SkillInfo> dataSkills{"skill table"};
};

}  // namespace game
