#pragma once
#include <any>
#include <memory>
#include <vector>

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

// A row of the result window's opposing-team list: an empty place, or a member with kills, deaths,
// score and contribution.
class FightingResultItem : public ObjectCache, public IPanelItem {
public:
    std::vector<engine::Ref<engine::ui::Text>> texts;
    engine::Ref<engine::GameObject> part1, part2, focus, Unfocus, focusTx, friendBtn;
    engine::Ref<engine::ui::Image> SelfBg, Bg, countryImg, rankIcon, mvpImage, aceImage, markImg, splitline;
    engine::Ref<engine::ui::Text> RankID, UserNameText, UserKillText, UserBekillText, UserScoreText, dpsTx;
    std::shared_ptr<protocol::RoomUser> rudata;

    // The value must be a FightingResultItemData.
    void itemRefresh(const std::any& value) override;
    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FocusBtn();

    static void describe(engine::TypeBuilder<FightingResultItem>& t);
};

}  // namespace game
