#pragma once
#include "screens/results/FightingResultRankCell.h"

namespace game {

// The row of the plunder pane: rank, name and what the member plundered, with the pick-up's icon.
class FightingResultRankPickItem : public FightingResultRankCell {
public:
    engine::Ref<engine::ui::Image> pickImg;
    engine::Ref<engine::ui::Text> rankId, pickCount;
    engine::Ref<engine::ui::Image> unfocusImg;

    void setTextColor(glm::vec4 colour) override;
    static void describe(engine::TypeBuilder<FightingResultRankPickItem>& t);

protected:
    bool pickColours() const override { return true; }
    void showEveryTime(const FightingResultItemData& data) override;
    void showNewMember(const protocol::RoomUser& member) override;
    void showMember(const FightingResultItemData& data) override;
};

}  // namespace game
