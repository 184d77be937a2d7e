#pragma once
#include "screens/results/FightingResultRankCell.h"

namespace game {

// The row of the result window's panes: level, name, kills and deaths, the MVP, victory and VIP marks.
class FightingResultRankCommon3 : public FightingResultRankCell {
public:
    engine::Ref<engine::ui::Image> mvpImg, vipImg, victoryImg;
    engine::Ref<engine::ui::Text> lvTx, killObj, scoreTx;

    void setTextColor(glm::vec4 colour) override;
    static void describe(engine::TypeBuilder<FightingResultRankCommon3>& t);

protected:
    void showEveryTime(const FightingResultItemData& data) override;
    void showNewMember(const protocol::RoomUser& member) override;
    void showMember(const FightingResultItemData& data) override;
};

}  // namespace game
