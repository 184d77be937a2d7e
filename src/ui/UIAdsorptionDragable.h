#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

// A floating button dragged anywhere on the screen that then glides to the right edge, docks half
// hidden and remembers its height from one run to the next ("GMenuX", "GMenuY").
class UIAdsorptionDragable : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    engine::Ref<engine::ui::RectTransform> ownterTrans;
    bool isAdsorption = true;
    int adsorptionSpeed = 50;
    engine::EventBinding OnDragBegin;
    engine::EventBinding OnMoveFinish;
    bool isStartAdsorption = false;
    glm::vec2 uiHalfSize{0.0f};
    glm::vec2 adsorptionTargetPoint{0.0f};
    glm::vec2 limitRange{0.0f};
    glm::vec2 halfScreen{0.0f};
    glm::vec2 tmpUIPos{0.0f};

    void onShowAll();
    void onHideHalf();

    void Start() override;
    void FixedUpdate() override;
    void OnBeginDrag(engine::ui::PointerEventData&) override { OnDragBegin.Invoke(); }
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData&) override;

    static void describe(engine::TypeBuilder<UIAdsorptionDragable>& t);

private:
    void place(glm::vec2 local);
};

}  // namespace game
