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

void RankModTapItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<SceneMapInfo>(&value);
    if (!entry) return;
    roomId = entry->roomId;
    const auto name = DataAccessor::instance().roomGetData()->dtrGetRoomName(roomId);
    if (auto* label = nameText.get())
        label->setText(Localization::Get(name ? std::string_view(*name) : std::string_view("scene_random")));
}

void RankModTapItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankModTapItem::onToggle(bool on) {
    if (on && !roomId.empty())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_FIGHTMOD_TEAM_TAP), roomId, false);
}

void RankModTapItem::describe(engine::TypeBuilder<RankModTapItem>& t) {
    t.field("nameText", &RankModTapItem::nameText)
        .field("toggle", &RankModTapItem::toggle)
        .method("onToggle", &RankModTapItem::onToggle);
}

}  // namespace game
