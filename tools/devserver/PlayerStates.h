#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AccountStore.h"
#include "BattleRules.h"
#include "ClaimRecords.h"
#include "EnterGameSnapshot.h"

namespace devserver {

// What each player owns while the server runs: made from the enter-game snapshot at first use, with
// the account's stored inventory (exp, currencies, power, items, equipment with its parts and timers,
// drivers, skins, accessories, chests, the limited offers bought) laid over it; every change
// is written back to the account file, so a test can seed a player by writing its account. The one
// record of a player's exp and currencies: purchases, battles and their rewards all change it here.
// The records that decide whether a claim pays (activities, quests, mail, the once-only claims) are
// written in the same file, in the same write.
class PlayerStates {
public:
    using Data = game::protocol::EnterGameResponse::Data;

    PlayerStates(AccountStore& accounts, const EnterGameSnapshot& snapshot);

    std::shared_ptr<Data> get(const PlayerAccount& account);
    // The state of an account by its id; null for an unknown one.
    std::shared_ptr<Data> get(std::int64_t accountId);
    // The tank a player goes to battle in: the chassis, turret and paint its state has in use, with
    // their levels. A state that wears no chassis or turret drives the snapshot's first one; one without
    // a paint has none (an empty number).
    TankBuild wornTank(const Data& state) const;
    enum class Record { Equip, Skin, Item, Driver, Accessory, Chest };
    // The account whose state holds a record of that kind and id; 0 for none.
    std::int64_t owner(Record kind, const std::string& id);
    void save(std::int64_t accountId);
    // The limited offers bought since the player's last refresh.
    std::set<std::string>& offersBought(std::int64_t accountId) { return offersBought_[accountId]; }
    // Whether the player claimed `key` in `period`; `claim` marks it, false when it was marked already.
    bool claimed(std::int64_t accountId, const std::string& key, std::int64_t period) const;
    bool claim(std::int64_t accountId, const std::string& key, std::int64_t period);

    // A copy of what one request may change of a player, to put back when the request is refused. The
    // records are put back only when the request did change them, so that a refusal before any change
    // leaves every record the very same object.
    struct Kept {
        std::int64_t accountId = 0;
        std::string data;  // the state's wire form: a copy that shares no record
        Claims claims;
        std::set<std::string> offersBought;
    };
    Kept keep(std::int64_t accountId);
    void restore(Kept kept);

private:
    AccountStore& accounts_;
    const EnterGameSnapshot& snapshot_;
    std::map<std::int64_t, std::shared_ptr<Data>> states_;
    std::map<std::int64_t, std::set<std::string>> offersBought_;
    std::map<std::int64_t, Claims> claims_;
};

}  // namespace devserver
