#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Routine.h"
#include "ui/MTweenRunner.h"
#include "ui/TweenVector3.h"
#include "ui/Window.h"

namespace engine {
class Camera;
class RenderTexture;
class Transform;
namespace ui {
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class RoomUser;
}

namespace game {

class CommonRankResultWindow;
class ItemPanel;
class MutiCircleSlider;
class ResultDataItem;
class TextSP;
class UIAvatar;
struct FightingResultItemData;
struct ResultData;

// The battle result screen: the result page ("Page2": outcome, scores, title and the team panes) and
// the record page ("Page1": the player's figures counting up, the level ring and the exits). Every
// exit leaves the room for the garage with the choice in the team service's `IsGoGar`.
class FightingResultWindow : public Window {
public:
    static constexpr const char* kWindowName = "FightingResultWindow";
    static constexpr int kModelLayer = 14;

    std::string curPlayMode;
    glm::vec4 victoryColor{1, 1, 1, 1}, failColor{144 / 255.0f, 144 / 255.0f, 144 / 255.0f, 1};
    glm::vec4 redColor{233 / 255.0f, 36 / 255.0f, 65 / 255.0f, 1},
        greenColor{0, 175 / 255.0f, 67 / 255.0f, 1};
    glm::vec4 yellowColor{250 / 255.0f, 237 / 255.0f, 109 / 255.0f, 1},
        grayColor{144 / 255.0f, 144 / 255.0f, 144 / 255.0f, 1};
    bool isLvUp = false;
    std::shared_ptr<protocol::RoomUser> selfdata_;
    std::int64_t curExp = 0, curLv = 0, mvpUserID = 0, aceUserID = 0, upRank = 0;
    std::int32_t aceIdKill = 0, curteamscore = 0;
    float mvpIdContribute = 0;
    float rewardCoin = 0, rewardExp = 0, rewardDD = 0, rewardLeSc = 0, rewardScore = 0, rewardOil = 0;
    std::int64_t curMaxLvexp = 0, nextMaxLvexp = 0, lastMaxLvexp = 0, addexp = 0;
    std::int32_t hitrate = 0, killingMax = 0, criticalCount = 0, assistCount = 0;
    bool closeRankPart = false, closeMilitaryPart = false;
    bool isTeamBattle = false, isContinue = false, isRankLvupFinished = false;
    std::vector<std::shared_ptr<protocol::RoomUser>> other_datas;
    engine::Ref<engine::ui::Image> tmpMvp, tmpAce;
    // The rank level-up move: the object moved, where it goes and where it ends.
    MTweenRunner<TweenVector3> rankLvupPosAnimation, rankLvupScaleAnimation;
    TweenVector3 positionTw, scaleTw;
    engine::Ref<engine::Transform> rankMoveTarget, expCenterTarget, rankLvupFinishedTarget;
    // The page shown: "Page1" or "Page2"; empty until the window opened.
    std::string curTab;

    // Pages and the result page.
    engine::Ref<engine::GameObject> resultObj, recordObj, rankRootObj;
    engine::Ref<engine::ui::Text> victorydefeatTx, victorydefeatTx2, resultmodeTx, playerTeam, enemyTeam;
    engine::Ref<engine::ui::Image> victorydefeatImg;
    engine::Ref<engine::Transform> rankResultRoot, rankResultRoot3, rankResultRoot4;
    engine::Ref<ItemPanel> content1, content2;
    engine::Ref<engine::GameObject> content1Obj, content2Obj;
    // The record page.
    engine::Ref<MutiCircleSlider> expSircleSlider;
    engine::Ref<TextSP> coinTx, ddTx, LegionScoreTx, gettedExpTx, getRankScoreTx2;
    engine::Ref<engine::ui::Text> curRankScoreTx, curExpScoreTx, lvTx, rankName, getRankScoreTx, continueTx,
        victoryTx, militaryName, lvTitleTx;
    engine::Ref<engine::ui::Image> coinImage, ddImage, legionImage, expImage, getRankScoreImg2, lvRankImg,
        expImg, expImg1, expImg2, militaryIcon;
    engine::Ref<engine::ui::Slider> rankScoreSldier, rankScoreSldier2;
    std::vector<engine::Ref<ResultDataItem>> rditms;
    engine::Ref<engine::GameObject> totalObj, scoreObj, militaryObj, victoryPart, lvLockObj,
        lvLockcontinueObj, uilvupeffectObj, uilvupeffectObj2, ringObj;
    engine::Ref<ItemPanel> lvrewardItp;
    // Exits and the model.
    engine::Ref<engine::GameObject> boxObj, continueSelectObj, continueObj, shareBtnObj, resultGarBtnObj,
        homeBtnGroupObj;
    engine::Ref<engine::Camera> modelCamera;
    engine::Ref<UIAvatar> modelAvatar;
    engine::Ref<engine::ui::RawImage> modelImg;

    FightingResultWindow();
    ~FightingResultWindow() override;

    bool onCancelTriggerFunc() override { return true; }
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void OpenAnimationFinished() override;

    void ToggleTab(std::string tab);
    void continueButton();
    void QuitGame();
    void onClickGoGar();
    void onClickGoTe();
    void onClickGoDr();
    void AddContentBtn();
    void onClickShare();
    void CloseRankPart() { closeRankPart = true; }
    void CloseMilitaryPart() { closeMilitaryPart = true; }
    void LvContinueBtn();
    void getexpAni();
    void onPlayRankLvupMove();
    void onRankLvupFinishedClick();
    void onPositionChanged(glm::vec3 value, float progress);
    void onScaleChanged(glm::vec3 value, float progress);
    void getSelfData(const std::vector<std::shared_ptr<protocol::RoomUser>>& members);
    // One result pane over the whole list area; not filled.
    void RefreshAllRank();
    // Fills `content2` with the opposing team (the layout starts it).
    void startRefreshRankOtherTeam();
    // The opposing team's rows: one per place of a side, empty places padded except in a duel.
    static std::vector<FightingResultItemData> otherTeamRows(
        const std::vector<std::shared_ptr<protocol::RoomUser>>& members, std::int32_t places, bool duel);

    // The ring's fill: the values as fractions of the total; a total of 0 fills the whole ring.
    void SetFillEXPImageSP(std::int64_t total, const std::vector<std::int64_t>& values);
    static std::vector<double> ringFractions(std::int64_t total, const std::vector<std::int64_t>& values);
    // The statistic lines of the record page, in order.
    std::vector<ResultData> statisticLines() const;

    static void describe(engine::TypeBuilder<FightingResultWindow>& t);

private:
    void showResultPage();
    void showOutcome(int outcome, bool blackText);
    void loadTeamPanes(bool freeColumns);
    engine::Routine refreshTeamColumns(bool freeColumns);
    engine::Routine RefreshRankOtherTeam();
    engine::Routine rankLvupMove();
    void addMoveListeners();
    // The tweens start where the moved object stands.
    void startFromMoved();
    engine::Routine _continueButton();
    engine::Routine levelReached();
    engine::Routine levelUnlock();
    void startDataAni();
    engine::Routine resultDataAni(std::vector<ResultData> lines);
    void closeLvUnlock();
    void InitModel();
    void leave(int isGoGar, bool sound);
    bool ringRunning() const;
    void warnOnce(const std::string& what);

    std::shared_ptr<engine::RenderTexture> modelTexture_;
    std::int64_t levelGained_ = 0;
    bool canLvUp_ = false, left_ = false, exitsOpen_ = false;
    std::vector<std::string> warned_;
};

}  // namespace game
