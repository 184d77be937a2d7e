/*
 * Answers two settings questions through the host registered with the current services, and says
 * no when none is registered.
 */
#include "battle/flow/FrameHost.h"

#include "base/Services.h"

namespace game {

bool FrameHost::battleEffectsOff() {
    FrameHost* host = Services::current().find<FrameHost>();
    return host && host->closeBattleParticle();
}

bool FrameHost::graphicsQualityLow() {
    FrameHost* host = Services::current().find<FrameHost>();
    return host && host->qualityLow();
}

}  // namespace game
