#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

void CanvasGroup::setAlpha(float a) {
    alpha_ = a;
    markLayoutDirty(*this);
}
void CanvasGroup::setInteractable(bool on) {
    interactable_ = on;
}
void CanvasGroup::setBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
    markLayoutDirty(*this);
}

bool CanvasGroup::allowsInteraction(const Component& c) {
    for (Transform* t = c.transform(); t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

}  // namespace engine::ui
