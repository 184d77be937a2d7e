#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

// A room selector row of the ranked team tab: the room's name; switching its toggle on announces the
// room (EVT_FIGHTMOD_TEAM_TAP). Released to the pool, it forgets its room and its toggle is off.
class RankModTapItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> tapname;
    engine::Ref<engine::ui::Toggle> toggle;
    std::string curroomid;

    // A SceneMapInfo. A room the room table does not know keeps the label, except the random battle.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // Bound to the toggle's change.
    void ToggleActive(bool on);

    static void describe(engine::TypeBuilder<RankModTapItem>& t);
};

}  // namespace game
