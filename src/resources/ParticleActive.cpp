/*
 * Switches the object off after a wait that `OnEnable` starts and `OnDisable` cancels.
 */
#include "resources/ParticleActive.h"

#include "engine/GameObject.h"

namespace game {

void ParticleActive::OnEnable() {
    Invoke("onDeActive", delayTime);
}

void ParticleActive::OnDisable() {
    CancelInvoke("onDeActive");
}

void ParticleActive::onDeActive() {
    gameObject()->SetActive(false);
}

void ParticleActive::setActive(float delay) {
    if (delay != -1) delayTime = delay;
    if (!gameObject()->activeSelf()) {
        // Enabling runs `OnEnable`, which starts the wait with the new delay, so none is started
        // here.
        gameObject()->SetActive(true);
        return;
    }
    CancelInvoke("onDeActive");
    Invoke("onDeActive", delayTime);
}

}  // namespace game
