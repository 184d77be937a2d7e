#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LoginServers.h"
#include "PlayerStates.h"
#include "protocol/codec/change_sets.h"

namespace boost::json {
class object;
class value;
}  // namespace boost::json

namespace devserver {

// Reply codes of the logic server's inventory answers.
namespace codes {
constexpr std::int32_t kOk = 1;
constexpr std::int32_t kBadInput = 2;   // unknown or malformed input, a count <= 0 or > 999
constexpr std::int32_t kCannotPay = 3;  // the player holds too little
constexpr std::int32_t kForbidden = 4;  // another player's record, or expired, worn, seated, at the cap
constexpr std::int32_t kUnmet = 5;      // a requirement or limit is not met
constexpr std::int32_t kMaxCount = 999;
}  // namespace codes

class ActiveSeeds;

// The game data the inventory answers read: rows, formulas and configuration, loaded once.
class InventoryData {
public:
    // Raises std::runtime_error when the file cannot be read. With no activity schedule every activity
    // row counts as running.
    explicit InventoryData(const std::string& gameDataFile, const ActiveSeeds* schedule = nullptr);
    ~InventoryData();

    // A row of a table; null when the table or the row is missing.
    const boost::json::object* row(const char* table, const std::string& id) const;
    const boost::json::object* table(const char* name) const;
    // The value of a configuration key; null when missing.
    const boost::json::value* config(const std::string& key) const;
    std::int64_t configInt(const std::string& key, std::int64_t fallback) const;
    // The crystals that finish `seconds` of a running timer: the interval formula of
    // "time.acceler.formula", held to "time.acceler.upside"; 0 for no time left.
    std::int64_t speedUpCost(std::int64_t seconds) const;
    // Whether the activity runs now by the server's schedule.
    bool activityRuns(const std::string& id) const;

private:
    std::unique_ptr<boost::json::object> root_;
    const ActiveSeeds* schedule_;
};

// Numbers and lists as the game data writes them: numbers, numeric texts, or JSON in a text.
std::int64_t number(const boost::json::value* v, std::int64_t fallback = 0);
const boost::json::value* field(const boost::json::object* o, const char* key);
// An array field, also when the data holds it as a JSON text; empty for anything else.
std::vector<boost::json::value> listOf(const boost::json::value* v);
std::string textOf(const boost::json::value& v);

// +, -, *, / and parentheses over numbers and named parameters; nullopt when it does not parse.
std::optional<double> evaluateFormula(const std::string& formula,
                                      const std::map<std::string, double>& params);

// What a request costs: currencies by key ("dollar", "coin", "crystal", "dd", "medal", "chestkey") and
// items by item number.
struct Cost {
    std::map<std::string, std::int64_t> amounts;
    void add(const std::string& key, std::int64_t amount) { amounts[key] += amount; }
};

// A shop row's offer for a price option: what it gives and what it costs.
struct ShopOffer {
    std::int32_t code = 1;  // kOk, or why the player cannot buy it
    std::string itemid;
    std::int64_t num = 1;
    std::int64_t validTime = 0;  // seconds of ownership bought, 0 for ever
    Cost cost;
};
class PlayerLedger;
// The option of shop row `shopno` whose validTime is `buytype` (-1: the row's fragment price); the
// player's level and military rank must reach the row's limits.
ShopOffer shopOffer(const InventoryData& data, const game::protocol::User& user, const std::string& shopno,
                    std::int64_t buytype);
// The shop row that sells `itemid`; empty when none does.
std::string shopRowOf(const InventoryData& data, const std::string& itemid);

// One player's records while a request is answered: lookups, payment and grants, with every changed
// record collected whole into the reply's change set.
class PlayerLedger {
public:
    using Data = PlayerStates::Data;
    PlayerLedger(std::int64_t accountId, Data& data);

    game::protocol::User& user() { return *data_.user(); }
    Data& data() { return data_; }
    std::int64_t accountId() const { return accountId_; }
    std::shared_ptr<game::protocol::ChangeData> change() const { return change_; }
    // The ids the reply's delete set removes; null when none.
    std::shared_ptr<game::protocol::DeleteData> deleted() const { return deleted_; }
    void removeAccessory(const std::string& id);

    std::int64_t held(const std::string& key) const;  // a currency or an item's total
    bool canPay(const Cost& cost) const;
    // Takes the cost; false, taking nothing, when the player holds too little or a key is unknown.
    bool pay(const Cost& cost);
    // The currencies paid so far while this request is answered, by the currency's own key ("crystal"
    // for "dd" too, "dollar" for "coin" too).
    const std::map<std::string, std::int64_t>& paid() const { return paid_; }
    // The own key of a currency; empty for an item number or an unknown key.
    static std::string currencyKey(const std::string& key);
    // Adds `count` of a currency, an item, or (by number range) equipment, a skin or a driver; a
    // positive `life` makes equipment and skins timed from now, or on from the time still left.
    bool grant(const std::string& type, std::int64_t count, std::int64_t life, std::int64_t now);

    std::shared_ptr<game::protocol::Item> item(const std::string& itemno, bool create);
    // The changed record goes whole into the change set (once).
    void changed(const std::shared_ptr<game::protocol::Item>& item);
    void changed(const std::shared_ptr<game::protocol::Equip>& equip);
    void changed(const std::shared_ptr<game::protocol::Driver>& driver);
    void changed(const std::shared_ptr<game::protocol::Skin>& skin);
    void changed(const std::shared_ptr<game::protocol::Accessory>& accessory);
    void changed(const std::shared_ptr<game::protocol::Chest>& chest);
    void userChanged() { change_->set_user(std::make_shared<game::protocol::User>(user())); }

private:
    bool adjust(const std::string& key, std::int64_t delta);

    std::int64_t accountId_;
    Data& data_;
    std::shared_ptr<game::protocol::ChangeData> change_ = std::make_shared<game::protocol::ChangeData>();
    std::vector<const void*> listed_;
    std::shared_ptr<game::protocol::DeleteData> deleted_;
    std::map<std::string, std::int64_t> paid_;
};

// A record of the player's own by id: the record, or the code why not (4 when another player holds it,
// 2 when nobody does).
template <class R>
std::shared_ptr<R> ownRecord(const std::vector<std::shared_ptr<R>>& records, const std::string& id,
                             PlayerStates& states, PlayerStates::Record kind, std::int32_t& code) {
    for (const auto& r : records)
        if (r->id() == id) return r;
    code = !id.empty() && states.owner(kind, id) != 0 ? codes::kForbidden : codes::kBadInput;
    return nullptr;
}

// The session's account and its state, or null.
struct Caller {
    const PlayerAccount* account = nullptr;
    std::shared_ptr<PlayerStates::Data> state;
};
Caller callerOf(const LoginServers& logins, PlayerStates& states, const Session& session);

std::int64_t nowSeconds();

// One line of a reward key: what it gives, how many, for how long (seconds; 0 for ever).
struct RewardRow {
    std::string type;
    std::int64_t count = 0;
    std::int64_t life = 0;
    std::string text() const {
        return type + ":" + std::to_string(count) + (life > 0 ? ":" + std::to_string(life) : "");
    }
};
// The rows of a reward key: those of each of its reward bases, in order; none for an unknown key.
std::vector<RewardRow> rewardRows(const InventoryData& data, const std::string& reward);
// Grants the rows; the texts of what was granted, joined by ",".
std::string grantAll(PlayerLedger& ledger, const std::vector<RewardRow>& rows);

}  // namespace devserver
