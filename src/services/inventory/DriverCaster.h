/*
 * Declares a store of driver records, a map from place number to driver and a list of new drivers,
 * with the lookups, request senders and reply handlers around them. Login is passed straight to
 * the update method, so server records have one way in. The reply handlers are static and receive
 * just the optional reply body, so they have no object of their own to write to.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/GameMessage.h"
#include "net/PlayerModules.h"

namespace game {

// The player's drivers, who sits in which place, and the drivers new since the driver screen was last
// opened; sends the driver speed-up, level-up, change and buy (900, 901, 902, 904).
class DriverCaster {
public:
    void drcLogin(const Records<protocol::Driver>& drivers) { drcUpdate(drivers); }
    void drcUpdate(const Records<protocol::Driver>& drivers);
    void drcLogout() { drivers_.clear(); }
    void drcRmoveDriver(const std::vector<std::string>& driverIds);
    void NewDriverClear() { newDrivers.clear(); }

    // Copies the list but shares the records: adding to the result leaves the store alone, while
    // changing a record in it changes the stored one.
    Records<protocol::Driver> drcGetDrivers() const { return drivers_; }
    // Hands out the live map, so an insert or erase by the caller changes the member itself.
    std::map<std::int32_t, std::shared_ptr<protocol::Driver>>& drcGetUsedDrivers() { return placeDriverMap_; }
    Records<protocol::Driver>& drcGetNewDrivers() { return newDrivers; }
    std::shared_ptr<protocol::Driver> drcGetDriverByPlace(std::int32_t place) const;
    std::shared_ptr<protocol::Driver> drcGetDriver(const std::string& driverNo) const;
    bool drcGetIsDriverUsed(const std::string& driverNo) const;
    Records<protocol::Driver> drcGetDriversByEffectKey(const std::string& effectKey) const;

    void drcDriverLvSpeedRequest(const std::string& driverid);
    void drcDriverLvUpRequest(const std::string& driverid);
    void drcChangeDriverRequest(const std::string& updriverid, const std::string& downdriverid, int curplace);
    void drcBuyDriverRequest(const std::string& driverNo, int buytype);
    static void drcDriverLvSpeedResponse(const std::optional<Bytes>& datas);
    static void drcDriverLvUpResponse(const std::optional<Bytes>& datas);
    static void drcChangeDriverResponse(const std::optional<Bytes>& datas);
    static void drcBuyDriverResponse(const std::optional<Bytes>& datas);

    Records<protocol::Driver> newDrivers;

private:
    void rebuildPlaces();

    Records<protocol::Driver> drivers_;
    std::map<std::int32_t, std::shared_ptr<protocol::Driver>> placeDriverMap_;
};

}  // namespace game
