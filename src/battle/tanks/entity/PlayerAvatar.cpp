/*
 * Keeps the stored avatar and the logged-in player's own reference in step, so destroying the
 * current avatar clears both of them.
 */
#include "battle/tanks/entity/PlayerAvatar.h"

#include "battle/tanks/entity/Avatar.h"
#include "engine/GameObject.h"
#include "net/Player.h"

namespace game {

void PlayerAvatar::set(Avatar* avatar) {
    avatar_ = avatar;
    if (Player* player = Player::current()) player->avatar = avatar;
}

void PlayerAvatar::destroyCurrent() {
    if (auto* avatar = avatar_.get()) engine::Object::Destroy(avatar->gameObject());
    set(nullptr);
}

}  // namespace game
