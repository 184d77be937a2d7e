/*
 * Keeps at most one hide pending for its object: activation arms it, deactivation cancels it, and
 * `setActive` arms it afresh while the object shows.
 */
#include "core/DelayDisable.h"

#include "engine/GameObject.h"

namespace game {

void DelayDisable::OnEnable() {
    Invoke("hide", delayTime);
}

void DelayDisable::OnDisable() {
    CancelInvoke("hide");
}

void DelayDisable::setActive() {
    if (!gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(true);  // OnEnable schedules the hide
        return;
    }
    CancelInvoke("hide");
    Invoke("hide", delayTime);
}

void DelayDisable::hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
