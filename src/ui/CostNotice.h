#pragma once
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// A pooled cost notice beside the top bar; its animation's end event gives it back to the pool.
class CostNotice : public ObjectCache {
public:
    engine::Ref<engine::ui::Text> costTx;
    engine::Ref<engine::ui::Image> costImg;
    engine::Ref<engine::Animator> costAni;

    void AniFinish();

    static void describe(engine::TypeBuilder<CostNotice>& t);
};

}  // namespace game
