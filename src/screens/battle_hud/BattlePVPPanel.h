#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/flow/DPSbeKilled.h"
#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "services/room_team/RMKillMsg.h"
#include "ui/Window.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

namespace protocol {
class RoomBuilding;
class RoomTrigger;
class RoomUser;
}  // namespace protocol

class BuffGroup;
class CDComponent;
class DamageDirHelper;
class FightingTeamRankWindow;
class FireControlEx;
class PVPPanelItem;
class TankPlayer;
class UIJoystick;
class UILock;
class UISliderRun;
class UserPortrait;

// What the battle hands to the script-driven result window.
struct BattlePanelToResultData {
    std::int64_t curexp = 0;
    std::int64_t mvpid = 0;
    std::int64_t lv = 0;
    std::int32_t teamscore = 0;
    std::int32_t upRank = 0;
};

// The main battle screen: the controls, the lock markers, the plates over the tanks, the own health,
// the kills, the scores and times of each battle type, the start count and the hand-over to the result
// screens at room over. It stands over the battle from the own tank's assembly to the room's end.
class BattlePVPPanel : public Window, public engine::ui::IDragHandler, public engine::ui::IEndDragHandler {
public:
    static constexpr const char* kWindowName = "BattlePVPPanel";
    // The number of event subscriptions the panel holds while open.
    static constexpr std::size_t kSubscriptions = 28;

    // Widgets of the template.
    engine::Ref<UIJoystick> joyStick;
    engine::Ref<engine::Transform> lockRoot, lockBg;
    std::vector<engine::Ref<UILock>> lockObjs;
    engine::Ref<engine::GameObject> lbObj, rbObj, attackBtnObj, reloadBtnObj;
    engine::Ref<CDComponent> reloadObj, rightReloadObj, scopeReloadObj;
    engine::Ref<engine::ui::Text> cdTx, cdTx_Scope, bulletCount;
    engine::Ref<engine::GameObject> leftScopeObj, rightScopeObj, ScopeWindowObj;
    std::vector<engine::Ref<engine::GameObject>> ScopeHidObj;
    engine::Ref<engine::GameObject> pauseBtnObj, miniMapObj, rankBtn, rankBtnObj;
    engine::Ref<engine::ui::Button> pauseBtn;
    engine::Ref<engine::GameObject> change1obj, change2obj;
    std::vector<engine::Ref<engine::GameObject>> skillBtnList;
    engine::Ref<UISliderRun> PlayerHp, PlayerHp_Top, PlayerHp_Scope;
    engine::Ref<engine::ui::Text> plyCurHpText, addValueTx;
    engine::Ref<engine::GameObject> hpWarnObj;
    engine::Ref<BuffGroup> playerBuffGroup;
    engine::Ref<DamageDirHelper> damageDir;
    engine::Ref<engine::ui::Image> killIcon;
    std::vector<engine::Ref<engine::GameObject>> killiconfronts;
    std::string killiconBgsprit, killiconsprit, revengeiconsprit;
    engine::Ref<engine::ui::Text> revengeText, killing;
    engine::Ref<engine::ui::Text> userScore, userBekilled, assitTx;
    engine::Ref<engine::ui::Text> killerNoTx, bekillerNoTx;
    engine::Ref<engine::Animator> killbekillerTxAni;
    engine::Ref<engine::GameObject> scoreObj, FreeModscoreObj;
    engine::Ref<engine::ui::Text> Team1KillText, Team2KillText, Team1FlagText, Team2FlagText;
    engine::Ref<engine::ui::Text> MainTimeText1, WarningMainTimeText1, battleoverTx, battleMode1;
    engine::Ref<engine::GameObject> reducetimepart;
    engine::Ref<engine::ui::Text> ReduceTimeDes, reducetime;
    engine::Ref<engine::ui::CanvasGroup> canvasgroup;
    engine::Ref<engine::ui::Text> playerPickDDCount;
    engine::Ref<engine::ui::Image> playerPickDDImage;
    engine::Ref<engine::GameObject> pickObj;
    std::vector<engine::Ref<engine::GameObject>> BossDpsItems;
    engine::Ref<engine::Transform> ShowKillRewardParent, topMidPart;
    // The in-battle score board and its object.
    engine::Ref<FightingTeamRankWindow> rankWindow;
    engine::Ref<engine::GameObject> fightrankwindowObj, speedLineObj, plateTemplate;
    std::vector<engine::Ref<engine::GameObject>> sysnovicehidobjs;
    engine::Ref<engine::GameObject> centerTrans, nt, turDragNotice, turHandNotice;
    engine::Ref<engine::Animator> animator;
    // The full-screen reference rectangle; its size is read at open.
    engine::Ref<engine::ui::RectTransform> fullScreenImageRTrans;

