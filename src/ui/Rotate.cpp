/*
 * Turns the background in fixed steps, independently of the button and effect, which are switched
 * together. Unset references are skipped.
 */
#include "ui/Rotate.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"

namespace game {

void Rotate::describe(engine::TypeBuilder<Rotate>& t) {
    t.field("bt", &Rotate::bt)
        .field("bgObj", &Rotate::bgObj)
        .field("uiEffect", &Rotate::uiEffect)
        .method("showButton", &Rotate::showButton)
        .method("HideButton", &Rotate::HideButton)
        .method("chkplay", &Rotate::chkplay);
}

void Rotate::showButton() {
    if (auto* effect = uiEffect.get()) {
        effect->SetActive(true);
        // Runs after the effect is activated, and plays the particle systems found in the
        // hierarchy one by one.
        for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>())
            particles->Play(false);
    }
    if (bt) bt->SetActive(true);
}

void Rotate::HideButton() {
    if (uiEffect) uiEffect->SetActive(false);
    if (bt) bt->SetActive(false);
}

void Rotate::FixedUpdate() {
    // A fixed amount per step: 50 steps a second give 25 degrees a second.
    if (bgObj) bgObj->transform()->Rotate({0, 0, 0.5f});
}

}  // namespace game
