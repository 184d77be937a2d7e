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
#include "ui/Window.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// One grade of the season ladder with the rewards of reaching it.
struct RankRewardParentItemData {
    std::string rankId;  // 10000 + grade
    std::vector<std::string> rewardStrList;
};

// The season ladder's grade rewards: one row per entry of the season reward list after the first,
// paired with the grade of the same position.
class RankRewardWindow : public Window {
public:
    static constexpr const char* kName = "RankRewardWindow";
    static constexpr const char* kRowCell = "Prefab/UI/Panel/RankRewardParentItem";

    engine::Ref<ItemPanel> itemPanel;

    RankRewardWindow() { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override { Window::close(false); }
    void justShow() override {}
    void noChangeShow() override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameHid); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameOut); }

    // The rows the reward list and the grades give; more entries than grades are logged and dropped.
    static std::vector<RankRewardParentItemData> gradeRows(const std::vector<std::string>& rewards);

    void UIrefresh();
    void ReturnBtn();

    static void describe(engine::TypeBuilder<RankRewardWindow>& t);
};

// A grade row: its emblem, whether the player has reached it and its reward items.
class RankRewardParentItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kItemCell = "Prefab/UI/Panel/RankRewardChildItem";

    engine::Ref<engine::ui::Image> itemIconImg;
    engine::Ref<engine::ui::Text> itemDesTx;
    engine::Ref<ItemPanel> itemPanel;
    RankRewardParentItemData itemdata;
    std::vector<std::string> rewardStrList;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }
    // A RankRewardParentItemData.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<RankRewardParentItem>& t);
};

// One reward item of a grade row.
class RankRewardChildItem : public ObjectCache, public IPanelItem {
public:
    static constexpr float kHeight = 114, kWidth = 150, kWideWidth = 197;

    engine::Ref<engine::ui::Image> iconImg, iconImg2, iconBg;
    engine::Ref<engine::ui::Text> itemNameTx;
    RewardBaseData rewardBD{"", 0, 0, 0, ""};

    // What a reward line shows: icon bundle and name, text, and whether it takes the wide skin cell.
    struct Look {
        std::string bundle = "icon_item";
        std::string icon, text;
        bool wide = false;
    };
    static Look lookOf(const RewardBaseData& line);

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }
    // A RewardBaseData.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<RankRewardChildItem>& t);
};

// One currency reward with its amount.
class RankRuleRewardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> MoneyIcon;
    engine::Ref<engine::ui::Text> MoneyCount;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }
    // A RewardBaseData.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<RankRuleRewardItem>& t);
};

// One place range with one reward: a currency amount or a gold cup.
struct RankRewardItemData {
    std::int32_t start = 0, end = 0;
    std::string type;
    std::int32_t count = 0;
};

class RankRewardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> startendTx, countTx;
    engine::Ref<engine::ui::Image> moneyImg, goldcupImg;

    // The range text: "start-end", or the end alone when the range is one place (or reversed).
    static std::string rangeText(std::int32_t start, std::int32_t end);

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override { ObjectCache::objDisable(poolroot); }
    // A RankRewardItemData.
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<RankRewardItem>& t);
};

}  // namespace game
