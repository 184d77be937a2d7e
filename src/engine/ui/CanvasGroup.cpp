/*
 * Holds the group setters, the walk that decides whether a component may interact, and the cache
 * around that walk. Setters that affect the answer raise a shared change count, which the cache
 * compares with its own.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void CanvasGroup::setAlpha(float a) {
    alpha_ = a;
    markLayoutDirty(*this);
}
void CanvasGroup::setInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    changed();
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
            // The nearest group is asked first, so one that ignores its parents still blocks
            // through its own flag before it ends the walk.
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

bool CanvasGroup::InteractionCache::allows(const Component& c) {
    const std::uint64_t groups = changes_.load(std::memory_order_relaxed);
    const unsigned structure = UiSystem::of(c.gameObject()->engine()).structureVersion();
    if (groups_ == groups && structure_ == structure) return answer_;
    answer_ = allowsInteraction(c);
    bool rects = true;
    for (Transform* t = c.transform(); t && rects; t = t->parent()) rects = asRect(t);
    // The count starts at 1, so storing 0 never matches and forces a new walk next time.
    groups_ = rects ? groups : 0;
    structure_ = structure;
    return answer_;
}

}  // namespace engine::ui
