#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "data/DataRewardBase.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class DataQuest;

// One daily quest in the lobby's compact view: description, progress or claim, and the first reward.
class FightQuestItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> Des, QuestSliderText, Count;
    engine::Ref<engine::ui::Slider> QuestSlider;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::GameObject> SliderPart, GetRewardbtn, Border, Fg, FinishSign;

    std::string questno;
    std::int32_t QuestTag = 0;
    std::string ActiveType;
    std::vector<RewardBaseData> rewardDatas;

    void Awake() override;
    // A std::pair<std::string, std::int32_t>.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void FinishQuest();

    // The icon of a reward's type in the compact rows.
    static std::string rewardIcon(const std::string& type);

    static void describe(engine::TypeBuilder<FightQuestItem>& t);

private:
};

// The daily quests in a fixed set of rows, finished ones first and claimed ones last, with the renewal note.
class FightQuestWindow : public Window {
public:
    static constexpr const char* kWindowName = "FightQuestWindow";
    using Entry = std::pair<std::string, std::int32_t>;

    bool isCanGotoModWindow = false;
    // The rows, one child each, in display order.
    engine::Ref<engine::Transform> fightquestitems;
    engine::Ref<engine::ui::Text> fightDes;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void justHidden(engine::GameObject*) override {}
    void UIRefresh();
    void Return();

    static std::vector<Entry> orderEntries(const std::map<std::string, std::int32_t>& progress,
                                           const std::vector<std::string>& claimed, const DataQuest& quests);

    static void describe(engine::TypeBuilder<FightQuestWindow>& t);

private:
    Callback<> questChanged_;
};

}  // namespace game
