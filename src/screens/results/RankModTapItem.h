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
// room (EVT_FIGHTMOD_TEAM_TAP).
class RankModTapItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Toggle> toggle;
    std::string roomId;

    // A SceneMapInfo.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    // Bound to the toggle's change.
    void onToggle(bool on);

    static void describe(engine::TypeBuilder<RankModTapItem>& t);
};

}  // namespace game
