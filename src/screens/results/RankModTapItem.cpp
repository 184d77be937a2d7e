/*
 * Shows one room as a toggle and broadcasts the room id when the toggle goes on. A refresh stores
 * the id before it touches the toggle, because switching on leads to ToggleActive, which reads
 * that id. Release works the other way round: toggle off, then id cleared.
 */
#include "screens/results/RankModTapItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "data/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/room_team/SceneMapInfo.h"

namespace game {
namespace {
constexpr const char* kRandomRoom = "random";
}  // namespace

void RankModTapItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<SceneMapInfo>(&value);
    if (!entry) return;
    curroomid = entry->roomId;
    const auto rooms = DataAccessor::instance().roomGetData();
    if (auto* label = tapname.get()) {
        // The room table is asked first, so the built-in random label serves just when the table
        // has no entry for that id.
        if (rooms && rooms->GetRoomInfo(curroomid))
            label->setText(Localization::Get(rooms->dtrGetRoomName(curroomid).value_or("")));
        else if (curroomid == kRandomRoom)
            label->setText(Localization::Get("scene_random"));
    }
    // The rows switch one another off through the list's group; a fresh list starts on the random battle,
    // as the window does.
    auto* tog = toggle.get();
    if (!tog) return;
    // The group is taken from the parent, so the row must already sit in its list. Joining comes
    // before switching on, so that the group can turn the other rows off.
    if (auto* parent = transform()->parent())
        if (auto* group = parent->gameObject()->GetComponent<engine::ui::ToggleGroup>()) tog->setGroup(group);
    if (curroomid == kRandomRoom) tog->setIsOn(true);
}

void RankModTapItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankModTapItem::objDisable(engine::Transform* poolroot) {
    if (auto* tog = toggle.get()) tog->setIsOn(false);
    curroomid.clear();
    ObjectCache::objDisable(poolroot);
}

void RankModTapItem::ToggleActive(bool on) {
    // The empty test keeps a pooled row that has no room yet from announcing one.
    if (on && !curroomid.empty())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_FIGHTMOD_TEAM_TAP), curroomid, false);
}

void RankModTapItem::describe(engine::TypeBuilder<RankModTapItem>& t) {
    t.field("tapname", &RankModTapItem::tapname)
        .field("toggle", &RankModTapItem::toggle)
        .method("ToggleActive", &RankModTapItem::ToggleActive);
}

}  // namespace game
