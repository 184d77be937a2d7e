#pragma once
#include "screens/results/FightingResultRankCell.h"

namespace game {

// The full row: rank, name, kills, deaths, damage and score, with the ACE, MVP and victory marks.
class FightingResultRankCommon : public FightingResultRankCell {
public:
    engine::Ref<engine::ui::Image> aceImg, mvpImg, victoryImg, unfocusImg;
    engine::Ref<engine::ui::Text> rankId, killObj, killedObj, dpsObj, scoreObj;

    void setTextColor(glm::vec4 colour) override;
    static void describe(engine::TypeBuilder<FightingResultRankCommon>& t);

protected:
    void showEveryTime(const FightingResultItemData& data) override;
    void showMember(const FightingResultItemData& data) override;
};

}  // namespace game
