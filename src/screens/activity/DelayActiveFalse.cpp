/*
 * Deactivates the object once the delay begun in OnEnable ends.
 */
#include "screens/activity/DelayActiveFalse.h"

#include "engine/GameObject.h"

namespace game {

void DelayActiveFalse::AcitveFalse() {
    gameObject()->SetActive(false);
}

}  // namespace game
