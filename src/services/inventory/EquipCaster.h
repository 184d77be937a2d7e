#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/GameMessage.h"
#include "net/PlayerModules.h"
#include "services/inventory/ItemCaster.h"

namespace game::protocol {
class EquipPart;
}

namespace game {

// The player's tank equipment (chassis, turrets, coatings, super weapons), the coating worn per tank,
// and the equipment commands 300 and 302 to 307.
class EquipCaster {
public:
    // Raised (without arguments) after the server refused a purchase, renewal or wear (300, 302) and
    // its text was shown: the screens waiting for the answer stop waiting.
    static constexpr const char* kRefusedEvent = "EquipRequestRefused";

    void eqcLogin(const Records<protocol::Equip>& equips) { eqcUpdate(equips); }
    void eqcLogout();
    void eqcUpdate(const Records<protocol::Equip>& equips);

    Records<protocol::Equip> eqcGetEquips() const { return equips_; }
    std::shared_ptr<protocol::Equip> eqcGetEquip(const std::string& equipno) const;
    std::shared_ptr<protocol::Equip> eqcGetEquipById(const std::string& equipid) const;
    std::shared_ptr<protocol::EquipPart> eqcGetEquipPartByEquipno(const std::string& equipno,
                                                                  const std::string& equippartno) const;
    std::shared_ptr<protocol::EquipPart> eqcGetEquipPart(const std::string& equipid,
                                                         const std::string& equippartno) const;
    int eqcGetLeftTime(const std::string& equipno) const;
    int eqcGetLvUpTime(const std::string& equipno) const;
    bool eqcHasSuperEquip() const;
    std::string eqcGetCurSuperEquip() const;
    std::optional<std::string> eqpGetCoatingByEquip(const std::string& equipno) const;
    std::shared_ptr<protocol::Equip> eqcGetDefaultPaintByTankId(const std::string& tank_no) const;
    Records<protocol::Equip> eqcGetPaintEquipByTankId(const std::string& tank_no, bool onlyCanUsed) const;
    // [chassis, turret, coating] of the current tank, empty slots null; none without equipment.
    static std::optional<Records<protocol::Equip>> eqcGetCurTankEquips(bool isInoreTmpEquip);
    void eqcLoginDebug();

    void eqphBuyEquipRequest(const std::string& shopno, int buy_type, int unitPrice, bool isDD);
    void eqphWareEquipRequest(const std::string& equipId, bool isReplaceExpire);
    void eqphEquipLvUpRequest(const std::string& equipId);
    void eqphEquipLvSpeedRequest(const std::string& equipId);
    void eqphEquipPartLvUpRequest(const std::string& equipId, const std::string& partid, int onlyuse);
    void eqphEquipPartLvSpeedRequest(const std::string& equipId, const std::string& partid,
                                     const std::string& itemno, int itemnum);
    void eqphEquipStarUpRequest(const std::string& equipId);
    static void eqphBuyEquipResponse(const std::optional<Bytes>& datas);
    static void eqphWareEquipResponse(const std::optional<Bytes>& datas);
    static void eqphEquipLvUpResponse(const std::optional<Bytes>& datas);
    static void eqphEquipLvSpeedResponse(const std::optional<Bytes>& datas);
    static void eqphEquipPartLvUpResponse(const std::optional<Bytes>& datas);
    static void eqphEquipPartLvSpeedResponse(const std::optional<Bytes>& datas);
    static void eqphEquipStarUpResponse(const std::optional<Bytes>& datas);

    // Pending data of the requests, by sequence number, for the whole process.
    static inline std::map<int, std::vector<std::string>> requestLvupQuickFinishMap;
    static inline std::map<int, ItemCaster::BuyItemInfo> buyEquipInfo;
    static inline std::vector<std::string> replaceExpireEquipIds;

    std::map<std::string, std::string> Tank_CoatingMaps;

private:
    void noteCoating(const protocol::Equip& equip);

    Records<protocol::Equip> equips_;
};

}  // namespace game
