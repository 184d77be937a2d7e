#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ObjectCache.h"
#include "data/DataRewardBase.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// One daily quest of the quest window: its name, progress or claimed state, rewards and the claim and
// go-to buttons. The entry is (quest id, progress); progress -1 marks a claimed quest.
class QuestItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kRewardTemplate = "Prefab/UI/Panel/QuestRewardItem";
    static constexpr glm::vec4 kGold{0.965f, 0.757f, 0.235f, 1};

    engine::Ref<engine::ui::Text> QuestName, QuestDes, QuestSliderCount;
    engine::Ref<engine::ui::Image> QuestIcon;
    engine::Ref<ItemPanel> QuestReward;
    engine::Ref<engine::ui::Slider> QuestSlider;
    engine::Ref<engine::GameObject> QuestSliderObj, FinishBtn, HasGetBtn, Doingbtn;

    std::string QuestNo;
    std::int32_t QuestTag = 0;
    std::string ActiveType;
    std::vector<RewardBaseData> rewardDatas;
    bool cangoto = false;

    // A std::pair<std::string, std::int32_t>.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void GotoBtn();
    void FinishQuest();

    static void describe(engine::TypeBuilder<QuestItem>& t);

private:
};

}  // namespace game
