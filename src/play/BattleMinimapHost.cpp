/*
 * Puts a minimap over a battle level that registers one and keeps its markers in step with the
 * tanks. LateUpdate polls until the level's register exists and asks for the prefab once. When a
 * map and the player's avatar are both there, one sweep marks the tanks the room already lists.
 * Later tanks come through the portrait event, and the leave event removes markers; both handlers
 * do nothing while there is no map, so the sweep makes up for events that came too early.
 */
#include "play/BattleMinimapHost.h"

#include "battle/flow/ai/AreaViewHelper.h"
#include "battle/flow/minimap/MiniMap.h"
#include "battle/flow/minimap/MinimapRegister.h"
#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/PlayerAvatar.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/GameEventListeners.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "resources/ResourceManager.h"
#include "services/room_team/RoomCaster.h"

namespace game {

BattleMinimapHost::BattleMinimapHost()
    : portraitCreate_(decltype(portraitCreate_)::bind(this, &BattleMinimapHost::portraitCreate)),
      leave_(decltype(leave_)::bind(this, &BattleMinimapHost::tankLeave)) {}

void BattleMinimapHost::Awake() {
    listenGameEvent(true, GameEvents::EVT_UI_PORTRAIT_CREATE, portraitCreate_);
    listenGameEvent(true, GameEvents::EVT_BATTLE_LEAVE, leave_);
}

// The callbacks point at this object, so they must be unregistered before it goes, or a later
// event would call into a destroyed component.
void BattleMinimapHost::OnDestroy() {
    listenGameEvent(false, GameEvents::EVT_UI_PORTRAIT_CREATE, portraitCreate_);
    listenGameEvent(false, GameEvents::EVT_BATTLE_LEAVE, leave_);
}

void BattleMinimapHost::LateUpdate() {
    show();
    // As the battle screen does for its plates when it opens: every tank already there gets its marker.
    if (MiniMap* map = MiniMap::instance(); map && markedFor_.get() != map && PlayerAvatar::current()) {
        // Comparing with the current map gives a new level's map its own sweep and never sweeps
        // the same one twice. The condition also waits for the player's avatar, because
        // portraitCreate returns early without it and the single sweep would be spent on nothing.
        markedFor_ = map;
        if (const RoomCaster* room = RoomCaster::instance)
            for (const std::int64_t id : room->tanks.ids()) portraitCreate(id, nullptr);
    }
    if (dynamic_cast<TankAvatar*>(PlayerAvatar::current())) AreaViewHelper::UpdatePlayerView();
}

void BattleMinimapHost::show() {
    MinimapRegister* level = MinimapRegister::instance();
    if (!level || MiniMap::instance() || shownFor_.get() == level->gameObject()) return;
    // Set before the request, since no map instance need exist until the load delivers, and every
    // frame until then would ask again.
    shownFor_ = level->gameObject();  // once per level, whatever the load gives
    ResourceManager::Instance().GetSignleAsset(
        kPrefab, [](const std::string& name, const ResourceObject& asset) {
            if (!asset.prefab) {
                Logger::LogWarning("the minimap " + name + " does not load", "yellow");
                return;
            }
            // A canvas of the level's own over the battle, gone with the level.
            auto* screen = engine::GameObject::Create("BattleMinimapCanvas");
            screen->AddComponent<engine::ui::RectTransform>();
            screen->AddComponent<engine::ui::Canvas>();
            engine::Object::Instantiate(*asset.prefab, screen->transform());
        });
}

void BattleMinimapHost::portraitCreate(std::int64_t id, engine::Transform*) {
    MiniMap* map = MiniMap::instance();
    const Player* player = Player::current();
    // The own tank has no plate: its marker comes with its model.
    if (!map || !PlayerAvatar::current() || (player && player->user && player->user->id() == id)) return;
    EntityManager* registry = EntityManager::instance();
    // A missing registry, an unknown id and an entity that is no Avatar all end as null here, so a
    // tank listed by the room but not yet built is skipped.
    if (auto* avatar = dynamic_cast<Avatar*>(registry ? registry->getEntity(id) : nullptr))
        map->msgMiniCreate(avatar);
}

void BattleMinimapHost::tankLeave(std::int64_t id) {
    if (MiniMap* map = MiniMap::instance()) map->msgMiniDestroy(id);
}

}  // namespace game
