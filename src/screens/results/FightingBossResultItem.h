#pragma once
#include <any>
#include <memory>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::protocol {
class RoomUser;
}

namespace game {

// A row of a boss battle's damage table: the member's portrait, level icon, damage and deaths; the
// top row carries the MVP mark.
class FightingBossResultItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> RankID, UserNameText, UserDPSText, UserBekillText;
    engine::Ref<engine::ui::Image> userIcon, lvIcon, SelfBg, mvpImage;
    std::shared_ptr<protocol::RoomUser> rudata;

    // The value must be a DPSbeKilled.
    void itemRefresh(const std::any& value) override;
    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<FightingBossResultItem>& t);
};

}  // namespace game
