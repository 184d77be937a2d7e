#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "DevServer.h"
#include "LoginServers.h"
#include "PlayerStates.h"

namespace devserver {

// One price option of a shop row: the validity bought (seconds, 0 for ever), the amount and currency.
struct InventoryServerPrice {
    std::int64_t validTime = 0;
    std::int64_t amount = 0;
    int type = 1;  // 1 dollar, 2 crystal
};

// The logic server's inventory answers: purchases and wearing against the player's own records, prices
// from the server's game data (never from the request), and the reports. Codes: 2 unknown or malformed
// input, 3 the player cannot pay, 4 another player's record or a forbidden state, 5 a requirement not met.
class InventoryServer {
public:
    static constexpr std::int32_t kOk = 1;
    static constexpr std::int32_t kBadInput = 2;
    static constexpr std::int32_t kCannotPay = 3;
    static constexpr std::int32_t kForbidden = 4;
    static constexpr std::int32_t kUnmet = 5;
    // The longest problem report kept; the rest is cut off.
    static constexpr std::size_t kReportChars = 1000;

    // Raises std::runtime_error when the game data cannot be read.
    InventoryServer(AccountStore& accounts, PlayerStates& states, const LoginServers& logins,
                    const std::string& gameDataFile);
    void install(DevServer& server);

private:
    using Price = InventoryServerPrice;
    // One level of a driver: what it costs (currency key to amount) and how long it trains.
    struct DriverLevel {
        std::map<std::string, std::int64_t> cost;
        std::int64_t seconds = 0;
    };
    struct ShopRow {
        std::string itemid;
        std::vector<Price> prices;
        std::int32_t userlv = 0;
        std::int32_t num = 1;
    };

    void buyItem(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buyEquip(DevServer& server, const Session& session, const DecodedFrame& frame);
    void wearEquip(DevServer& server, const Session& session, const DecodedFrame& frame);
    void useSkin(DevServer& server, const Session& session, const DecodedFrame& frame);
    void driverLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame);
    void report(DevServer& server, const Session& session, const DecodedFrame& frame);
    void problemReport(DevServer& server, const Session& session, const DecodedFrame& frame);

    AccountStore& accounts_;
    PlayerStates& states_;
    const LoginServers& logins_;
    std::map<std::string, ShopRow> shop_;
    std::map<std::string, std::vector<DriverLevel>> driverLevels_;
    std::vector<std::pair<std::int64_t, std::string>> problemReports_;  // account, text
};

}  // namespace devserver