    // The edge pointer's constants and the full screen's size.
    float screenSizeX = 0, screenSizeY = 0;
    float maxScale = 0.5f, maxScaleDistance = 15, minScaleDistance = 6, moveSpeed = 3;
    // The lateral distance that maps to the half screen while the target is behind; 0 until measured.
    float maxDistance = 0;

    // State.
    std::string roomBattleType;
    bool isGameFinish = false;
    std::uint32_t timerid = 0;
    std::int64_t _gameLeftTime = -1;
    std::map<std::int64_t, engine::Ref<UserPortrait>> portraitMaps_;
    bool isOn = false;
    bool scoreDisable = false;
    std::shared_ptr<protocol::RoomUser> selfdata_;
    std::int64_t curexp = 0, curlv = 0;
    std::int32_t curteamscore = 0;
    std::string curMilitaryID;
    std::int32_t noticeKillCount = 0;
    int killingcount = 0, killIconCount = 0;
    std::string killvoiceValue;
    bool isOneNotice = true;
    engine::Ref<PVPPanelItem> ppi;
    int curPickCount = 0, allPickCount = 0;
    float lastReloadProgress = 0;
    std::map<std::int64_t, int> _tmpdpsDatas;
    float deltaH = 0;
    float offsetY = 0.5f;
    // The legion kill-count notice: set by the template of a legion battle.
    bool isLegionBattle = false;
    std::int32_t needKillCount = 0, usScore = 0;

    BattlePVPPanel();

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override;
    void justHidden(engine::GameObject*) override {}

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    // Controls (15.102).
    void OnPressFireBtn();
    void OnReleaseFireBtn();
    void OnClickFireBtn();
    void OnClickReloadBtn();
    void ScopeChange();
    void ChangeMod(bool issingle);
    void setScopeObj(bool enable);
    void closeScope();
    void RefreshChangeMod();
    void msgSetOperateSimple(bool isSimple);
    void chkBulletCount(float reloadTime);
    void msgPlayerPDUpdateFinished();

    // Buttons of the panel (15.101).
    void OpenRankWindowAtFighting();
    void OpenFriendWindowAtFignting();
    void OpenEquipWindowAtFignting();
    void Set();
    void QuitGame();
    void showPasueWindow();
    void destoryTurImag();
    // The control-scheme switch the tutorial holds: the normal one unless the default scheme is 0.
    engine::GameObject* turOperateBtn() const;

    // Plates, health and kills (15.103).
    void msgPortraitCreate(std::int64_t id, engine::Transform* transform);
    void msgPortraitDestroy(std::int64_t id);
    void msgPortraitClean();
    void msgDamage(std::int64_t tankId, std::int64_t sourceId, std::int32_t damage, std::int32_t targetHp,
                   bool critical);
    void tankBloodUpdate(std::int64_t tankId, std::int32_t blood, float maxHealth);
    void analyzeRMKillMsg(RMKillMsg msg);
    void killOther(bool isReverge);
    // The assist badge in place of the kill icons.
    void killhelp();
    // Places a screen marker toward a world position: over it while it lies ahead of the turret, else
    // along the bottom edge on its side.
    void ResetPos(engine::Transform* noticeTrans, const glm::vec3& tarPos);
    void HidKillIcon();
    void playKillVoice();
    void invoke_Ani();
    // The killer and victim names, each in its team's colour.
    void killNoShow(std::int64_t killer, std::int64_t victim);
    // The member record of a tank entity, the building record of a building entity; none otherwise.
    static std::shared_ptr<protocol::RoomUser> EntiyToRoomUser(std::int64_t id);
    static std::shared_ptr<protocol::RoomBuilding> EntiyToRoomBoss(std::int64_t id);
    static glm::vec3 ignoreY(glm::vec3 position);
    // A point each of whose coordinates lies within plus or minus `range` of the centre's.
    static glm::vec3 GetRandomV3(const glm::vec3& centre, float range);

