#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AccountStore.h"
#include "BattleRules.h"
#include "EnterGameSnapshot.h"

namespace devserver {

// What each player owns while the server runs: made from the enter-game snapshot at first use, with
// the account's stored inventory (exp, currencies, power, items, equipment with its parts and timers,
// drivers, skins, accessories, chests, the limited offers bought) laid over it; every change
// is written back to the account file, so a test can seed a player by writing its account. The one
// record of a player's exp and currencies: purchases, battles and their rewards all change it here.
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

private:
    AccountStore& accounts_;
    const EnterGameSnapshot& snapshot_;
    std::map<std::int64_t, std::shared_ptr<Data>> states_;
    std::map<std::int64_t, std::set<std::string>> offersBought_;
};

}  // namespace devserver
