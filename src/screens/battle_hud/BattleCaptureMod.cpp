/*
 * Shows the state of a capture battle: two score bars, the mode's name and markers for the scene's
 * capture points. init subscribes first, then reads the score limit from the scene's first capture
 * point, builds the markers, and finally draws both bars and broadcasts the areas the room already
 * knows. After that msgScoreChanged redraws one bar per event from the room's totals. The bars
 * depend on maxScore, so the limit has to be read before they are drawn. fini unsubscribes with
 * the same stored callbacks and destroys the on-screen markers.
 */
#include "screens/battle_hud/BattleCaptureMod.h"

#include <algorithm>

#include "base/Services.h"
#include "battle/flow/cameras/CaptureMiniPoint.h"
#include "battle/flow/minimap/MiniMap.h"
#include "core/GameEventListeners.h"
#include "data/DataAccessor.h"
#include "data/DataCapture.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/Localization.h"
#include "data/SceneInfo.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "protocol/room/room_snapshot.h"
#include "screens/battle_hud/UIScreenFollow3D.h"
#include "services/room_team/RoomCaster.h"
#include "ui/UIManager.h"

namespace game {
namespace {

std::shared_ptr<DataCapture> captures() {
    return DataAccessor::instance().getData<DataCapture>("capture");
}

// The contains check comes before getModInfo, so an unknown id or a missing table gives an empty
// name.
std::string captureName(const std::string& id) {
    const auto table = captures();
    return table && table->rows().contains(id) ? table->getModInfo(id).name : std::string();
}

// The bar gets the fraction and the label the raw score. Either pointer may be null, which init
// uses to empty a bar without touching its label.
void setBar(engine::ui::Slider* bar, engine::ui::Text* number, std::int32_t score, int maxScore) {
    if (bar) bar->setValue(BattleCaptureMod::barFill(score, maxScore));
    if (number) number->setText(std::to_string(score));
}

}  // namespace

void BattleCaptureMod::describe(engine::TypeBuilder<BattleCaptureMod>& t) {
    t.field("modNameObj", &BattleCaptureMod::modNameObj)
        .field("blueSlider", &BattleCaptureMod::blueSlider)
        .field("redSlider", &BattleCaptureMod::redSlider)
        .field("blueCapturePercentObj", &BattleCaptureMod::blueCapturePercentObj)
        .field("redCapturePercentObj", &BattleCaptureMod::redCapturePercentObj)
        .field("curCapturePointObj", &BattleCaptureMod::curCapturePointObj)
        .field("maxScore", &BattleCaptureMod::maxScore);
}

// With a limit of 300, a score of 150 gives 0.5 and 400 is cut to 1. The limit is tested first, so
// a zero limit causes no division.
float BattleCaptureMod::barFill(std::int32_t score, int limit) {
    return limit > 0 ? std::min(1.0f, static_cast<float>(score) / static_cast<float>(limit)) : 0.0f;
}

void BattleCaptureMod::init() {
    // Both callbacks are kept as members because fini has to hand the same ones back to
    // unsubscribe.
    score_ = Callback<std::int64_t>::bind(this, &BattleCaptureMod::msgScoreChanged);
    tanks_ = decltype(tanks_)::bind(this, &BattleCaptureMod::msgAreaTankCountChanged);
    listenGameEvent(true, GameEvents::EVT_MOD_CAPTURE_AREATANKCOUNTCHANGED, tanks_);
    listenGameEvent(true, GameEvents::EVT_MOD_CAPTURE_SCORE_CHANGED, score_);
    RoomCaster* room = RoomCaster::instance;
    const auto rooms = DataAccessor::instance().roomGetData();
    if (room && room->roomId && rooms && modNameObj)
        modNameObj->setText(Localization::Get(rooms->dtrGetRoomName(*room->roomId)));
    const auto scenes = DataAccessor::instance().sceGetData();
    const auto scene = room && room->sceneId && scenes ? scenes->dtsGetInfo(*room->sceneId) : nullptr;
    // Only the first group of capture points is used, and its first point's row supplies the
    // limit. If the scene has no points or the row is missing, maxScore keeps its value.
    if (scene && !scene->capturepoints.empty() && !scene->capturepoints.front().empty()) {
        const auto& points = scene->capturepoints.front();
        if (const auto table = captures(); table && table->rows().contains(points.front().first))
            maxScore = table->getModInfo(points.front().first).scorelimit;
        makeMarkers(points);
    }
    // With the own team being 1 or 2, these two calls draw one bar each: the own team's id fills
    // blueSlider, the other fills redSlider.
    msgScoreChanged(1);
    msgScoreChanged(2);
    if (!RoomCaster::isValidRoomState() || !room || !room->roomTeamCaptureBattle) {
        setBar(blueSlider.get(), nullptr, 0, maxScore);
        setBar(redSlider.get(), nullptr, 0, maxScore);
        for (auto* number : {blueCapturePercentObj.get(), redCapturePercentObj.get()})
            if (number) number->setText("0%");
        return;
    }
    // The room's current areas are sent out as update events, so listeners get the present state
    // without waiting for the next change.
    for (const auto& capture : room->roomTeamCaptureBattle->capture()) {
        if (!capture) continue;
        const std::string id = capture->id().value_or("");
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_MOD_CAPTURE_AREA_UPDATE), id, capture->teamid(),
                             captureName(id), true, false);
    }
}

