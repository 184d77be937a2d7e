#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectCache.h"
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

namespace game::protocol {
class Rank;
}

namespace game {

class ItemPanel;

// A stage of the season ladder as the grade tab lays it out; the window writes its fields.
class RankInItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> scoreMin, scoreMax, coinCount, ddCount, RankName;
    engine::Ref<engine::ui::Image> RankIn, RankInLv, lightBg, bottomBg;

    void itemRefresh(const std::any&) override {}

    static void describe(engine::TypeBuilder<RankInItem>& t);
};

// The season ladder: the rule tab (the player's grade, place and daily grade reward) and the grade tab
// (the ladder's stages with their entry scores, rewards and emblems).
class RuleRankWindow : public Window {
public:
    static constexpr const char* kName = "RuleRankWindow";
    static constexpr const char* kRewardCell = "Prefab/UI/Panel/RankRuleRewardItem";

    engine::Ref<engine::ui::Image> curRankInIcon, Tip1, Tip2;
    // The looks of the active (Fg) and inactive (Bg) tab; a tab takes the sprite and colour of one.
    engine::Ref<engine::ui::Image> Bg, Fg;
    std::vector<engine::Ref<RankInItem>> rankInItems;
    engine::Ref<engine::ui::Text> RankStepText, RankStepTextrank, RankCount, Tip1Text, Tip2Text;
    engine::Ref<ItemPanel> RankRewardDatas;
    engine::Ref<engine::GameObject> RulePart, RankPart;
    std::shared_ptr<protocol::Rank> selfrankdata;
    std::string curtype = "rank";

    void open(const WindowParams* params) override;
    void justShow() override {}
    void noChangeShow() override {}
    void ChangeShowHigh() override { showAgain(); }
    void ChangeShowEqual() override { showAgain(); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override;
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override { toggleWindowMaskSpriteAlpha(false); }

    // "rule" or "rank"; any other key only plays the tab sound.
    void ChangeTip(std::string tip);
    void CloseCurWindow();

    static void describe(engine::TypeBuilder<RuleRankWindow>& t);

private:
    void showAgain();
    void fillRuleTab();
    void fillGradeTab();
};

}  // namespace game
