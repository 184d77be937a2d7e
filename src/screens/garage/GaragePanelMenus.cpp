// GaragePanel's buttons: the road into battle, the feature windows and the windows named by events.
#include <algorithm>

#include "base/Services.h"
#include "battle/flow/FrameHost.h"
#include "battle/tanks/model/GarageAvatar.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GaragePanel.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using E = GameEvents;

void buttonSound() {
    HelperGeneral::hlpPlyButtonSound();
}

// Gives 0 when there is no player or user, which keeps any feature with a positive level limit
// locked.
int userLevel() {
    Player* player = Player::current();
    return player && player->user ? player->user->lv() : 0;
}

void messagePop(const std::string& text) {
    Messenger::Broadcast(gameEventKey(E::EVT_UI_MESSAGE_POP), text, false);
}

}  // namespace

// The common way to open a window by name. params may be null for windows that need no values.
void GaragePanel::openWindow(const std::string& name, const WindowParams* params, bool closeAll,
                             bool pointwhere) {
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    request.closeAll = closeAll;
    request.pointwhere = pointwhere;
    UIManager::UIMShowWindow(name, params, request);
}

void GaragePanel::openLuaWindow(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& table,
                                bool withTable) {
    // With withTable false the table argument is ignored and the script gets the name alone.
    if (!withTable) {
        Util::CallMethodP("LuaUIManager.Open", name);
        return;
    }
    Util::CallMethodP("LuaUIManager.Open", name, Util::NewTextTable(table), {}, {}, 1);
}

// Opens first, then plays the panel's own move. An empty function is allowed; the animation still
// plays.
void GaragePanel::OpenMaxWindow(const std::function<void()>& openmethod) {
    if (openmethod) openmethod();
    playPanel("ShowMaxWindow");
}

void GaragePanel::Fighting() {
    buttonSound();
    engine::Ref<GaragePanel> self(this);
    // The window opens only if the equipment check calls back. By then the panel may be gone, so a
    // counted reference is held and tested instead of a bare this.
    TankUtils::tkuGoBattleLimitByUseEquip([self] {
        if (self) self->OpenMaxWindow([self] { self->openWindow("ModMaxWindow"); });
    });
}

// Panel, camera and wall move together, and each direction has its own set of three animations.
// Changing one of them means changing its partner in the other branch too.
void GaragePanel::OnClickTankPreview(bool show) {
    playPanel(show ? "GarageUIHide" : "GarageUIShow");
    const auto key = gameEventKey(E::EVT_SCENE_ANIMATION);
    if (show) {
        Messenger::Broadcast(key, std::string("GarageCamera_Totle"), std::string("Camera"), false);
        Messenger::Broadcast(key, std::string("GarageWall_round"), std::string("Wall"), false);
    } else {
        Messenger::Broadcast(key, std::string("GarageCamera_TotleHid"), std::string("Camera"), false);
        Messenger::Broadcast(key, std::string("GarageWall_round2"), std::string("Wall"), false);
    }
}

void GaragePanel::changeviewmethod() {
    // The animator's state serves as the toggle, so no flag has to be kept in step. While the
    // panel is in "GarageUIHide" the argument is false and the interface comes back.
    OnClickTankPreview(!panelIn("GarageUIHide"));
}

void GaragePanel::OnCommonWeapon() {
    Services::current().get<FrameHost>().setCurShowSWeaponShopno("");
}

// Writes the same FrameHost value as OnCommonWeapon, here from the weapon item held by itmHandle.
// Without services the earlier value stays.
void GaragePanel::OnSupperWeapon() {
    auto* services = ModuleServices::current();
    if (services)
        Services::current().get<FrameHost>().setCurShowSWeaponShopno(
            services->itmHandle.itmTokenWeaponFightItem());
}

// The window is closed first, then the garage parts that it replaced are brought back.
void GaragePanel::onEquipClosed() {
    UIManager::UIMCloseTopWindow(true, true, false);
    equipWindowLeft();
}

void GaragePanel::equipWindowLeft() {
    // Cleared first, so a late call of BMHidAfterOpenEquipAnimat finds the flag down and does not
    // hide the parts shown here.
    isEquipOut = false;
    if (auto* go = ShowTx.get()) go->SetActive(true);
    for (const auto& go : BottomMoves)
        if (auto* g = go.get()) g->SetActive(true);
    // The drivers were hidden with the bottom objects when the window opened; they come back with them.
    if (auto* g = DriverPart.get()) g->SetActive(true);
    playPanel("CloseEquipWindow");
}

