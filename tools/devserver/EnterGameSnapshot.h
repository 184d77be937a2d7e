#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "ActiveSeeds.h"
#include "protocol/account_items/enter_game.h"

namespace devserver {

// The first full state of a player, made from the game-data JSON (the sample asset folder's by default):
// a user with a level and currencies, two tanks (a chassis and a turret each, with parts, the first also
// wearing the first paint), a few items, the drivers and the skins the tables name.
class EnterGameSnapshot {
public:
    // Raises std::runtime_error when the file cannot be read or lacks the tables used.
    // `guide` is the novice-task state of every new player: 0 while its first battle (the tutorial) is
    // still to play.
    explicit EnterGameSnapshot(const std::string& gameDataFile, std::int32_t guide = 0);

    // The tank every account drives (the first of the two, marked used), at its level.
    struct Tank {
        std::string chassis;
        std::string turret;
        int lv = 1;
        std::string paint;  // empty when the tables have none
    };
    Tank usedTank() const;
    std::shared_ptr<game::protocol::User> user(const PlayerAccount& account) const;
    std::shared_ptr<game::protocol::EnterGameResponse::Data> data(const PlayerAccount& account) const;
    // One idle part at level 1 per part number of the piece's row.
    void addParts(game::protocol::Equip& equip) const;
    // The activity schedule and the activity and quest seeds of new players.
    const ActiveSeeds& activeSeeds() const { return *activeSeeds_; }
    // Raises the player's level while its experience reaches the level's need in "user.lvupexp" (the
    // need is spent), up to "user.maxlv"; a level the table does not list is not left.
    void levelUp(game::protocol::User& user) const;

private:
    std::vector<std::string> chassis_, turrets_, paints_, items_, drivers_, skins_;
    std::map<std::string, std::vector<std::string>> parts_;
    std::int32_t buyPower_ = 0;                        // the power purchases a new player has left
    std::map<std::int32_t, std::int64_t> levelUpExp_;  // the experience each level needs for the next
    std::int32_t maxLevel_ = 0;
    std::int32_t guide_ = 0;
    std::optional<ActiveSeeds> activeSeeds_;
    std::vector<std::string> offers_;  // the limited offers of a new player's first set
};

}  // namespace devserver
