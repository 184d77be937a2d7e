#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/CostNoticeQueue.h"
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

class ItemPanel;
class LuaUICacheObject;

// The screen the player stands on between battles, over the garage scene: the player header, the driver
// seats, the online-reward counter and the script parts, the notice marks and the buttons that open the
// feature windows, among them the road into battle.
class GaragePanel : public Window {
public:
    using Text = engine::ui::Text;
    using Image = engine::ui::Image;
    using Object = engine::GameObject;

    static constexpr const char* kName = "GaragePanel";
    // True from the end of the entry routine until the next close.
    static inline bool windowReady = false;

    std::vector<CostNoticeData> cndList;
    std::vector<int> onlinerewardtimes;
    int locklegionlv = 1;
    bool isEquipOut = false;
    float ShowMaxHidObjTime = 0.3f;

    // Header.
    engine::Ref<Text> UserNameLabel, UserLvCount, Nextlv;
    engine::Ref<engine::ui::Slider> UserExp;
    engine::Ref<Image> UserLvImg, UserContry;
    engine::Ref<Text> DDLabel, DollorLabel, MoneyLabel, MorePowersText, VipText;
    engine::Ref<Object> PowerParent;
    engine::Ref<Image> VipObj, legionIconImg, legionIconImgBig, skinBg;
    std::string legionDefaultIconSprite;
    engine::Ref<Object> LocklegionPart, legioniconpart;
    // Driver row, seat 0 first.
    std::vector<engine::Ref<Image>> BottomDriverList, BottomDriverLockList, BottomDriverBgList;
    std::string BottomLockSprite, DefaultCentBg, ColorCentBg, HightLightMaterial;
    engine::Ref<Object> DriverPart;
    // Bottom bar.
    std::vector<engine::Ref<Object>> BottomMoves;
    engine::Ref<Object> ShowTx, LvUpingWaitingAnimatObj;
    engine::Ref<ItemPanel> BuffItempanel;
    // Script parts.
    engine::Ref<LuaUICacheObject> luapart, boxluapart, GarageTopPart;
    // Social link.
    engine::Ref<Object> LinkFBPart, OutFBPart, LinkRewardObj, LInkRewardIcon;
    engine::Ref<Text> LInkRewardCount;
    // Turntable counter.
    engine::Ref<Object> turntableobj, turntablenotice;
    engine::Ref<Text> turntabletime, turntablefinishtext, turntableallfinishtext;
    // Notice marks.
    engine::Ref<Object> neObj, nshObj, sgnobj, neqlvOver, nrObj, nleObj, naObj;
    std::vector<engine::Ref<Object>> DriverUpNoticesByOrder, DriverLvUpNoticesByOrder,
        DriverLvUpingNoticesByOrder, DriverLvUpedNoticesByOrder;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override;
    void noChangeShow() override;
    void justHidden(engine::GameObject* opening) override;

    // Header refreshers.
    void refreshName();
    void refreshScoreIcon();
    void refreshLevel();
    void refreshBalances();
    void refreshItemCount();
    void refreshPower();
    void refreshVip();
    void refreshSkin();
    void refreshLegion();
    void refreshLinkPart();
    void refreshDriverList(int starIdx);
    void turntablerefresh();

    // The road into battle and the other controls.
    void Fighting();
    void OnClickTankPreview(bool show);
    void changeviewmethod();
    void OnCommonWeapon();
    void OnSupperWeapon();
    void uirefreshList(const std::any& datas, const std::string& bath);
    void OpenMaxWindow(const std::function<void()>& openmethod);
    void BMHidAfterOpenEquipAnimat();
    void MaxWindowCloseAnimat();
    void playWeaponSound();

    // Marks, pop-ups and notices.
    void CheckUpdate();
    void CanLvUpEquipNotice();
    void QuestRefresh();
    void driverLvUpUpdate();
    void showsysnoticewindow();
    void showSign();
    bool CheckTur();
    void msgPlayerECCChanged(std::int64_t changedVal, std::string type, float isDelay);
    void EconomicNotice(std::int64_t change, const std::string& key, engine::Ref<Text> label,
                        engine::Transform* root, float delay);
    void InvokeShow();
    void newEquipNotice(bool show);
    void newShopNotice(bool show);
    void newRankNotice(bool show);
    void newLegionNotice(bool show);
    void newAchieveNotice(bool show);
    void Showsignindaynotice();
    void Hidsignindaynotice();
    void OpenMaxWindowNow();
    void _openOtherWindow(std::string windowName);

    // Menu actions.
    void OpenQuestWindow();
    void OpenAchieveWindow();
    void OpenFriendWindow();
    void OpenRandomReward();
    void OpenBuyPowerWindow();
    void OpenHighLadderWindow();
    void Set();
    void OpenShopPanel();
    void OpenLegionPanel();
    void OpenUserInforWindow();
    void OnClickBuyDD();
    void OnClickSvip();
    void OnClickBuyCoin();
    void OpenSendBug();
    void OpenMsgWindow();
    void OpenEquipWindow();
    void OpenSigninBigWindow();
    void OpenRankPanel();
    void OpenTurnTable();
    void ShowOpenVipMaxWindow();
    void onClickShare();
    void showRankEffect();
    void LinkFB();
    void ChickOutFB();
    void OpenLvUpWindow();
    void OpenDrivers(int curplace);

    // Team check on open: leaves or keeps the team as the last battle's exit asked.
    void CheckExistTeam();
    void openlvupwindow();

    static void describe(engine::TypeBuilder<GaragePanel>& t);

private:
    void subscribe(bool add);
    engine::Routine enterScene();
    engine::Routine runtimeCountdown();
    engine::Routine maxWindowShowHidObjs();
    engine::Routine waitForLvUpWindow();
    void showRemaining(std::int64_t remainingMs);
    std::int64_t onlineRemainingMs() const;
    void showSeason();
    bool showRatingPrompt();
    void showDailyQuests();
    void onSocialLogin(std::string account, bool success) {
        if (success) refreshLinkPart();
    }
    void onDriverLvUpOver(std::string) { driverLvUpUpdate(); }
    void onEquipClosed();
    // The menus and drivers the equipment window hid come back.
    void equipWindowLeft();
    void onShowAni(bool show) { OnClickTankPreview(show); }
    void onLoadingStart();
    void onLoadingFinish();
    void onCoin(std::int64_t) { refreshBalances(); }
    void onItems();
    void onLevel() { refreshLevel(); }
    void onEquipOut();
    void onLegion() { refreshLegion(); }
    void onDrivers() { refreshDriverList(0); }
    // Opens through the window manager with the garage's common settings; repeated requests for a window
    // already on the stack open nothing.
    void openWindow(const std::string& name, const WindowParams* params = nullptr, bool closeAll = false,
                    bool pointwhere = true);
    void openLuaWindow(const std::string& name, const std::vector<std::pair<std::string, std::string>>& table,
                       bool withTable);
    // The inform window of the garage: one button, order -1, with its open animation.
    void inform(const std::string& text, bool closeButton, std::function<void()> action = {});
    // Opens the important system notice when there is one (remembering its id); whether it opened.
    bool openImportantNotice();
    void playPanel(const std::string& state);
    bool panelIn(const std::string& state) const;
    engine::GameObject* costNoticeTemplate();

    engine::Ref<engine::GameObject> costTemplate_;
    engine::RoutineHandle runtime_, bottomReturn_;
    std::int64_t remainingMs_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
