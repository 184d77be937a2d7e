#include "platform/BrevantoManager.h"

namespace game {

BrevantoManager* BrevantoManager::instance = nullptr;

BrevantoManager::BrevantoManager() {
    instance = this;
}

BrevantoManager::~BrevantoManager() {
    if (instance == this) instance = nullptr;
}

void BrevantoManager::InitTerm() {
    if (isInitTerm) return;
    isInitTerm = true;
    if (!instance) return;
    if (instance->sdkHolder) instance->sdkHolder();
    instance->verificationState = TERM_VERIFIY_STATE::TVS_MET;
}

BrevantoManager::TERM_VERIFIY_STATE BrevantoManager::isVerificationPass() {
    return instance ? instance->verificationState : TERM_VERIFIY_STATE::TVS_NONE;
}

}  // namespace game