// Makes two copies of the same template per point: one handed to the minimap, one placed on the
// screen to follow the point's world position. Without a minimap neither is made.
void BattleCaptureMod::makeMarkers(const std::vector<std::pair<std::string, glm::vec3>>& points) {
    MiniMap* minimap = MiniMap::instance();
    if (!minimap) return;
    static constexpr const char* kMarker = "Prefab/UI/Panel/CaptureMiniPoint";
    RoomCaster* room = RoomCaster::instance;
    const auto rooms = DataAccessor::instance().roomGetData();
    // An absent battle type compares unequal to the string, so it counts as another kind of room.
    const bool captureRoom = room && room->roomId && rooms &&
                             rooms->dtrGetRoomBattleType(*room->roomId) == std::string("TEAM_CAPTURE_BATLE");
    for (const auto& [id, position] : points) {
        const std::string name = captureName(id);
        engine::GameObject* mini = UIManager::instantiateTemplate(kMarker, nullptr);
        if (!mini) {
            engine::Debug::LogWarning(std::string("capture panel: no template ") + kMarker + "; no markers");
            return;
        }
        minimap->CreatePointToMinimap(mini->transform(), position, "", nullptr);
        if (auto* point = mini->GetComponent<CaptureMiniPoint>()) point->onInit(id, name, false);
        engine::GameObject* onScreen =
            UIManager::instantiateTemplate(kMarker, UIManager::rootOf(WindowType::WT_BG));
        if (!onScreen) return;
        // Recorded for fini, because this copy is created under the background layer's root and
        // not under this panel.
        screenCapturePoints.emplace_back(onScreen);
        if (auto* point = onScreen->GetComponent<CaptureMiniPoint>()) point->onInit(id, name, true);
        onScreen->transform()->setLocalScale(glm::vec3(1.2f));
        auto* follow = onScreen->AddComponent<UIScreenFollow3D>();
        follow->rootObj = onScreen;
        follow->limitDistance = 0;
        follow->maxScaleDistance = 20;
        follow->minScale = 0.8f;
        follow->maxScale = 1.1f;
        follow->moveSpeed = 50;
        follow->offset = {0, 0.5f, 0};
        follow->destPosition = position;
        follow->uifSetTarget(nullptr, false);
        if (captureRoom && curCapturePointObj) curCapturePointObj->onInit(id, name, true);
    }
}

// The blue bar stands for the own team, whatever its colour in the data. Team 1 owns redscore and
// team 2 bluescore: a player of team 1 sees the red total in blueSlider and the blue total in
// redSlider. Team id 0 draws nothing unless it is the own team.
void BattleCaptureMod::msgScoreChanged(std::int64_t teamId) {
    RoomCaster* room = RoomCaster::instance;
    if (!room || !room->sceneId || room->sceneId->empty() || !room->roomTeamCaptureBattle) return;
    // Scores are kept per capture point, so the team's total is their sum: points with 30 and 20
    // give 50.
    std::int32_t red = 0, blue = 0;
    for (const auto& capture : room->roomTeamCaptureBattle->capture())
        if (capture) red += capture->redscore(), blue += capture->bluescore();
    const std::int64_t own = room->RumGetPlayerTeamId();
    if (teamId == own) {
        setBar(blueSlider.get(), blueCapturePercentObj.get(), own == 1 ? red : blue, maxScore);
    } else if (teamId != 0) {
        setBar(redSlider.get(), redCapturePercentObj.get(), own == 2 ? red : blue, maxScore);
    }
}

void BattleCaptureMod::fini() {
    engine::Debug::Log("BattleCaptureMod::fini");
    listenGameEvent(false, GameEvents::EVT_MOD_CAPTURE_AREATANKCOUNTCHANGED, tanks_);
    listenGameEvent(false, GameEvents::EVT_MOD_CAPTURE_SCORE_CHANGED, score_);
    for (const auto& marker : screenCapturePoints)
        if (marker) engine::Object::Destroy(marker.get());
    screenCapturePoints.clear();
}

}  // namespace game
