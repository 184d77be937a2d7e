#include "battle/tanks/entity/PlayerAvatar.h"

#include "battle/tanks/entity/Avatar.h"
#include "engine/GameObject.h"

namespace game {

void PlayerAvatar::destroyCurrent() {
    if (auto* avatar = avatar_.get()) engine::Object::Destroy(avatar->gameObject());
    avatar_.reset();
}

}  // namespace game
