/*
 * Puts the renderers found in `Awake` and the listed graphics on one sorting layer in `Start`,
 * unless `curIsUI` is set.
 */
#include "resources/ParticleSort.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace game {

void ParticleSort::Awake() {
    renders = GetComponentsInChildren<engine::Renderer>(true);
}

void ParticleSort::Start() {
    if (curIsUI) return;
    for (auto* r : renders) {
        r->sortingLayerName = sortName;
        r->sortingOrder = sortIdx + 1;
    }
    // From the default 3, the renderers got 4; after this step the canvases get 5.
    ++sortIdx;
    for (auto& graphic : parList) {
        if (!graphic) continue;
        auto* canvas = graphic->AddComponent<engine::ui::Canvas>();
        canvas->setOverrideSorting(true);
        canvas->setSortingLayerName(sortName);
        canvas->setSortingOrder(sortIdx + 1);
    }
}

}  // namespace game
