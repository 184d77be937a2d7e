/*
 * Keeps a dragged button inside the screen and, once it is released, slides it to the right edge.
 * Start must run first, since it measures the button and the screen for the limits used everywhere
 * else. OnEndDrag saves the target and raises isStartAdsorption; FixedUpdate then moves the button
 * until it arrives, and a new drag lowers the flag.
 */
#include "ui/UIAdsorptionDragable.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIRoot.h"
#include "ui/UiPlacement.h"

namespace game {

void UIAdsorptionDragable::describe(engine::TypeBuilder<UIAdsorptionDragable>& t) {
    t.field("ownterTrans", &UIAdsorptionDragable::ownterTrans)
        .field("isAdsorption", &UIAdsorptionDragable::isAdsorption)
        .field("adsorptionSpeed", &UIAdsorptionDragable::adsorptionSpeed)
        .field("OnDragBegin", &UIAdsorptionDragable::OnDragBegin)
        .field("OnMoveFinish", &UIAdsorptionDragable::OnMoveFinish)
        .method("onShowAll", &UIAdsorptionDragable::onShowAll)
        .method("onHideHalf", &UIAdsorptionDragable::onHideHalf);
}

void UIAdsorptionDragable::place(glm::vec2 local) {
    tmpUIPos = local;
    if (auto* button = ownterTrans.get()) placeLocal(*button, {local.x, local.y, 0});
}

void UIAdsorptionDragable::Start() {
    auto* button = ownterTrans.get();
    if (!button) return;
    uiHalfSize = button->rect().size() * 0.5f;
    const glm::vec2 screen = UIRoot::instance()
                                 ? UIRoot::instance()->ScreenSize()
                                 : glm::vec2(engine::Screen::width(), engine::Screen::height());
    halfScreen = screen * 0.5f;
    // The limits are symmetric around the local origin: a 1000 by 600 screen and a 100 by 100
    // button give 450 and 250.
    limitRange = halfScreen - uiHalfSize;
    adsorptionTargetPoint = {engine::PlayerPrefs::GetFloat("GMenuX", limitRange.x),
                             engine::PlayerPrefs::GetFloat("GMenuY", 0)};
    place(adsorptionTargetPoint);
    // Docking replaces the x just placed, so of the saved position only the height shows after
    // start.
    onHideHalf();
}

void UIAdsorptionDragable::OnDrag(engine::ui::PointerEventData& e) {
    isStartAdsorption = false;
    auto* button = ownterTrans.get();
    if (!button) return;
    // The UI's world space is the screen's pixel space.
    placeWorld(*button, {e.position.x, e.position.y, button->position().z});
    // Placing in world space first lets the transform convert the pointer position to local units,
    // the ones the limits are in.
    const glm::vec3 local = button->localPosition();
    place(
        {std::clamp(local.x, -limitRange.x, limitRange.x), std::clamp(local.y, -limitRange.y, limitRange.y)});
}

void UIAdsorptionDragable::OnEndDrag(engine::ui::PointerEventData&) {
    if (!isAdsorption || !ownterTrans) return;
    adsorptionTargetPoint = {halfScreen.x - uiHalfSize.x, ownterTrans->localPosition().y};
    engine::PlayerPrefs::SetFloat("GMenuX", adsorptionTargetPoint.x);
    engine::PlayerPrefs::SetFloat("GMenuY", adsorptionTargetPoint.y);
    isStartAdsorption = true;
}

void UIAdsorptionDragable::FixedUpdate() {
    if (!isStartAdsorption || !ownterTrans) return;
    float x = ownterTrans->localPosition().x +
              static_cast<float>(adsorptionSpeed) *
                  static_cast<float>(engine::Engine::currentClock().fixedDeltaTime());
    // At speed 50 a fixed step of 0.02 seconds moves the button 1 unit; a step past the target is
    // cut back to it.
    if (x >= adsorptionTargetPoint.x) {
        x = adsorptionTargetPoint.x;
        isStartAdsorption = false;
        OnMoveFinish.Invoke();
    }
    place({x, adsorptionTargetPoint.y});
}

void UIAdsorptionDragable::onShowAll() {
    if (ownterTrans) place({limitRange.x, ownterTrans->localPosition().y});
}

void UIAdsorptionDragable::onHideHalf() {
    // Puts the button's centre on the screen edge: limit 450 plus half width 50 gives 500, half of
    // a 1000 wide screen.
    if (ownterTrans) place({limitRange.x + uiHalfSize.x, ownterTrans->localPosition().y});
}

}  // namespace game
