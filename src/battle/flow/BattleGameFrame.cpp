/*
 * Drives the loading progress of a battle and creates the battle scene object once the room's own
 * level is active. A preload starts the object preload through FrameHost and then polls the
 * connection or climbs by itself, while both sides write to one shared Progress. The loaded_ flag
 * is shared with that Progress, so unloading the frame silences reports that arrive afterwards.
 */
#include "battle/flow/BattleGameFrame.h"

#include <algorithm>
#include <memory>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/flow/SceneBattle.h"
#include "data/DataAccessor.h"
#include "data/DataScene.h"
#include "data/UiService.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "net/GameNet.h"
#include "resources/AssetBundleManager.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// The progress a preload keeps, shared with its object-preload reports, which may come at any time.
struct Progress {
    float value = 0;
    Callback<float> report;
    std::shared_ptr<const bool> frameLoaded;  // none: the reports always go
    void send(float v) const {
        if (report && (!frameLoaded || *frameLoaded)) report(v);
    }
    void set(float v) {
        value = v;
        send(v);
    }
};

// The callback holds the Progress by shared pointer, so an object report that comes after the
// routine has ended still finds it alive.
std::shared_ptr<Progress> startPreload(Callback<float> loadProcess, bool garage, float share,
                                       std::shared_ptr<const bool> frameLoaded = nullptr) {
    auto progress = std::make_shared<Progress>();
    progress->report = std::move(loadProcess);
    progress->frameLoaded = std::move(frameLoaded);
    Services::current().get<FrameHost>().preloadObjects(garage, [progress, share](float f) {
        if (f > progress->value) progress->set(f * share);
    });
    return progress;
}

// A missing GameNet counts as not connected, so callers keep waiting instead of failing.
bool roomServerUp() {
    const GameNet* net = GameNet::instance();
    return net && net->isRoomServerConnect();
}

}  // namespace

std::string BattleGameFrame::roomSceneId() {
    const RoomCaster* room = RoomCaster::instance;
    return room && room->sceneId ? *room->sceneId : std::string();
}

void BattleGameFrame::battleLoad(bool setVariant) {
    auto& bundles = AssetBundleManager::current();
    bundles.focusHoldAllBundles = true;
    if (setVariant) bundles.m_Variants = AssetBundleManager::VARIANT_SD;
    Services::current().get<UiService>().showLoading("LoadLevelPanel",
                                                     {{"showProcess", "True"}, {"sceneId", roomSceneId()}});
}

// Does nothing unless the asset name found for the room's scene id equals the loaded level, so
// other levels create no battle scene. The scene component is added before the room is told that
// the local side is ready.
void BattleGameFrame::battleSceneStart(const std::string& levelName) {
    const auto scenes = DataAccessor::instance().sceGetData();
    const auto level = scenes ? scenes->dtsGetAsset(roomSceneId()) : std::nullopt;
    if (!level || *level != levelName) return;
    engine::GameObject::Create("SceneBattle")->AddComponent<SceneBattle>();
    if (RoomCaster::instance) RoomCaster::instance->rmLocalReadyInRoom();
}

void BattleGameFrame::OnLevelWasLoaded(const std::string& levelName) {
    engine::Debug::Log("OnLevelWasLoaded: " + levelName +
                       " Player.instance.roomHandle.sceneId: " + roomSceneId());
    battleSceneStart(levelName);
}

void BattleGameFrame::gfUnload() {
    *loaded_ = false;
}

engine::Routine BattleGameFrame::gfPreload(Callback<float> loadProcess) {
    Services::current().get<FrameHost>().reloadBattleAIInfo();
    // After an unload a fresh flag is made instead of setting the old one back to true; otherwise
    // late reports of the earlier preload would start to go out again.
    if (!*loaded_) loaded_ = std::make_shared<bool>(true);
    const auto progress = startPreload(loadProcess, false, 0.2f, loaded_);
    const auto report = [&](float v) { progress->send(v); };
    while (!roomServerUp()) {
        // Without object reports the bar needs 0.7 / 0.004 = 175 waits of 0.2 seconds, about 35
        // seconds, to reach the cap, and then stays there until the server is connected.
        progress->set(std::min(0.7f, progress->value + 0.004f));
        co_await engine::WaitForSeconds{0.2f};
    }
    report(0.7f);
    // The room is looked up again on each round, so the wait also ends when the room goes away.
    while (RoomCaster::instance && !RoomCaster::instance->isInRoom()) {
        progress->set(std::min(0.9f, progress->value + 0.003f));
        co_await engine::WaitForSeconds{0.2f};
    }
    report(0.9f);
    report(1.0f);
}

engine::Routine BattleGameFrame::preloadThenClimb(Callback<float> loadProcess, bool garage, float step) {
    const auto progress = startPreload(loadProcess, garage, 1.0f);
    // With a step of 0.25 the loop takes four frames; an object report of 0.5 after the first one
    // lifts the value and saves a frame. The step must be positive, or only object reports could
    // end the loop.
    while (progress->value < 1) {
        progress->set(progress->value + step);
        co_await engine::NextFrame{};
    }
    progress->set(1.0f);
}

}  // namespace game
