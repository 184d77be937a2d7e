/*
 * Opens the battle notices and puts a name plate on each other tank of the room. Plates come from
 * two sources that meet in `addPlate`: a pass over the tanks already present when the window
 * opens, and the born event for those that come later. `plated_` holds the ids already served, so
 * a tank that both sources report gets one plate.
 */
#include "screens/battle_hud/HudWidgetsWindow.h"

#include "battle/tanks/entity/EntityManager.h"
#include "battle/tanks/entity/TankAvatar.h"
#include "core/GameEventListeners.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "protocol/room/room_user.h"
#include "screens/battle_hud/HudMarkup.h"
#include "screens/battle_hud/MessageNotice.h"
#include "screens/battle_hud/UserPortrait.h"
#include "services/room_team/RoomCaster.h"

namespace game {

void HudWidgetsWindow::describe(engine::TypeBuilder<HudWidgetsWindow>& t) {
    t.inherit<Window>()
        .field("plateTemplate", &HudWidgetsWindow::plateTemplate)
        .field("plates", &HudWidgetsWindow::plates);
}

void HudWidgetsWindow::open(const WindowParams* params) {
    Window::open(params);
    if (auto* notices = MessageNotice::instance()) notices->isOpen = true;
    // A second `open` must not register `born_` again; `OnDestroy` removes it once and clears the
    // flag.
    if (!listening_) {
        listening_ = true;
        born_ = Callback<std::int64_t>::bind(this, &HudWidgetsWindow::addPlate);
        listenGameEvent(true, GameEvents::EVT_BATTLE_BORN, born_);
    }
    // Runs after the listener is in place; a tank reported twice is stopped by `plated_`.
    addPlates();
}

void HudWidgetsWindow::OnDestroy() {
    if (listening_) listenGameEvent(false, GameEvents::EVT_BATTLE_BORN, born_);
    listening_ = false;
}

void HudWidgetsWindow::addPlates() {
    if (const RoomCaster* room = RoomCaster::instance)
        for (const std::int64_t id : room->tanks.ids()) addPlate(id);
}

void HudWidgetsWindow::addPlate(std::int64_t tankId) {
    const RoomCaster* room = RoomCaster::instance;
    if (!room || tankId == ownUserId() || plated_.contains(tankId) || !plateTemplate || !plates) return;
    const auto member = room->rmGetMember(tankId);
    if (!member) {
        engine::Debug::LogWarning("battle widgets: tank " + std::to_string(tankId) + " is no room member");
        return;
    }
    EntityManager* entities = EntityManager::instance();
    // The own tank may not exist yet or may be no `TankAvatar`; the plate is then set up with a
    // null turret transform.
    auto* own = entities ? dynamic_cast<TankAvatar*>(entities->getEntity(ownUserId())) : nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(*plateTemplate, plates.get());
    copy->SetActive(true);
    if (auto* plate = copy->GetComponent<UserPortrait>()) {
        // The id is recorded only when the copy carries a `UserPortrait`, and it stays recorded,
        // so a tank born again gets no second plate.
        plated_.insert(tankId);
        plate->uptInit(tankId, own ? own->getTurretTransform() : nullptr, member->name(), member->country(),
                       member->teamid(), member->lv());
    }
}

}  // namespace game
