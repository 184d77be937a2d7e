#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataAccessorySuite.h"
#include "net/GameMessage.h"
#include "net/PlayerModules.h"

namespace game {

// One owned accessory with the selection mark the screens set.
struct AccessoryClient {
    std::shared_ptr<protocol::Accessory> accessoryinfo;
    std::optional<std::string> sign;
};

// The filter of one accessory list; an empty field does not filter.
struct SlipAccessoryInfo {
    std::optional<std::string> limitgroup, limittype, limittanktype;
};

// The accessories the player owns and the views of the accessory screens: worn per equip, the own
// and sale lists, the suites reached; sends the wear (1002), level-up (1003) and recycle (1008).
class Accessory_Caster {
public:
    using Client = std::shared_ptr<AccessoryClient>;
    using Clients = std::vector<Client>;

    void AccessoryLogin(const Records<protocol::Accessory>& accessorys) { AccessoryChange(accessorys); }
    void AccessoryChange(const Records<protocol::Accessory>& accessorys);
    void AccDelAccessorysByIds(const std::vector<std::string>& delaccessoryids);
    void updateaccessorybase();
    void AccessoryLogout();

    Client AccGetAccessory(const std::string& accessoryid) const;
    Clients AccGetAllAcc() const { return accessorys_Base; }
    Clients AccGetAccessorysByEquipNo(const std::string& equipno) const;
    Client AccGetEquipPartAccessory(const std::string& equipno, std::int32_t pointcount) const;
    Clients AccGetAccBySuite(const std::string& suiteid) const;
    std::map<std::string, std::map<std::int32_t, std::vector<std::shared_ptr<AccessorySuiteDataBase>>>>
    AccGetOpenSuiteIds(const std::string& equipno) const;

    void SlipOwnAccessory();
    void SlipSaleAccessory();
    Clients& AccGetOwnSlipAccessorys() { return accessorys_OwnSlip; }
    Clients& AccGetSaleSlipAccessorys() { return accessorys_SaleSlip; }
    void AccessorySetOwnAccessSlip(std::optional<std::string> limitgroup_,
                                   std::optional<std::string> limittype_,
                                   std::optional<std::string> limittanktype_);
    void AccessorySetSaleAccessSlip(std::optional<std::string> limitgroup_,
                                    std::optional<std::string> limittype_,
                                    std::optional<std::string> limittanktype_);
    void AccessoryClearOwnAccessSlip() { AccessorySetOwnAccessSlip({}, {}, {}); }
    void AccessoryClearSaleAccessSlip() { AccessorySetSaleAccessSlip({}, {}, {}); }
    SlipAccessoryInfo AccessoryGetOwnAccessSlip() const { return OwnAccessorySlipInfo; }
    SlipAccessoryInfo AccessoryGetSaleAccessSlip() const { return SaleAccessorySlipInfo; }
    void AccSetOwnSortType(std::optional<std::string> sorttype);
    void AccSetSaleSortType(std::optional<std::string> sorttype);
    const std::optional<std::string>& AccGetOwnSortType() const { return usedSmall_sorttype; }
    const std::optional<std::string>& AccGetSaleSortType() const { return saleSmall_sorttype; }
    void AccClearOwnSortType() { AccSetOwnSortType(std::nullopt); }
    void AccClearSaleSortType() { AccSetSaleSortType(std::nullopt); }

    void AccSetBaseSelectState(const std::string& accid, const std::string& sign_);
    void AccCleanBaseSelectState();

    void accChangeAccessoryRequest(const std::string& equipId, int pointidx, const std::string& accessoryid);
    // Takes the accessory off the slot: its own change request, naming it as the one going down.
    void accTakeOffAccessoryRequest(const std::string& equipId, int pointidx, const std::string& accessoryid);
    void accAccessoryLvUpRequest(const std::string& accessoryid,
                                 const std::vector<std::string>& used_accessoryidmap);
    void accRecycleAccessoryRequest(const std::vector<std::string>& sale_accessoryidmap);
    static void accChangeAccessoryResponse(const std::optional<Bytes>& datas);
    static void accAccessoryLvUpResponse(const std::optional<Bytes>& datas);
    static void accRecycleAccessoryResponse(const std::optional<Bytes>& datas);

    // Whether a request of this command waits for its answer (a second press sends nothing meanwhile).
    bool accRequestPending(int cmd) const;

private:
    // The network service's one hold of a press's request (GameNet::TakeRequestHold).
    static bool beginRequest(int cmd, std::string_view name);
    static void endRequest(int cmd);
    void slip(Clients& list, const SlipAccessoryInfo& filter, const std::optional<std::string>& sortKey,
              bool own);

    Clients accessorys_Base, accessorys_OwnSlip, accessorys_SaleSlip;
    std::map<std::string, Clients> equipuseaccessorymap;
    SlipAccessoryInfo OwnAccessorySlipInfo, SaleAccessorySlipInfo;
    std::optional<std::string> usedSmall_sorttype, saleSmall_sorttype;
};

}  // namespace game