void GaragePanel::onEquipOut() {
    playPanel("ShowMaxWindow");
}

// The counterpart of equipWindowLeft: what is hidden here must be shown again there. The flag
// limits it to the equipment window, since other windows play "ShowMaxWindow" too.
void GaragePanel::BMHidAfterOpenEquipAnimat() {
    if (!isEquipOut) return;
    for (const auto& go : BottomMoves)
        if (auto* g = go.get()) g->SetActive(false);
    if (auto* g = DriverPart.get()) g->SetActive(false);
}

// Hands control to the guided task script, so a task step can follow once the window has closed.
void GaragePanel::MaxWindowCloseAnimat() {
    Util::CallMethodP("SysNoviceTask.trigger");
}

void GaragePanel::playWeaponSound() {
    HelperGeneral::playUISound("ui_table", std::nullopt);
}

void GaragePanel::OpenQuestWindow() {
    buttonSound();
    // Looking at the quests uses up the finished-battle flag, as the refresh in showDailyQuests
    // does.
    if (auto* services = ModuleServices::current()) services->questHandle.isBattleFinish = false;
    openLuaWindow("QuestMaxWindow", {}, false);
}

void GaragePanel::OpenAchieveWindow() {
    buttonSound();
    OpenMaxWindow([this] {
        // The mark goes out when the window opens, but QuestRefresh lights it again as long as a
        // finished achievement is still found.
        if (auto* g = naObj.get()) g->SetActive(false);
        openWindow("AchievementMaxWindow");
    });
}

void GaragePanel::OpenFriendWindow() {
    buttonSound();
    OpenMaxWindow([this] { openWindow("FriendWindow"); });
}

void GaragePanel::OpenRandomReward() {
    buttonSound();
    // Opens the same window as OpenShopPanel, but hands it a table and plays the panel animation.
    OpenMaxWindow([this] { openLuaWindow("ShopMaxWindow", {{"tip", "struggle"}}, true); });
}

void GaragePanel::OpenBuyPowerWindow() {
    buttonSound();
    OpenMaxWindow([this] { openWindow("BuyPowerMaxWindow", nullptr, false, false); });
}

void GaragePanel::OpenHighLadderWindow() {
    buttonSound();
    OpenMaxWindow([this] { openWindow("HighLadderWindow"); });
}

void GaragePanel::Set() {
    buttonSound();
    OpenMaxWindow([this] { openWindow("SetWindow"); });
}

void GaragePanel::OpenShopPanel() {
    // The mark goes out on the click itself. CheckUpdate can light it again while
    // "shopdiscountactive" is still 0 and the discount runs.
    if (auto* g = nshObj.get()) g->SetActive(false);
    buttonSound();
    openLuaWindow("ShopMaxWindow", {}, false);
}

// Three gates in turn: level, services and the legion request. With a limit of 10, level 9 gets
// the message and level 10 goes on. A refused request ends without a message from here.
void GaragePanel::OpenLegionPanel() {
    buttonSound();
    if (userLevel() < locklegionlv) {
        messagePop(formatComposite(Localization::Get("ui_lock_legion_lv"), {std::to_string(locklegionlv)}));
        return;
    }
    auto* services = ModuleServices::current();
    if (!services || !services->legionHandle.attempRequestLegion()) return;
    OpenMaxWindow([this, services] {
        // Set before the window opens, so the window finds it already true.
        services->legionHandle.fristReq = true;
        const WindowParams params{{"toggleId", 0}};
        openWindow("LegionMaxWindow", &params, false, false);
    });
}

void GaragePanel::OpenUserInforWindow() {
    buttonSound();
    OpenMaxWindow([this] { openWindow("UserInfoMaxWindow"); });
}

void GaragePanel::OnClickBuyDD() {
    buttonSound();
    // The three recharge buttons open one window and differ only in tabKey: "dd", "crown" or
    // "dollar".
    openLuaWindow("RechargeWindow", {{"tabKey", "dd"}}, true);
}

