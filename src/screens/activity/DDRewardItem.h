#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ObjectCache.h"
#include "data/DDRewardItemData.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class ItemPanel;

// One step of the spend-reward pane: what spending unlocks it, its reward cells and its claim button
// (claim, claimed or not reached yet).
class DDRewardItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/LevelDdRewardItem";

    std::optional<DDRewardItemData> data;
    DDRewardItemData::Method curmethod;
    std::int32_t curCost = 0;
    engine::Ref<engine::ui::Text> desTx;
    engine::Ref<ItemPanel> itp;
    engine::Ref<engine::GameObject> getBtnObj, gettedBtnObj, notgetBtnObj;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A DDRewardItemData.
    void itemRefresh(const std::any& value) override;
    void RefreshBtnState();
    void GetRewardBtn();
    // The step's line: what must be spent, by the kind of its cost type.
    static std::string description(const DDRewardItemData& step);

    static void describe(engine::TypeBuilder<DDRewardItem>& t);

private:
};

// The amount spent of a cost type in an activity, 0 when the player has none.
std::int32_t spentOf(const std::string& activeId, const std::string& type);

}  // namespace game
