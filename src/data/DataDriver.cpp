#include "data/DataDriver.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataDriverSkill.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

namespace {

// A row without the array gives no steps.
std::vector<LevelNeeds> needsPerLevel(const JsonValuePtr& list, std::string_view what) {
    std::vector<LevelNeeds> out;
    if (!list) return out;
    for (const auto& element : list->get_array()) {
        const auto* step = element.if_object();
        if (!step) throw DataLoadError(fmt::format("{}: a level step is not a JSON object", what));
        LevelNeeds needs;
        for (const auto& m : *step)
            needs.emplace_back(std::string(m.key()), HelperConversions::hlpObjectToInt(m.value()));
        out.push_back(std::move(needs));
    }
    return out;
}

}  // namespace

void DataDriver::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<DriverInfo>(dataDrivers, "driver", jsd);
}

std::optional<std::string> DataDriver::driverHeadIconGet(std::string_view driverno) const {
    return dataDrivers.findField(driverno, &DriverInfo::driverHead);
}

std::vector<std::shared_ptr<BuffInfo>> DataDriver::driverGetSkillInfos(std::string_view driverno) const {
    dataDrivers.at(driverno);  // an unknown driver fails before the buff table is needed
    return driverGetSkillInfos(driverno, *DataAccessor::instance().bufGetData());
}

std::vector<std::shared_ptr<BuffInfo>> DataDriver::driverGetSkillInfos(std::string_view driverno,
                                                                       const DataBuff& buffs) const {
    const DriverInfo& driver = dataDrivers.at(driverno);
    std::vector<std::shared_ptr<BuffInfo>> out;
    if (!driver.driverSkillKey) return out;
    for (const auto& skill : *driver.driverSkillKey) out.push_back(buffs.buffGetShared(skill));
    return out;
}

std::vector<LevelNeeds> DataDriver::driverGetLvUpNeeds(std::string_view driverno) const {
    return needsPerLevel(dataDrivers.at(driverno).driverLvcost, fmt::format("driver '{}' lvcost", driverno));
}

void DataDriverSkill::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<DriverSkillInfo>(dataDriverSkills, "driverskill", jsd);
}

std::vector<LevelNeeds> DataDriverSkill::driverSkillGetNeeds(std::string_view driverSkillId) const {
    return needsPerLevel(dataDriverSkills.at(driverSkillId).driverskillneeds,
                         fmt::format("driver skill '{}' needs", driverSkillId));
}

}  // namespace game
