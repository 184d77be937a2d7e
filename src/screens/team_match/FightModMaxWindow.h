/*
 * Declares the window state behind the battle mode tabs. Engine references and click handlers are
 * exposed by name through describe, while game events enter through the private callbacks. Both
 * routes lead to the Refresh methods, which rebuild the entry lists kept here and pass them to the
 * panels.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/team_match/LobbyWindow.h"
#include "services/room_team/SceneMapInfo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class FightSceneCardUI;
class ItemPanel;

// The mode choice: three tabs of battle cards ("FREE", "TEAM", "PVE"); the activity tab is built from
// the server's open room types and hands the open duel rooms to the room service.
class FightModMaxWindow : public LobbyWindow {
public:
    static constexpr const char* kCardPrefab = "Prefab/UI/Panel/FightSceneCardPrefab";
    static constexpr const char* kTapPrefab = "Prefab/UI/Panel/RankModTapItem";

    engine::Ref<engine::ui::Image> Tip1, Tip2, Tip3;
    engine::Ref<engine::ui::Text> Tip1Text, Tip2Text, Tip3Text, title, CurDayScore, TapName, RankName,
        RankCount, NextRankName, NextRankcount, CurRankCount, StarItemName;
    // Sprites for the tab backgrounds: Fg on the chosen tab, Bg on the other two.
    std::string Fg, Bg;
    engine::Ref<ItemPanel> itemPanel2, TapItems;
    engine::Ref<engine::GameObject> roonOpenNoticeObj, TeamPart, SigleRuleObj, ActiveRuleObj;
    engine::Ref<FightSceneCardUI> ShowMapIcon;
    // The rank block and the first-tier block of the team tab.
    engine::Ref<engine::ui::Image> RankIcon, NextRankIcon, CurRankSliderIcon, StarItemIcon;
    std::vector<engine::Ref<engine::ui::Image>> showlighticons;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<ItemPanel> RankModItems;

    std::string modType = "FREE";
    // The tab applied last. It starts empty, so the first real tab is not taken for a repeated
    // click.
    std::string lastRoomType;
    std::int32_t maxdayscore = 0;
    // The first two are rebuilt when a tab is filled; Teamdatas is the team tab's own copy,
    // searched on each room tap.
    std::vector<SceneMapInfo> fscdatas, pkdatas, Teamdatas;
    // Changes only when the tapped room has an entry in Teamdatas.
    std::string curroomid;

    FightModMaxWindow();
    void Awake() override;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void onClickFilter(const std::string& roomType);
    void ClickPlaySound();
    void MakesureOverTimeEquip();
    void returnButton();
    void RankBtn();
    void openRankPanel();
    void RuleBtn();
    void SingleRule();
    void ActiveRule();
    void BoxEvent();
    void SelectScene() {}

    void ActiveRefresh();
    void RefreshTeam();
    void TeamTapChangeUpdate(const std::string& roomid);
    void RefreshRankInfo();
    void RefreshBottomItemPart();
    void RefreshUser();
    void roomOpenNotice();

    static void describe(engine::TypeBuilder<FightModMaxWindow>& t);

private:
    void listen(bool on);
    void tabLook(const std::string& roomType);
    void fillCards();
    void ruleWindow(const char* contentKey, const char* titleKey);

    // They capture this, so they have to be unregistered, as close does, before the window is
    // destroyed.
    Callback<> typeListUpdate_, activeUpdate_, openNotice_, dayScore_;
    Callback<std::string> teamTap_;
};

}  // namespace game
