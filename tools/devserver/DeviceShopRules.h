#pragma once
#include <cstdint>

#include "InventoryKit.h"

namespace devserver::deviceshop {

// The server's own rules on a purchase of equipment or a skin, applied to the offer before payment;
// the reply code (kOk to go on).
//
// Equipment: a player who holds no super weapon (2500-2999, expired ones too) gets a super weapon of
// the shop type "SUPERWEAPON" as a free trial for "new.super.time" seconds, whatever the option asked.
std::int32_t equipRules(const InventoryData& data, PlayerLedger& ledger, ShopOffer& offer,
                        const std::string& shopno);
// Skins: the shop row's term rank and gold cups must be reached; a skin granted by a legion, a quest
// or an activity is not sold.
std::int32_t skinRules(const InventoryData& data, PlayerLedger& ledger, ShopOffer& offer,
                       const std::string& shopno);

}  // namespace devserver::deviceshop
