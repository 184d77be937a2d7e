#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "screens/legion/LegionRankItem.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class Rank;
}

namespace game {

class ItemPanel;
class RankInItem2;
struct RankStruct;

// The rankings: one ranking at a time by type (left column), term and place (three tabs), its rows
// with the player's own row pinned while it is scrolled away, the own strip, the previous term's top
// three and the countdown to the term's end. The rows come from the social service's ranking cache;
// what is missing is asked for (602, or 6027 for the legion rankings).
class RankPanel : public Window, public LegionRankPin {
public:
    static constexpr const char* kName = "RankMaxWindow";
    static constexpr const char* kRowCell = "Prefab/UI/Panel/rankItem";
    static constexpr const char* kLeftCell = "Prefab/UI/Panel/rankIleftItem";
    static constexpr const char* kLegionCell = "Prefab/UI/Panel/legionWeekItem";

    // Current selection and the start values.
    std::string rankType;
    std::int32_t rankTerm = 0, rankPlace = 0;
    std::string defaultType = "termscore";
    std::int32_t defaultTerm = 0, defaultPlace = 0, defaultpage = 1;
    std::shared_ptr<protocol::Rank> selfRankData;
    std::int32_t rankId = 0;
    bool IsPlaySound = false;
    bool otherCan = true;
    std::int64_t reducetimepoint = 0;
    engine::Ref<engine::ui::ScrollRect> scr;

    // Scene parts.
    engine::Ref<ItemPanel> rankPanelMy, rankleftItp;
    engine::Ref<engine::ui::ScrollRect> mySr;
    engine::Ref<engine::ui::Text> rankIdTx, name, selfProperty1Tx, selfProperty2Tx;
    engine::Ref<engine::ui::Image> flag, vipImg, selfproperty1Img, selfproperty2Img;
    engine::Ref<engine::GameObject> self_1Obj, self_2Obj, selfObj, unlegiondesObj;
    std::vector<engine::Ref<RankInItem2>> rankInItems;
    engine::Ref<engine::ui::Text> des1_1Tx, property1Tx, property2Tx, des3name, timetext;
    engine::Ref<engine::GameObject> des1Obj, des1ObjTx, des2Obj, legionrankrule, resLoadingObj, timepart;
    // The reward rules button, shown while the ranking has rules.
    engine::Ref<engine::GameObject> ruleBtnObj;
    std::vector<engine::Ref<engine::GameObject>> togfg, togbg;
    std::vector<engine::Ref<engine::ui::Text>> togTx;
    // The weekly legion ranking shows its legions in a pane of its own, in place of the player rows.
    engine::Ref<engine::GameObject> rankListObj, legionPaneObj;
    engine::Ref<ItemPanel> legionRankPanel;
    engine::Ref<engine::ui::ScrollRect> legionSr;

    RankPanel();
    void Awake() override { WindowLevel = 25; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void noChangeShow() override { isTur = false; }
    void ChangeShowHigh() override { playAnimation("OpenMaxWindow"); }
    void ChangeShowEqual() override;
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation("HidMaxWindow"); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void ChangeOpenOtherEqual(engine::GameObject*) override;

    // The key of the current selection: type, term and place joined by "_".
    std::string GetCurType() const;
    static bool IsLegionRank(const std::string& type);
    static bool IsIntValue(const std::string& text);

    void ToggleType(std::string type, bool update);
    void TogglePlace(int place);
    void TogglePlaceSound();
    void ToggleTerm(int term, bool update);
    void FirstOpen() { ToggleRank(); }
    void TurPart() {}
    void ToggleRank();
    void RankUpdate(std::string key, int page);
    void SelectShowObj();
    void GetLegionRule();
    void openLegionWindow();
    void openLastTermRankWindow();
    // The reward rules of the shown ranking, for a ranking that has rules of its own.
    void openRuleWindow();
    // The rules window's content of a ranking type: "term" for the term score, "week" and "active" for
    // the legion rankings; empty for a type without reward rules.
    static std::string ruleKey(const std::string& type);
    void returnButton();
    void scrollStop(bool enable);
    // Shows or hides the pinned own-row strip; a locked strip follows only the locking row until it
    // unlocks it (see RankItem).
    void setSelfObjEnable(bool show, engine::Transform* parent, bool lock, bool unlock) override;
    // What each row not the player's asks every fixed step: the strip shown in `parent` unless locked.
    // Done once in a frame, it holds for the frame's other rows until anything else is asked.
    void askStripShown(engine::Transform* parent, std::int64_t frame) {
        if (stripAskedAt_ == frame && stripAskedIn_ == parent) return;
        setSelfObjEnable(true, parent, false, false);
        stripAskedAt_ = frame;
        stripAskedIn_ = parent;
    }
    // Whether the shown ranking lists its legions in the legion pane.
    bool showsLegionPane() const { return rankType == "legionweek"; }
    void SelfProperty2State(bool enable);
    void SelfProperty22();
    void updateMyRankInfo();

    // The request in flight, if any (its key): a second one for the same key is not sent.
    const std::string& pendingKey() const { return pending_; }

    static void describe(engine::TypeBuilder<RankPanel>& t);

private:
    void _TogglePlace(int place, bool update);
    void RefreashLeftRankList();
    void Part1_1(const std::vector<std::shared_ptr<protocol::Rank>>* rows);
    void fillLegionPane(const std::vector<std::shared_ptr<protocol::Rank>>* rows);
    void RefreshTime(const RankStruct& entry);
    engine::Routine reducetime();
    void PropertyLocalization(const std::string& key1, const std::string& key2);
    void Des1_1(const std::string& key);
    void SelfProperty1Img(const RankStruct& entry);
    void SelfProperty2(const RankStruct& entry);
    void showLoading(bool on);
    void onRankFailed();
    void openOtherWindow(std::string windowName);

    Callback<std::string, int> rankUpdate_;
    Callback<std::string, bool> rankLeft_;
    Callback<std::string> windowOpen_, windowClose_;
    Callback<> lookLegion_, rankFailed_;
    engine::RoutineHandle countdown_;
    std::string pending_;
    bool listening_ = false;
    std::int64_t stripAskedAt_ = -1;  // the frame of the last askStripShown, -1 once anything else came
    engine::Transform* stripAskedIn_ = nullptr;
};

}  // namespace game
