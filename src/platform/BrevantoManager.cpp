/*
 * Records that the terms are met, whichever comes first: the static request or the component.
 * InitTerm sets a flag and acts through the live instance, or leaves Awake to finish the job.
 */
#include "platform/BrevantoManager.h"

#include "engine/GameObject.h"

namespace game {

BrevantoManager* BrevantoManager::instance = nullptr;

void BrevantoManager::describe(engine::TypeBuilder<BrevantoManager>& t) {
    t.field("sdkHolder", &BrevantoManager::sdkHolder);
}

void BrevantoManager::Awake() {
    instance = this;
    // The splash may have asked before this component existed; it would otherwise wait for ever.
    if (isInitTerm) meetTerms();
}

void BrevantoManager::OnDestroy() {
    // Another instance may have taken the pointer in its own Awake and must keep it.
    if (instance == this) instance = nullptr;
}

void BrevantoManager::InitTerm() {
    if (isInitTerm) return;
    isInitTerm = true;
    if (instance) instance->meetTerms();
}

void BrevantoManager::meetTerms() {
    if (auto* holder = sdkHolder.get()) holder->SetActive(true);
    verificationState = TERM_VERIFIY_STATE::TVS_MET;
}

BrevantoManager::TERM_VERIFIY_STATE BrevantoManager::isVerificationPass() {
    return instance ? instance->verificationState : TERM_VERIFIY_STATE::TVS_NONE;
}

}  // namespace game
