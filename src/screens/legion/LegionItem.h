#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::protocol {
class Legion;
}

namespace game {

// One row of the legion list: `type` "legion".
struct LegionItemData {
    std::string type;
    std::shared_ptr<protocol::Legion> legdata;
};

// A suggested or found legion: place, icon, flag, join policy, name, level, activity and members, with
// the join button for a player without a legion and a look at the legion.
class LegionItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> legionRankTx, legionTypeTx, legionNameTx, legionLvTx, legionScoreTx,
        legionMemberCountTx, legionJoinBtnTx;
    engine::Ref<engine::ui::Image> legionIconImg, legionCountryImg;
    engine::Ref<engine::ui::Button> legionJoinBtn;
    std::shared_ptr<protocol::Legion> legData;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void StateChange();
    void reqAddLegion();
    void lookLegion();

    static void describe(engine::TypeBuilder<LegionItem>& t);

private:
    Callback<> joinSent_;
};

}  // namespace game
