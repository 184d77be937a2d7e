#pragma once
#include <functional>

namespace game {

// The entry after a successful enter-game: a new player whose open novice task is the configured first
// battle starts that battle in the local room (the configured room id is the local room's choice for the
// duration of `enterTutorialScene`). False for everyone else, who goes to the garage.
bool startFirstBattleIfNew(const std::function<void()>& enterTutorialScene);

}  // namespace game
