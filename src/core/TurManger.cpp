/*
 * Moves the tutorial's counters and flags between the scene's component and a function-local
 * stand-by, so callers of instance see one continuous state. Awake copies from the manager that
 * answered before and then registers itself; OnDestroy unregisters first and then copies back. The
 * overlay's object references and turwinList are not carried over.
 */
#include "core/TurManger.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

TurManger& TurManger::instance() {
    if (TurManger* live = live_.get()) return *live;
    static TurManger standby;
    return standby;
}

// A new counter or flag must be added here as well, or neither a change of manager nor reset would
// carry it.
void TurManger::takeState(const TurManger& from) {
    curTutorialID = from.curTutorialID;
    modelID = from.modelID;
    lastmodelId = from.lastmodelId;
    noticeID = from.noticeID;
    ImageIdx = from.ImageIdx;
    isTuring = from.isTuring;
    battleTur = from.battleTur;
    turReturn = from.turReturn;
    closeTur = from.closeTur;
}

void TurManger::Awake() {
    // Has to precede the registration: once live_ is set, instance returns this object and there
    // is nothing to copy from.
    if (TurManger& before = instance(); &before != this) takeState(before);
    live_ = this;
}

void TurManger::OnDestroy() {
    // A manager that a later Awake has replaced must not unregister its successor or overwrite the
    // state.
    if (live_.get() != this) return;
    live_ = nullptr;
    // With live_ cleared, instance now yields the stand-by, which takes the state over.
    instance().takeState(*this);
}

void TurManger::describe(engine::TypeBuilder<TurManger>& t) {
    t.field("curTutorialID", &TurManger::curTutorialID)
        .field("modelID", &TurManger::modelID)
        .field("lastmodelId", &TurManger::lastmodelId)
        .field("noticeID", &TurManger::noticeID)
        .field("ImageIdx", &TurManger::ImageIdx)
        .field("turNotice", &TurManger::turNotice)
        .field("turNotice2", &TurManger::turNotice2)
        .field("turImage", &TurManger::turImage)
        .field("turImage2", &TurManger::turImage2)
        .field("turNoticeHand", &TurManger::turNoticeHand)
        .field("turNoticeHand2", &TurManger::turNoticeHand2)
        .field("aniImgTransImg", &TurManger::aniImgTransImg)
        .field("maskCanvas", &TurManger::maskCanvas)
        .field("handTemplate", &TurManger::handTemplate)
        .field("maskCanvasImage", &TurManger::maskCanvasImage);
}

}  // namespace game
