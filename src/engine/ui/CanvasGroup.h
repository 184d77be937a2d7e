#pragma once
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Fades a subtree and switches its interaction and its hit testing as one.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }

    // Whether the groups above `c` (up to one that ignores its parents) let it interact.
    static bool allowsInteraction(const Component& c);

    static void describe(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha_)
            .field("interactable", &CanvasGroup::interactable_)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
            .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override { markStructureChanged(*this); }
    void OnDisable() override { markStructureChanged(*this); }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true, blocksRaycasts_ = true, ignoreParentGroups_ = false;
};

}  // namespace engine::ui
