#pragma once
#include "engine/Ref.h"
#include "screens/results/BaseRankWindow.h"

namespace game {

class ItemPanel;

// The plunder pane: every member by plundered dollars, then crystals.
class FreePickResultWindow : public BaseRankWindow {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/FreePickResultWindow";
    static constexpr const char* kRow = "Prefab/UI/Panel/FightingResultRankPickItem";

    engine::Ref<ItemPanel> itemPanel;

    static FreePickResultWindow* loadWindow(engine::Transform* parent, const std::string& type);
    // The arguments are not used: the pane always lists everybody.
    void refreshResult(std::int64_t teamId, bool oneToTwo, std::int64_t secondTeam) override;

    static void describe(engine::TypeBuilder<FreePickResultWindow>& t);
};

}  // namespace game
