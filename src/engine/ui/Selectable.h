#pragma once
#include <cstddef>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class UiSystem;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };

// A control the pointer can press: tracks hover, press and selection and shows its state on the
// target graphic (a colour tint or another sprite). Not interactable, or under a canvas group that
// is not, it is disabled. Canvas groups change without telling the controls below: while enabled, a
// control is listed with its UI, which shows it again after a frame in which a group, the UI's
// structure or a field written by a document or a script may have changed its state.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool IsInteractable() const;
    SelectionState state() const { return state_; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) {
        targetGraphic_ = g;
        lookChanged();
    }
    void Select();

    // The sprites a sprite-swap transition shows per state; empty: the image's own sprite.
    struct SpriteState {
        std::string highlighted, pressed, selected, disabled;
    };
    SpriteState spriteState() const {
        return {highlightedSprite_, pressedSprite_, selectedSprite_, disabledSprite_};
    }
    void setSpriteState(const SpriteState& s) {
        highlightedSprite_ = s.highlighted;
        pressedSprite_ = s.pressed;
        selectedSprite_ = s.selected;
        disabledSprite_ = s.disabled;
        refresh();
    }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void describe(TypeBuilder<Selectable>& t);

    // Shows the current state on the target graphic.
    void refresh();
    // Whether the groups' answer is kept until a group or the UI's structure changes; if not (below a
    // plain transform), the UI shows this control again every frame.
    bool keepsGroupsAnswer() const { return groups_.kept(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool interactable_ = true;
    int transition_ = 1;
    Ref<Graphic> targetGraphic_;
    glm::vec4 normalColor_{1, 1, 1, 1};
    glm::vec4 highlightedColor_{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 selectedColor_{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier_ = 1;
    std::string highlightedSprite_, pressedSprite_, selectedSprite_, disabledSprite_;

    bool pointerInside_ = false, pointerDown_ = false, selected_ = false;
    SelectionState state_ = SelectionState::Normal;
    mutable CanvasGroup::InteractionCache groups_;

private:
    friend class UiSystem;
    // Something refresh() reads changed without it being called: the UI shows every control again.
    void lookChanged();
    UiSystem* listedIn_ = nullptr;  // the UI that lists this control while it is enabled
    std::size_t listIndex_ = 0;
};

}  // namespace engine::ui
