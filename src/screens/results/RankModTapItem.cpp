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
    roomId = entry->roomId;
    const auto name = DataAccessor::instance().roomGetData()->dtrGetRoomName(roomId);
    if (auto* label = nameText.get())
        label->setText(Localization::Get(name ? std::string_view(*name) : std::string_view("scene_random")));
    // The rows switch one another off through the list's group; a fresh list starts on the random battle,
    // as the window does.
    auto* tog = toggle.get();
    if (!tog) return;
    if (auto* parent = transform()->parent())
        if (auto* group = parent->gameObject()->GetComponent<engine::ui::ToggleGroup>()) tog->setGroup(group);
    if (roomId == kRandomRoom) tog->setIsOn(true);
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
