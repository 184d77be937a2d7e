#pragma once
#include <atomic>
#include <cstdint>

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

    // allowsInteraction's answer for one component, kept until some group changes (its interaction,
    // its enabling, a new or a gone group) or the UI's structure does (a rect's new parent among
    // them): a control asks each frame, and walking the ancestors' components each time is what a long
    // list spends its frames on. Below a plain transform (whose new parent the UI is not told of) it
    // asks each time.
    class InteractionCache {
    public:
        bool allows(const Component& c);
        // Whether the last answer is kept (not below a plain transform).
        bool kept() const { return groups_ != 0; }

    private:
        std::uint64_t groups_ = 0;  // the groups' change count of the answer; 0: none kept
        unsigned structure_ = 0;
        bool answer_ = true;
    };

    // Counts the changes of any group that can change an answer.
    static std::uint64_t changeCount() { return changes_.load(std::memory_order_relaxed); }

    static void describe(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha_)
            .field("interactable", &CanvasGroup::interactable_)
            .onWrite([](CanvasGroup&) { changed(); })
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
            .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_)
            .onWrite([](CanvasGroup&) { changed(); });
    }

protected:
    bool receivesFrameCallbacks() const override { return false; }
    void OnEnable() override {
        changed();
        markStructureChanged(*this);
    }
    void OnDisable() override {
        changed();
        markStructureChanged(*this);
    }

private:
    // Counts every change of any group that can change an answer; shared by all engines (an engine on
    // another thread only makes the others ask again).
    static void changed() { changes_.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<std::uint64_t> changes_{1};

    float alpha_ = 1.0f;
    bool interactable_ = true, blocksRaycasts_ = true, ignoreParentGroups_ = false;
};

}  // namespace engine::ui
