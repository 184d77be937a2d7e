#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <optional>

#include "DevServer.h"
#include "InventoryKit.h"
#include "LoginServers.h"
#include "PlayerStates.h"

namespace devserver {

// The logic server's shop and wardrobe answers: purchases of items, equipment and skins and wearing,
// against the player's own records, prices from the server's game data (never from the request); and
// the reports. Codes: 2 unknown or malformed
// input, 3 the player cannot pay, 4 another player's record or a forbidden state, 5 a requirement not met.
class InventoryServer {
public:
    static constexpr std::int32_t kOk = codes::kOk;
    static constexpr std::int32_t kBadInput = codes::kBadInput;
    static constexpr std::int32_t kCannotPay = codes::kCannotPay;
    static constexpr std::int32_t kForbidden = codes::kForbidden;
    static constexpr std::int32_t kUnmet = codes::kUnmet;
    // The longest problem report kept; the rest is cut off.
    static constexpr std::size_t kReportChars = 1000;

    InventoryServer(PlayerStates& states, const LoginServers& logins, const InventoryData& data);
    void install(DevServer& server);

private:
    void buyItem(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buyEquip(DevServer& server, const Session& session, const DecodedFrame& frame);
    void wearEquip(DevServer& server, const Session& session, const DecodedFrame& frame);
    void useSkin(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buySkin(DevServer& server, const Session& session, const DecodedFrame& frame);
    template <class Request, class Response, class Record>
    void buyTimed(DevServer& server, const Session& session, const DecodedFrame& frame,
                  std::vector<std::shared_ptr<Record>>& (*records)(PlayerStates::Data&),
                  std::optional<std::string> (*kindOf)(const Record&), std::int32_t ownedForEverCode,
                  std::int32_t (*rules)(const InventoryData&, PlayerLedger&, ShopOffer&, const std::string&));
    bool coatingFitsWornTank(const std::vector<std::shared_ptr<game::protocol::Equip>>& equips,
                             const std::string& id) const;
    void report(DevServer& server, const Session& session, const DecodedFrame& frame);
    void problemReport(DevServer& server, const Session& session, const DecodedFrame& frame);

    PlayerStates& states_;
    const LoginServers& logins_;
    const InventoryData& data_;
    std::vector<std::pair<std::int64_t, std::string>> problemReports_;  // account, text
};

}  // namespace devserver