    // Scores, times and the end (15.104).
    void ContirbuteUpdate();
    void updateTeamKills(bool show, std::int64_t killer, std::int64_t victim);
    void updateTeamFlags();
    static std::int32_t getTeamKill(std::int64_t teamId);
    void refreshDpsRank();
    void Gamefinish(std::int64_t mvpId);
    void RefreshReduceTimePart();
    void msgSetRobDD(std::int64_t memberId, std::int32_t count, std::string kind);
    void msgResetPickMaxCount(std::int32_t max);
    void msgRecalcPickAllCount(const std::string& itemno);

    // What the last room over handed on: the window or script window opened, for the tests.
    std::string lastHandOver() const { return lastHandOver_; }
    std::optional<BattlePanelToResultData> lastResultData() const { return lastResult_; }
    std::size_t subscriptionCount() const { return listening_ ? handlers_.size() : 0; }

    // The boss ranking's order: highest damage first; rows of equal damage end in reverse order.
    static std::vector<DPSbeKilled> orderDpsRows(std::vector<DPSbeKilled> rows);

    static void describe(engine::TypeBuilder<BattlePVPPanel>& t);

private:
    // One subscription: adds (true) or removes (false) the same handler.
    struct Handler {
        std::function<void(bool)> set;
    };
    void listen(bool on);
    void layoutByType();
    void refreshUI();
    void Restart();
    void Leaveroom();
    void stopBattleTimer();
    void startBattleTimer();
    bool battleTick();
    void hostMinimap();
    // The scene's weather effect, where the weather is on and the scene is listed for it.
    void weatherParticalInit();

    TankPlayer* ownTank() const;
    FireControlEx* ownFire() const;
    bool simpleScheme() const;
    bool firesByHand() const;
    void onCheckFireBtnState();
    void afterFrameWeapon();
    void bppUpdateLockIcon();
    void reloadSeconds();
    void msgReload(float reloadTime);
    void openScope();
    void msgAvatarHideNotice(std::int64_t id, bool isHide);
    void showLockObj();
    void msgSetScopeLeftHand(bool);
    void msgPlayerSpeedLine(bool attach);

    void portraitInit();
    void initBuffs();
    void initTankMsgUI();
    void TankBorn(std::int64_t id);
    void ShowKillOtherTopMsg(std::int64_t tankId, std::int32_t score);
    void showHealthRatio(float r);

    void msgTriggerAdd(std::shared_ptr<protocol::RoomTrigger> trigger);
    void msgTriggerRemove(std::string id);
    void InitTriggerNotice(std::int32_t timeMs, std::vector<glm::vec3> positions, std::string type);
    void refreshPickText();
    void handOver(std::int64_t mvpId);
    void openWinLost(std::int64_t mvpId, bool tutorial);
    void TurCanAttack();
    void TurCanUseItem();
    void turDisableOperateBtn(bool disable);

    engine::Routine OpenRankWindowAtDead(std::int64_t killerId);
    engine::Routine reducewaittime();
    engine::Routine reducethreesecond();
    engine::Routine playBigAttackNotice(int seconds, std::vector<std::string> ids);
    engine::Routine FBTur();

    std::vector<Handler> handlers_;
    bool listening_ = false;
    engine::RoutineHandle waitRoutine_, threeRoutine_;
    std::vector<engine::RoutineHandle> routines_;
    std::uint32_t tutorialTimer_ = 0;
    std::map<std::string, std::uint32_t> triggerParticleMap;
    std::uint32_t weatherHandle_ = 0;
    engine::Ref<engine::GameObject> minimap_;
    std::string lastHandOver_;
    std::optional<BattlePanelToResultData> lastResult_;
};

}  // namespace game
