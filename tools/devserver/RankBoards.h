#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "InventoryKit.h"

namespace game::protocol {
class User;
class ScoreRankRequest;
class ScoreRankResponse;
}  // namespace game::protocol

namespace devserver {

// The player rankings (602): one board per type of the game data's "rank.type.list" (the legion
// types are asked with 6027), term 0 the running week's board, term 1 the previous one as it closed
// (a fixed final list), place 0 the world and places 1 and 2 the caller with the players he follows.
// Pages are "rank.list.pagesize" rows long; every row carries when its value was reached (`time`)
// and a tie-break (`tmp`); the caller's own place and value come with every page.
class RankBoards {
public:
    explicit RankBoards(const InventoryData& data) : data_(data) {}

    // The answer's data for `request`, from the players of each place (the caller among them); the
    // code is 2 for an unknown or legion type, a term other than 0 and 1, a place past 2 or a page
    // below 1 or past the last.
    std::int32_t answer(const game::protocol::ScoreRankRequest& request, std::int64_t caller,
                        const std::vector<std::shared_ptr<game::protocol::User>>& world,
                        const std::vector<std::shared_ptr<game::protocol::User>>& followed,
                        game::protocol::ScoreRankResponse& response) const;

    // The end of the running term: the next Monday 00:00 of the server clock (UTC), in seconds.
    static std::int64_t termEnd(std::int64_t nowSeconds);

private:
    bool knownType(const std::string& type) const;

    const InventoryData& data_;
};

}  // namespace devserver