void GaragePanel::OnClickSvip() {
    buttonSound();
    openLuaWindow("RechargeWindow", {{"tabKey", "crown"}}, true);
}

void GaragePanel::OnClickBuyCoin() {
    buttonSound();
    openLuaWindow("RechargeWindow", {{"tabKey", "dollar"}}, true);
}

void GaragePanel::OpenSendBug() {
    buttonSound();
    openWindow("SendBugWindow");
}

void GaragePanel::OpenMsgWindow() {
    buttonSound();
    OpenMaxWindow([this] { openWindow("MailMaxWindow"); });
}

void GaragePanel::OpenEquipWindow() {
    if (auto* g = neObj.get()) g->SetActive(false);
    buttonSound();
    // Unlike most windows here this one asks for closeAll, so the other windows are closed when it
    // opens.
    OpenMaxWindow([this] {
        const WindowParams params{
            {"IsItem", false}, {"ItemNo", std::string("itm_type_pd_turret")}, {"showTurState", false}};
        openWindow("DeviceWindow", &params, true);
    });
    // Lets BMHidAfterOpenEquipAnimat hide the bottom objects and the drivers; equipWindowLeft
    // takes the flag back.
    isEquipOut = true;
}

void GaragePanel::OpenSigninBigWindow() {
    if (auto* g = sgnobj.get()) g->SetActive(false);
    buttonSound();
    openLuaWindow("SignInMixWindow", {}, false);
}

void GaragePanel::OpenRankPanel() {
    if (auto* g = nrObj.get()) g->SetActive(false);
    buttonSound();
    OpenMaxWindow([this] { openWindow("RankMaxWindow"); });
}

void GaragePanel::OpenTurnTable() {
    buttonSound();
    openWindow("TurntableWindow");
}

void GaragePanel::ShowOpenVipMaxWindow() {
    buttonSound();
    OpenMaxWindow([this] { openWindow("OpenVipMaxWindow"); });
}

void GaragePanel::onClickShare() {
    buttonSound();
    openWindow("CameraShareWindow");
}

// The rank is read at the moment of the call, so it must already be the new one when this runs.
void GaragePanel::showRankEffect() {
    const WindowParams params{{"rankId", HelperStanding::scoreIdGet()}};
    openWindow("RankLvupWindow", &params);
}

// Shows the common message window with a confirm button. closeButton adds a second way out, for
// messages where the player may decline.
void GaragePanel::inform(const std::string& text, bool closeButton, std::function<void()> action) {
    WindowParams params{{"informtext", text},
                        {"btntext", Localization::Get("ui_makesure")},
                        {"isUseAnimat", true},
                        {"IsCloseBtn", closeButton},
                        {"uiOrder", -1}};
    // "Method" is added only when there is an action, so a plain message carries no empty
    // function.
    if (action) params["Method"] = std::move(action);
    UIManager::UIMShowInformWindow(params);
}

void GaragePanel::LinkFB() {
    buttonSound();
    auto* social = SocialManager::instance();
    // Someone already logged in gets the click sound and nothing else. ChickOutFB is the reverse
    // and answers only when logged in.
    if (social && social->isLogin()) return;
    inform(Localization::Get("ui_linkfb_des"), true, [] {
        // The manager is looked up again because this runs on the player's confirmation, later
        // than the check above.
        if (auto* s = SocialManager::instance()) s->FBLogin();
    });
}

void GaragePanel::ChickOutFB() {
    buttonSound();
    auto* social = SocialManager::instance();
    if (social && social->isLogin()) inform(Localization::Get("ui_linkedfb_des"), false);
}

// The button's version adds the click sound. CheckExistTeam calls openlvupwindow directly and
// plays the sound itself.
void GaragePanel::OpenLvUpWindow() {
    buttonSound();
    openlvupwindow();
}

void GaragePanel::openlvupwindow() {
    auto* services = ModuleServices::current();
    // A nonempty item means a weapon is being tried on. The event announces the end of the try-on,
    // which the coroutine below then waits for.
    if (services && !services->itmHandle.itmTokenWeaponFightItem().empty())
        Messenger::Broadcast(gameEventKey(E::EVT_EQP_TRY_OVER), false);
    if (gameObject()->activeInHierarchy()) StartCoroutine(waitForLvUpWindow());
}

