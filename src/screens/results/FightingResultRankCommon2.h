#pragma once
#include "screens/results/FightingResultRankCell.h"

namespace game {

// The compact row of the in-battle score board: name, kills, deaths and the MVP mark.
class FightingResultRankCommon2 : public FightingResultRankCell {
public:
    engine::Ref<engine::ui::Image> mvpImg;
    engine::Ref<engine::ui::Text> killObj, killedObj;

    void setTextColor(glm::vec4 colour) override;
    static void describe(engine::TypeBuilder<FightingResultRankCommon2>& t);

protected:
    bool hasRankIcon() const override { return false; }
    bool hasFriendControl() const override { return false; }
    void showMember(const FightingResultItemData& data) override;
};

}  // namespace game
