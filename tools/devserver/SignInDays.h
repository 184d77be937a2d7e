#pragma once
#include <cstdint>

#include "protocol/account_items/enter_game.h"

namespace devserver {

class PlayerStates;

// The daily claims open again with a new day: when a player enters the game, the login streak's and the
// gold factory's records show today's claim as made only when it was made today.
void openToday(const PlayerStates& states, std::int64_t accountId,
               game::protocol::EnterGameResponse::Data& data, std::int64_t nowSeconds);

}  // namespace devserver
