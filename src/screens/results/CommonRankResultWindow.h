#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "screens/results/BaseRankWindow.h"
#include "screens/results/FightingResultItemData.h"

namespace engine::ui {
class Image;
}

namespace game {

class ItemPanel;

// The pane of members in kill order: all together, one column of two, or one team.
class CommonRankResultWindow : public BaseRankWindow {
public:
    static constexpr const char* kFightingTemplate = "Prefab/UI/Panel/CommonRankResultWindow2";
    static constexpr const char* kResultTemplate = "Prefab/UI/Panel/CommonRankResultWindow3";
    static constexpr const char* kFightingRow = "Prefab/UI/Panel/FightingResultRankCommon2";
    static constexpr const char* kResultRow = "Prefab/UI/Panel/FightingResultRankCommon3";

    engine::Ref<ItemPanel> itemPanel;
    engine::Ref<engine::ui::Image> spliteLineImg;
    bool isShowTeamScore = false;
    std::int32_t peopleMax = 0;
    std::string roomBattleType;
    std::int32_t usScore = 0, enmeyScore = 0;
    // The kind of this pane: "fighting" (the in-battle board) or "result"; it picks the row template.
    std::string type_ = "result";

    static CommonRankResultWindow* loadWindow(engine::Transform* parent, const std::string& type);
    void refreshResult(std::int64_t teamId, bool oneToTwo, std::int64_t secondTeam) override;

    // The rows of the room's members in kill order: `people` places, the first `winners` of them
    // victors once the room is over, the first the ace. `column` 0 or 1 takes that half of two
    // columns, -1 all. Sets `ownResult` for the local player's row.
    enum class OwnResult { NONE, WON, LOST };
    struct Ranking {
        std::vector<std::shared_ptr<protocol::RoomUser>> sorted;
        std::int32_t people = 0;
        bool tutorial = false;
        std::int32_t winners = 0;
        bool over = false;
        std::int64_t mvp = 0, me = 0;
    };
    static std::vector<FightingResultItemData> rankRows(const Ranking& ranking, int column,
                                                        OwnResult& ownResult);

    static void describe(engine::TypeBuilder<CommonRankResultWindow>& t);

private:
    void fill(const std::vector<FightingResultItemData>& rows);
    void refreshAll(int column);
    void refreshTeam(std::int64_t teamId);
};

}  // namespace game
