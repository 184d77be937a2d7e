#pragma once
#include "engine/Ref.h"

namespace game {

class Avatar;

// The logged-in player's current avatar: the display tank in the garage, the player's own tank in a
// battle. One at a time: entering the garage or a battle destroys the one before.
class PlayerAvatar {
public:
    static Avatar* current() { return avatar_.get(); }
    // Also the logged-in player's `avatar`, when a player is logged in.
    static void set(Avatar* avatar);
    // Destroys the current avatar's scene object and forgets it.
    static void destroyCurrent();

private:
    static inline engine::Ref<Avatar> avatar_;
};

}  // namespace game
