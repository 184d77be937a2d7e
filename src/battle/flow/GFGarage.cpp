/*
 * Clears the flags a battle leaves behind, picks the bundle variant by graphics quality and opens
 * the garage through the loading window. From gfLoad to gfUnload it listens for the end of the
 * player data update and then puts the player's avatar under the scene's tank root.
 */
#include "battle/flow/GFGarage.h"

#include "base/Services.h"
#include "battle/flow/BattleEntities.h"
#include "battle/flow/BattleGameFrame.h"
#include "battle/flow/FrameHost.h"
#include "battle/flow/GameRoom.h"
#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/UiService.h"
#include "engine/GameObject.h"
#include "resources/AssetBundleManager.h"
#include "services/room_team/RoomCaster.h"

namespace game {

GFGarage::GFGarage() : playerReady_(Callback<>::bind(this, &GFGarage::msgPlayerReady)) {}

// The registered callback points at this object, so it must be removed before the object goes;
// gfUnload does nothing if that already happened.
GFGarage::~GFGarage() {
    gfUnload();
}

void GFGarage::gfLoad() {
    RoomCaster::isRebackRoom = false;
    GameRoom::instance().isTutorialBattle = false;
    auto& bundles = AssetBundleManager::current();
    bundles.focusHoldAllBundles = false;
    if (RoomCaster::instance) RoomCaster::instance->sevRoomTypeListRequest();
    if (!listening_)
        Messenger::AddListener(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), playerReady_);
    listening_ = true;
    // Chosen before the loading window opens, so that whatever the window starts to load finds the
    // variant already set.
    bundles.m_Variants = Services::current().get<FrameHost>().qualityLow() ? AssetBundleManager::VARIANT_SD
                                                                           : AssetBundleManager::VARIANT_HD;
    Services::current().get<UiService>().showLoading(
        "LoadLevelPanel", {{"showProcess", "False"}, {"sceneId", ClientConfig::LEVEL_KEY_GARAGE}});
}

void GFGarage::gfUnload() {
    if (listening_)
        Messenger::RemoveListener(gameEventKey(GameEvents::EVT_PLAYER_PD_UPDATE_FINISH), playerReady_);
    listening_ = false;
}

void GFGarage::gfReady() {
    Services::current().get<BattleEntities>().plyEnterGarage();
}

void GFGarage::msgPlayerReady() {
    // Without a "TankRoot" in the scene the event passes without effect, for instance when the
    // data is ready before the garage scene is.
    if (auto* root = engine::GameObject::Find("TankRoot"))
        Services::current().get<BattleEntities>().placePlayerAvatarUnder(*root->transform());
}

engine::Routine GFGarage::gfPreload(Callback<float> loadProcess) {
    return BattleGameFrame::preloadThenClimb(std::move(loadProcess), true, 0.01f);
}

}  // namespace game
