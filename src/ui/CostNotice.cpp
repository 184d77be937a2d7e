/*
 * Returns a finished cost notice to the object pool and registers its fields.
 */
#include "ui/CostNotice.h"

#include "core/ObjectCachePool.h"
#include "engine/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void CostNotice::AniFinish() {
    if (auto* pool = ObjectCachePool::instance()) pool->Store(engine::Ref<ObjectCache>(this), false);
}

void CostNotice::describe(engine::TypeBuilder<CostNotice>& t) {
    // AniFinish is registered by name so that the animation's end event can reach it.
    t.field("costTx", &CostNotice::costTx)
        .field("costImg", &CostNotice::costImg)
        .field("costAni", &CostNotice::costAni)
        .method("AniFinish", &CostNotice::AniFinish);
}

}  // namespace game
