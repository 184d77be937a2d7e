#pragma once
#include "data/DataDriver.h"
#include "data/DriverSkillInfo.h"

namespace game {

class DataDriverSkill : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    const DriverSkillInfo& driverSkillGet(std::string_view driverSkillid) const {
        return dataDriverSkills.at(driverSkillid);
    }
    const std::string& driverSkillIconGet(std::string_view driverSkillid) const {
        return dataDriverSkills.at(driverSkillid).driverskillIcon;
    }
    std::vector<LevelNeeds> driverSkillGetNeeds(std::string_view driverSkillId) const;

private:
    RowMap<DriverSkillInfo> dataDriverSkills{"driver skill table"};
};

}  // namespace game
