/*
 * Applies each entry's fixed step per tick, ignoring the fraction and skipping null objects.
 */
#include "ui/UITweenRotate.h"

#include "engine/Transform.h"

namespace game {

void UITweenRotate::TweenTick(float) {
    for (auto& info : rotateInfo)
        if (auto* obj = info.obj.get()) obj->Rotate(info.dir);
}

}  // namespace game
