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
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// One achievement step: name, description with its progress, star frames and lit stars, rewards, and the
// in-progress, claim and claimed marks. The entry is (quest id, progress); progress -1 marks it claimed.
class AchieveItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kRewardTemplate = "Prefab/UI/Panel/QuestRewardItem";

    engine::Ref<engine::ui::Text> AchieveName, AchieveDes;
    engine::Ref<engine::ui::Image> AchieveImage;
    std::string AchieveNoneSprite;
    engine::Ref<ItemPanel> AchieveReward;
    engine::Ref<engine::GameObject> DoingBtn, CanGetBtn, FinishBtn;
    // The star frames and the lit stars, one child each, in order.
    engine::Ref<engine::Transform> stars, UpStars;

    std::string AchieveNo;
    std::int32_t AchieveTag = 0;
    std::vector<RewardBaseData> rewardDatas;

    // A std::pair<std::string, std::int32_t>.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void FinishQuest();

    static void describe(engine::TypeBuilder<AchieveItem>& t);

private:
};

// One achievement of the wall: its icon and name.
class AchieveWallItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> AchieveName;
    engine::Ref<engine::ui::Image> AchieveIcon;

    // A quest id (std::string).
    void itemRefresh(const std::any& value) override;
    static void describe(engine::TypeBuilder<AchieveWallItem>& t);
};

// A buff's value at a level, with the gain of the next level on the level-up and star-up tabs.
struct AcSkillItemData {
    std::string skill, tabString;
    std::int32_t lv = 0;
};

class AcSkillItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> skillNameTx, skillValueTx, skillDespTx;
    AcSkillItemData skilldata;

    // An AcSkillItemData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    static void describe(engine::TypeBuilder<AcSkillItem>& t);
};

}  // namespace game
