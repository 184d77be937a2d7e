/*
 * Keeps the marker of one capture point in step with the area update event. onInit stores the
 * point's id and subscribes; a matching event picks a colour and starts the ring, and the
 * background follows when the ring calls ringFilled. onFini ends the subscription, also on
 * destruction, and lets onInit take effect again.
 */
#include "battle/flow/cameras/CaptureMiniPoint.h"

#include "battle/flow/GFBattleCaptureTeam.h"
#include "core/GameEventListeners.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"

namespace game {

CaptureMiniPoint::CaptureMiniPoint()
    : update_(decltype(update_)::bind(this, &CaptureMiniPoint::msgUpdateCaptureMinimap)) {}

void CaptureMiniPoint::OnDestroy() {
    onFini();
}

void CaptureMiniPoint::onInit(const std::string& captureId, const std::string& captureName,
                              bool closeFlagPoint) {
    if (_isInit) return;
    _isInit = true;
    isCloseFlagPoint = closeFlagPoint;
    curCaptureId = captureId;
    if (auto* name = captureNameObj.get()) name->setText(captureName);
    if (!listening_) listenGameEvent(true, GameEvents::EVT_MOD_CAPTURE_AREA_UPDATE, update_);
    listening_ = true;
}

void CaptureMiniPoint::onFini() {
    _isInit = false;
    // listening_ pairs the removal with one registration, so a repeated onFini, such as the one
    // from OnDestroy, removes nothing twice.
    if (listening_) listenGameEvent(false, GameEvents::EVT_MOD_CAPTURE_AREA_UPDATE, update_);
    listening_ = false;
}

void CaptureMiniPoint::msgUpdateCaptureMinimap(std::string id, std::int64_t teamId, std::string cName,
                                               bool animation) {
    if (id != curCaptureId) return;
    if (!cName.empty())
        if (auto* name = captureNameObj.get()) name->setText(cName);
    const std::int64_t own = RoomCaster::instance ? RoomCaster::instance->RumGetPlayerTeamId() : -1;
    // With own team 2, an event for team 2 gives blue, team 3 red and team 0 white. Without a
    // RoomCaster own is -1, so team 2 gives red.
    const glm::vec4 colour = teamId == own ? blueColor : teamId != 0 ? redColor : glm::vec4(1.0f);
    // Stored before cdPlay because ringFilled reads it when the ring reports back.
    curPointColor = colour;
    if (!isCloseFlagPoint) GFBattleCaptureTeam::onCaptureTeamChanged(id, colour);
    if (CDComponent* ring = cdObj.get()) {
        ring->setColor(colour);
        ring->cdPlay(kRingSeconds, animation ? 0.0f : kRingSeconds, false,
                     Callback<>::bind(this, &CaptureMiniPoint::ringFilled), 0, true);
    }
}

void CaptureMiniPoint::ringFilled() {
    if (auto* bg = pointBg.get()) bg->setColor(curPointColor);
}

}  // namespace game
