/*
 * Copies the x or y of targetobj's local position to moveobj whenever the scroll callback runs,
 * and leaves moveobj's other coordinates as they are.
 */
#include "ui/FollowScrollRect.h"

#include "engine/ui/RectTransform.h"
#include "ui/UiPlacement.h"

namespace game {

void FollowScrollRect::describe(engine::TypeBuilder<FollowScrollRect>& t) {
    t.field("moveobj", &FollowScrollRect::moveobj)
        .field("targetobj", &FollowScrollRect::targetobj)
        .method("ScorllRectChange", &FollowScrollRect::onScrollChanged);
}

void FollowScrollRect::ScorllRectChange(glm::vec2) {
    auto* move = moveobj.get();
    auto* target = targetobj.get();
    if (!move || !target) return;
    glm::vec3 p = move->localPosition();
    const int axis = arrow == FollowArrow::H ? 0 : 1;
    // With arrow V, p at (5, 2, 0) and a target at (9, 7, 0) give (5, 7, 0).
    p[axis] = target->localPosition()[axis];
    placeLocal(*move, p);
}

}  // namespace game