engine::Routine GaragePanel::waitForLvUpWindow() {
    engine::Ref<GarageAvatar> tank(
        engine::GameObject::Find(GarageAvatar::kObjectName)
            ? engine::GameObject::Find(GarageAvatar::kObjectName)->GetComponent<GarageAvatar>()
            : nullptr);
    // With no tank in the garage the routine ends and the window does not open.
    if (!tank) co_return;
    // The level-up window shows the tank as it is: it waits for a try-on or a rebuild to end.
    while (tank && ((tank->tryEquipno && !tank->tryEquipno->empty()) || tank->bUpdatePapderdoll_))
        co_await engine::WaitForSeconds{0.1};
    // Also reached when the tank disappears during the wait, because its reference then tests
    // false and ends the loop.
    OpenMaxWindow([this] { openWindow("LevelUpWindow"); });
}

// curplace counts from 0. Below the lowest driver level only a message appears; otherwise the
// window opens on the driver in that place, or on a suggested one when the place is empty or
// locked.
void GaragePanel::OpenDrivers(int curplace) {
    buttonSound();
    auto config = DataAccessor::instance().configGetData();
    std::vector<int> levels = config ? config->dtcGetDriverUserLvLimit() : std::vector<int>{};
    // Sorted so that the front is the lowest limit: 12, 5, 20 gives 5, so level 4 is turned away
    // with "5" in the message. With no limits the value is 0 and nobody is turned away.
    std::sort(levels.begin(), levels.end());
    const int first = levels.empty() ? 0 : levels.front();
    if (userLevel() < first) {
        messagePop(formatComposite(Localization::Get("ui_driver_alllock"), {std::to_string(first)}));
        return;
    }
    auto* services = ModuleServices::current();
    if (!services) return;
    services->drcHandle.NewDriverClear();
    const auto sign = HelperStanding::GetPlaceSignByIndex(curplace);
    WindowParams params;
    // The sign has three meanings: none for an empty place, "Lock" for a locked one, and otherwise
    // the number of the driver sitting there.
    if (sign && *sign != "Lock") {
        params["driverno"] = *sign;
    } else {
        // The first owned driver in no seat, else the first not owned, in the shop's order.
        std::optional<std::string> pick, unowned;
        if (auto shop = DataAccessor::instance().shopGetData())
            for (const auto& row : shop->datGetShopItemsByShopType("DRIVER")) {
                const auto driver = services->drcHandle.drcGetDriver(row->itemNo);
                // A match ends the search at once, while a driver not owned is only remembered,
                // since a free owned one may still follow further down.
                if (driver && driver->used() == 0) {
                    pick = row->itemNo;
                    break;
                }
                if (!driver && !unowned) unowned = row->itemNo;
            }
        if (!pick) pick = unowned;
        params["driverno"] = pick;
        // The window counts places from 1, so curplace 0 is passed as 1. It is given only when a
        // driver is being suggested.
        params["place"] = curplace + 1;
    }
    OpenMaxWindow([this, params] { openWindow("DriverMaxWindow", &params); });
}

void GaragePanel::_openOtherWindow(std::string windowName) {
    if (windowName == "VisitMaxWindow") {
        // A visit may open over the chat, friend or legion window, or with nothing on top. Over
        // any other window the request is dropped without a message.
        const std::string top = UIManager::UIMGetLastOpenWindowName();
        if (UIManager::UIMGetCurrentTopUI(true) && top != "ChatWindow" && top != "FriendWindow" &&
            top != "LegionMaxWindow")
            return;
        OpenMaxWindow([this] { openWindow("VisitMaxWindow"); });
    } else if (windowName == "ShopMaxWindow") {
        OpenMaxWindow([this] { openLuaWindow("ShopMaxWindow", {}, false); });
    } else if (windowName == "FormTeamWindow") {
        Player* player = Player::current();
        RoomTeam* team = RoomTeam::of(player);
        // With no player or no team the value is false, so the window opens for a guest, not a
        // host.
        const WindowParams params{{"isHost", team && team->team.isLeader()}};
        OpenMaxWindow([this, params] { openWindow("FormTeamWindow", &params); });
    } else if (!windowName.empty()) {
        // Only these windows open from a name handed around by events.
        engine::Debug::LogWarning("garage opens no window named \"" + windowName + "\"");
    }
}

}  // namespace game
