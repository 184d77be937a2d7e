#pragma once
#include <cstdint>
#include <optional>

#include "net/GameMessage.h"

namespace game {

// The player's stamina: the count, the server second of the last automatic refill and the purchases
// still open in the current allowance (negative: buying is closed); sends the refill claim (106) and
// the power purchase (107).
class PowerCaster {
public:
    void porLogin(std::int32_t PowerCount, std::int32_t PowerUpdateTime, std::int32_t BuyPowerCount);
    void porLogout();
    // False when nothing changed; otherwise records, stores and raises EVT_PLY_POWER_UPDATE.
    bool porUpdate(std::int32_t PowerCount, std::int32_t PowerUpdateTime, std::int32_t BuyPowerCount);
    void porUpdate(std::int32_t powercount);

    std::int32_t PorGetPower() const { return _PowerCount; }
    std::int32_t PorGetPowerUpdateTime() const { return _PowerUpdateTime; }
    std::int32_t PorGetPowerCurBuyConut() const { return _BuyPowerCount; }
    std::int32_t PorGetPowerMaxAdd() const { return 0; }
    // Seconds between two automatic refills for this player (shorter for a VIP).
    std::int32_t PorGetPowerBetweenTime() const;
    // Seconds until power is full.
    std::int32_t PorGetMaxLeftTime() const;

    void PorGetAutoPowerRequest();
    void PorBuyPowerRequest();
    static void PorGetAutoPowerResponse(const std::optional<Bytes>& datas);
    static void PorBuyPowerResponse(const std::optional<Bytes>& datas);

private:
    void recordChange(std::int32_t diff);

    std::int32_t _PowerCount = 0;
    std::int32_t _PowerUpdateTime = 0;
    std::int32_t _BuyPowerCount = 0;
};

}  // namespace game
