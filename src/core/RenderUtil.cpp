/*
 * Forwards the renderer's visibility messages to the battle service, and drops them while no
 * entity is set.
 */
#include "core/RenderUtil.h"
#include "base/Services.h"
#include "core/BattleService.h"

namespace game {

void RenderUtil::OnBecameVisible() {
    if (curEntity) Services::current().get<BattleService>().entityBecameVisible(*curEntity);
}

void RenderUtil::OnBecameInvisible() {
    if (curEntity) Services::current().get<BattleService>().entityBecameInvisible(*curEntity);
}

}  // namespace game
