/*
 * Stands in for the capture widget and reports capture state to play events. makeCaptureMarkers
 * builds one named marker per point and then broadcasts the owners the room holds. addCaptureState
 * later finds those markers again by name, so ring and background colours appear only once they
 * were made, while area tints come from the battle flow's own materials. addCaptureOwners instead
 * reads owners out of a received broadcast body.
 */
#include "play/PlayCapture.h"

#include <glm/common.hpp>

#include "battle/flow/BattleGameFrame.h"
#include "battle/flow/GFBattleCaptureTeam.h"
#include "battle/flow/cameras/CameraShare.h"
#include "battle/flow/cameras/CaptureMiniPoint.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataCapture.h"
#include "data/DataScene.h"
#include "data/SceneInfo.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "helpers/HelperGeneral.h"
#include "net/ResponseDecode.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_snapshot.h"
#include "services/room_team/RoomCaster.h"
#include "ui/CDComponent.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kMarkerTemplate = "CaptureMiniPoint";
constexpr const char* kMarkerCanvas = "BattleCaptureCanvas";
constexpr const char* kShareObject = "CameraShare";

// Creation and lookup both go through this name, so they must keep sharing it: point "A" becomes
// "CaptureMiniPoint_A".
std::string markerName(const std::string& captureId) {
    return std::string(kMarkerTemplate) + "_" + captureId;
}

// Clamping comes before scaling, so a channel of 1.5 gives 255 rather than 383, and 0.25 gives
// 63.75, rounded to 64. Alpha is dropped here, which is why addCaptureState writes it as a field
// of its own.
std::string hex(const glm::vec4& colour) {
    const glm::ivec4 c(glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f));
    return colourText(c.r, c.g, c.b);
}

}  // namespace

bool makeCaptureMarkers(std::string& why) {
    const RoomCaster* room = RoomCaster::instance;
    const auto& data = DataAccessor::instance();
    const auto scenes = data.sceGetData();
    const auto scene = scenes ? scenes->dtsGetInfo(BattleGameFrame::roomSceneId()) : nullptr;
    const auto captures = data.getData<DataCapture>("capture");
    // Everything is checked before the first object is created, so a refusal here leaves the level
    // untouched. The empty test also guards the index 0 used in the loop below.
    if (!room || !room->roomTeamCaptureBattle || !scene || scene->capturepoints.empty() || !captures) {
        why = "no capture room with capture points";
        return false;
    }
    auto* canvas = engine::GameObject::Create(kMarkerCanvas);
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->AddComponent<engine::ui::Canvas>();
    const std::string path = HelperGeneral::hlpGetUIPanelPath(kMarkerTemplate);
    for (const auto& [id, position] : scene->capturepoints[0]) {
        engine::GameObject* copy = UIManager::instantiateTemplate(path, canvas->transform());
        auto* marker = copy ? copy->GetComponent<CaptureMiniPoint>() : nullptr;
        if (!marker) {
            why = "the marker template " + path + " does not load";
            return false;
        }
        copy->setName(markerName(id));
        const auto mode = captures->rows().find(id);
        // A point without a row in the capture data still gets its marker, with an empty name.
        marker->onInit(id, mode ? mode->name : std::string(), false);
    }
    // Once the markers exist, each point's owner as the room holds it, under the capture mode's name.
    for (const auto& capture : room->roomTeamCaptureBattle->capture()) {
        if (!capture) continue;
        const std::string id = capture->id().value_or("");
        const auto mode = captures->rows().find(id);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_MOD_CAPTURE_AREA_UPDATE), id, capture->teamid(),
                             mode ? mode->name : std::string(), true, false);
    }
    return true;
}

void takeSharePicture() {
    // The holder and its component are looked up separately, so a second picture reuses both, and
    // an existing holder without the component gets one.
    engine::GameObject* holder = engine::GameObject::Find(kShareObject);
    if (!holder) holder = engine::GameObject::Create(kShareObject);
    auto* share = holder->GetComponent<CameraShare>();
    if (!share) share = holder->AddComponent<CameraShare>();
    share->TakePic();
}

void addCaptureState(PlayEvent& now) {
    for (const auto& [id, material] : GFBattleCaptureTeam::s_capturePoints) {
        // A point whose material is null adds no fields at all, not even those of its marker.
        if (!material) continue;
        const glm::vec4 tint = material->GetColor("_TintColor");
        now.fields.emplace_back(id + "-tint", hex(tint));
        now.fields.emplace_back(id + "-tint-alpha", double{tint.a});
        const engine::GameObject* copy = engine::GameObject::Find(markerName(id));
        const auto* marker = copy ? copy->GetComponent<CaptureMiniPoint>() : nullptr;
        // The tint fields are already in by now, so a missing marker costs only the ring and
        // background fields.
        if (!marker) continue;
        if (const CDComponent* ring = marker->cdObj.get())
            now.fields.emplace_back(id + "-ring", hex(ring->color()));
        if (const engine::ui::Image* bg = marker->pointBg.get())
            now.fields.emplace_back(id + "-bg", hex(bg->color()));
    }
}

void addCaptureOwners(const std::string& body, PlayEvent& arrival) {
    // The decoder takes Bytes, so the text body is copied into one first. A body that does not
    // decode adds no fields.
    const auto captured = decodeBody<protocol::RoomCaptureBroadcast>(Bytes(body.begin(), body.end()));
    if (!captured) return;
    // Each entry becomes one field: point "B" held by team 2 gives the field "B" with the value 2.
    for (const auto& capture : captured->capture())
        if (capture) arrival.fields.emplace_back(capture->id().value_or(""), capture->teamid());
}

}  // namespace game
