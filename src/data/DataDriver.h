#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataTypes.h"
#include "data/DriverInfo.h"
#include "data/JsonDataObjBase.h"
#include "data/RowMap.h"

namespace game {

struct BuffInfo;
class DataBuff;

// Needs of one level step: cost kind (currency or item number) to amount, in document order.
using LevelNeeds = NamedInts;

class DataDriver : public JsonDataObjBase {
public:
    void jsdInit(std::string_view key, const boost::json::object& jsd) override;

    std::shared_ptr<DriverInfo> driverGet(std::string_view driverno) const {
        return dataDrivers.find(driverno);
    }
    const std::string& driverIconGet(std::string_view driverno) const {
        return dataDrivers.at(driverno).driverIcon;
    }
    std::optional<std::string> driverHeadIconGet(std::string_view driverno) const;
    // The buff rows of the driver's skills, in order, from the buff table of the registry.
    std::vector<std::shared_ptr<BuffInfo>> driverGetSkillInfos(std::string_view driverno) const;
    std::vector<std::shared_ptr<BuffInfo>> driverGetSkillInfos(std::string_view driverno,
                                                               const DataBuff& buffs) const;
    std::vector<LevelNeeds> driverGetLvUpNeeds(std::string_view driverno) const;

    const RowMap<DriverInfo>& rows() const { return dataDrivers; }

private:
    RowMap<DriverInfo> dataDrivers{"driver table"};
};

}  // namespace game
