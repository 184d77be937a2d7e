#include "core/RenderUtil.h"

namespace game {

void RenderUtil::OnBecameVisible() {
    if (curEntity && entityBecameVisible) entityBecameVisible(*curEntity);
}

void RenderUtil::OnBecameInvisible() {
    if (curEntity && entityBecameInvisible) entityBecameInvisible(*curEntity);
}

}  // namespace game
