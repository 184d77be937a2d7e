/*
 * Sets the target's local scale to the list entry that an index picks, so bound events can switch
 * sizes by number; without a target the call does nothing.
 */
#include "ui/TransformHelper.h"

#include "engine/ui/RectTransform.h"

namespace game {

void TransformHelper::describe(engine::TypeBuilder<TransformHelper>& t) {
    t.field("target", &TransformHelper::target)
        .field("scaleList", &TransformHelper::scaleList)
        .method("onSetScale", &TransformHelper::onSetScale);
}

void TransformHelper::onSetScale(int index) {
    if (index < 0 || index >= static_cast<int>(scaleList.size()) || !target) return;
    target->setLocalScale(scaleList[index]);
}

}  // namespace game
