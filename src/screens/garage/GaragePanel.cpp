/*
 * Runs the garage screen: it subscribes to game events, fills the header, driver seats and legion
 * icon from player and table data, and moves its animator between states as other windows cover
 * it. open subscribes and fills the screen; later, events call the refresher of the part they
 * concern, until close or destruction unsubscribes. The refreshers read the data afresh and skip
 * what is not bound or loaded. The state "ShowMaxWindow" links the window methods: justHidden
 * enters it, and justShow or noChangeShow leads back out.
 */
#include "screens/garage/GaragePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/MemberListener.h"
#include "core/Messenger.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataReward.h"
#include "data/DataScore.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperStanding.h"
#include "helpers/TankUtils.h"
#include "lua/LuaCommonUI.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "resources/AtlasManager.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"
#include "services/social/SocialManager.h"
#include "ui/ItemPanel.h"
#include "ui/TimeNotice.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using E = GameEvents;

void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

// The pointer is borrowed from the current player and is null without a player or user record, so
// callers test it and use it only within their own call.
const protocol::User* user() {
    Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

void refreshLua(const engine::Ref<LuaUICacheObject>& part) {
    if (auto* p = part.get()) p->itemRefresh(LuaValue());
}

// A script part whose module did not make its controller stays hidden.
void hideWithoutController(const engine::Ref<LuaUICacheObject>& part) {
    auto* p = part.get();
    // Only a bound part whose uiCtrlLuaTable is empty gets hidden; a part with a controller keeps
    // the visibility it has.
    if (!p || p->uiCtrlLuaTable) return;
    logOnce("script part without its controller: " + p->LuaControllerClass);
    p->gameObject()->SetActive(false);
}

}  // namespace

void GaragePanel::Awake() {
    WindowLevel = 35;
    // Without a script manager nothing is loaded. Controllers are required only for bound parts,
    // while the novice-task module is required regardless, because open, justShow and
    // maxWindowShowHidObjs call its trigger.
    if (!Util::luaManager()) return;
    auto* lua = Util::luaManager();
    if (luapart) lua->Require("Controller.GaragePart");
    if (boxluapart) lua->Require("Controller.BoxLua");
    if (GarageTopPart) lua->Require("Controller.GarageTopPart");
    lua->Require("NoviceTask.SysNoviceTask");
}

void GaragePanel::Start() {
    // The runtime atlas is rebuilt once the panel's sprites are in.
    if (auto* atlas = GameAtlas::AtlasManager::instance()) atlas->atlRebuild();
}

void GaragePanel::OnDestroy() {
    windowReady = false;
    // Destruction may come without a close, and listeners left behind would call into a dead
    // object. After a close the flag is already false and nothing is removed twice.
    if (subscribed_) subscribe(false);
}

// One table serves both adding and removing, so each event stays paired with the same handler. A
// new event belongs here rather than in open, or close would leave it registered.
void GaragePanel::subscribe(bool add) {
    subscribed_ = add;
    listenMember<std::int64_t, std::string, float>(add, gameEventName(E::EVT_PLY_ECC_UPDATE), this,
                                                   &GaragePanel::msgPlayerECCChanged);
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_COIN_UPDATE), this, &GaragePanel::onCoin);
    listenMember<>(add, gameEventName(E::EVT_EQP_UPDATE), this, &GaragePanel::CanLvUpEquipNotice);
    listenMember<>(add, gameEventName(E::EVT_PLAYER_PD_UPDATE_START), this, &GaragePanel::onLoadingStart);
    listenMember<>(add, gameEventName(E::EVT_PLAYER_PD_UPDATE_FINISH), this, &GaragePanel::onLoadingFinish);
    listenMember<>(add, gameEventName(E::EVT_PLY_NICKNAME_UPDATE), this, &GaragePanel::refreshName);
    // This event shares onCoin with the coin event: the handler ignores the amount, and
    // refreshBalances rewrites both labels.
    listenMember<std::int64_t>(add, gameEventName(E::EVT_PLY_DD_UPDATE), this, &GaragePanel::onCoin);
    listenMember<>(add, gameEventName(E::EVT_PLY_POWER_UPDATE), this, &GaragePanel::refreshPower);
    listenMember<>(add, gameEventName(E::EVT_ITM_UPDATE), this, &GaragePanel::onItems);
    listenMember<>(add, gameEventName(E::EVT_WINDOW_EQUIP_CLOSE), this, &GaragePanel::onEquipClosed);
    listenMember<>(add, gameEventName(E::EVT_GARAGE_EQUIPITEM_OUT), this, &GaragePanel::onEquipOut);
    listenMember<>(add, gameEventName(E::EVT_DRV_UPDATE), this, &GaragePanel::onDrivers);
    listenMember<>(add, gameEventName(E::EVT_USER_VIP_UPDATE), this, &GaragePanel::refreshVip);
    listenMember<std::string>(add, gameEventName(E::EVT_WINDOW_NAME_OPEN), this,
                              &GaragePanel::_openOtherWindow);
    listenMember<>(add, gameEventName(E::EVT_QUEST_UPDATE), this, &GaragePanel::QuestRefresh);
    listenMember<>(add, gameEventName(E::EVT_USER_SCORE_UPDATE), this, &GaragePanel::refreshScoreIcon);
    listenMember<>(add, gameEventName(E::EVT_USER_LV_UPDATE), this, &GaragePanel::onLevel);
    listenMember<std::string, bool>(add, gameEventName(E::EVT_SOCIAL_FB_LOGIN), this,
                                    &GaragePanel::onSocialLogin);
    listenMember<>(add, gameEventName(E::EVT_SOCIAL_FB_LOGOUT), this, &GaragePanel::refreshLinkPart);
    listenMember<bool>(add, gameEventName(E::EVT_GP_PLY_SHOWANI), this, &GaragePanel::onShowAni);
    listenMember<>(add, gameEventName(E::EVT_MAIL_GET_SYSNOTICE_NEW_IMPORT), this,
                   &GaragePanel::showsysnoticewindow);
    listenMember<>(add, gameEventName(E::EVT_NEW_SYSNOTICE_BROADCASE), this, &GaragePanel::CheckUpdate);
    listenMember<>(add, gameEventName(E::EVT_CURLEGION_UPDATE), this, &GaragePanel::onLegion);
    listenMember<std::string>(add, gameEventName(E::EVT_TIME_NOTICE_DRIVER_LVUP_OVER), this,
                              &GaragePanel::onDriverLvUpOver);
    listenMember<>(add, gameEventName(E::EVT_SKIN_UPDATE), this, &GaragePanel::refreshSkin);
    listenMember<>(add, gameEventName(E::EVT_ACTIVE_UPDATE), this, &GaragePanel::turntablerefresh);
}

void GaragePanel::open(const WindowParams* params) {
    Window::open(params);
    // A second open without a close in between keeps the existing listeners, so they are not added
    // twice.
    if (!subscribed_) subscribe(true);
    for (const auto* part : {&luapart, &boxluapart, &GarageTopPart}) hideWithoutController(*part);
    refreshName();
    // refreshLevel below compares the user's level with locklegionlv, so the value has to be in
    // place first. Without config it keeps its earlier value, 1 at the start.
    if (auto config = DataAccessor::instance().configGetData())
        locklegionlv = config->dtcGetLockLegionUserLv();
    refreshLegion();
    Player* player = Player::current();
    if (player && player->user && !player->user->team().empty()) player->canshowovertimewindow = false;
    if (auto* notices = TimeNotice::instance()) notices->InitData();
    CheckExistTeam();
    refreshScoreIcon();
    refreshLevel();
    refreshBalances();
    refreshItemCount();
    refreshPower();
    refreshSkin();
    CanLvUpEquipNotice();
    refreshDriverList(0);
    refreshLinkPart();
    refreshVip();
    refreshLua(boxluapart);
    refreshLua(GarageTopPart);
    StartCoroutine(enterScene());
    CheckUpdate();
    turntablerefresh();
    CanLvUpEquipNotice();
    Util::CallMethodP("SysNoviceTask.trigger");
}

void GaragePanel::close(bool playTween) {
    windowReady = false;
    // Listeners go before Window::close, so events raised during the closing no longer reach the
    // refreshers.
    if (subscribed_) subscribe(false);
    Window::close(playTween);
    showSdkMenu(false);
    if (runtime_) StopCoroutine(runtime_);
}

void GaragePanel::justShow() {
    auto& tur = TurManger::instance();
    // The garage camera goes back to its stand after a window moved it.
    auto* camera = engine::Camera::main();
    auto* cameraAnimator = camera ? camera->gameObject()->GetComponent<engine::Animator>() : nullptr;
    // The stand counts as left when the animator is off or in a state other than "Garage". An
    // enabled animator is sent back with a trigger; for a disabled one the event is broadcast with
    // an empty string instead.
    if (cameraAnimator && (!cameraAnimator->enabled() || cameraAnimator->currentState() != "Garage")) {
        if (cameraAnimator->enabled())
            cameraAnimator->SetTrigger("ReSet");
        else
            Messenger::Broadcast(gameEventKey(E::EVT_FOUCE_TANK_PART_CHANGE), std::string(), 0.0f, false);
    }
    setActive(LvUpingWaitingAnimatObj, true);
    // In the covered state the novice-task trigger has to wait: maxWindowShowHidObjs calls it
    // after bringing the bottom bar back. Otherwise nothing is pending and it runs at once.
    if (panelIn("ShowMaxWindow"))
        bottomReturn_ = StartCoroutine(maxWindowShowHidObjs());
    else
        Util::CallMethodP("SysNoviceTask.trigger");
    Window::justShow();
    CheckTur();
    CheckUpdate();
    refreshLua(boxluapart);
    refreshLua(GarageTopPart);
    turntablerefresh();
    resetDefaultSelected();
    if (Player* player = Player::current(); player && player->user)
        player->canshowovertimewindow = player->user->team().empty();
    // The overtime check is skipped while isTuring holds, which is read after CheckTur has run,
    // and when the last opened window was EquipOverTimeWindow, so that coming back from that
    // window does not start the check again.
    if (!tur.isTuring && UIManager::UIMGetLastOpenWindowName() != "EquipOverTimeWindow")
        if (auto* notices = TimeNotice::instance())
            notices->IsHasOverTimeObj(gameEventKey(E::EVT_TIME_NOTICE_EQUIP_OWN_OVER));
    refreshLegion();
    showsysnoticewindow();
}

void GaragePanel::noChangeShow() {
    if (panelIn("ShowMaxWindow")) playPanel("MaxWindowClose");
    // The equipment window closes by its own name and tells the garage nothing: once no window stands
    // over the garage, the menus and drivers it hid come back.
    if (isEquipOut && !UIManager::UIMGetCurrentTopUI(true)) equipWindowLeft();
}

void GaragePanel::justHidden(engine::GameObject* opening) {
    // Only a window of level 25 moves the panel into ShowMaxWindow. Other windows, or a hide with
    // no opening object, leave the animator state alone.
    if (opening)
        if (auto* w = opening->GetComponent<Window>(); w && w->WindowLevel == 25) playPanel("ShowMaxWindow");
    setActive(LvUpingWaitingAnimatObj, false);
    Window::justHidden(opening);
}

// Started by justShow: waits ShowMaxHidObjTime, 0.3 seconds by default, then looks again at what
// is on top. If another window stands there by now, the bottom bar stays as it is and neither the
// animation nor the trigger runs.
engine::Routine GaragePanel::maxWindowShowHidObjs() {
    co_await engine::WaitForSeconds{ShowMaxHidObjTime};
    if (UIManager::UIMGetCurrentTopUI(true)) co_return;
    for (const auto& go : BottomMoves) setActive(go, true);
    if (!panelIn("GarageUIHide")) playPanel("MaxWindowClose");
    Util::CallMethodP("SysNoviceTask.trigger");
}

// A state the animator lacks is skipped silently, so a prefab without one of these animations
// keeps its current pose.
void GaragePanel::playPanel(const std::string& state) {
    if (auto* a = winAnimator.get(); a && a->hasState(state)) a->Play(state);
}

bool GaragePanel::panelIn(const std::string& state) const {
    const auto* a = winAnimator.get();
    return a && a->currentState() == state;
}

void GaragePanel::onLoadingStart() {
    UIManager::UIMShowLoading("ResLoading", nullptr);
}

void GaragePanel::onLoadingFinish() {
    UIManager::UIMCloseLoading(true);
}

void GaragePanel::onItems() {
    CanLvUpEquipNotice();
    refreshItemCount();
}

void GaragePanel::refreshName() {
    if (Player* player = Player::current()) show(UserNameLabel, player->plyGetName());
    const auto* u = user();
    if (!UserContry || !u) return;
    engine::Ref<Image> target = UserContry;
    TankUtils::tkuLoadFlag(u->country(), [target](const TankUtils::SpritePtr& sprite) {
        if (auto* img = target.get(); img && sprite) {
            img->setSprite(sprite->name);
            img->setEnabled(true);
        }
    });
}

void GaragePanel::refreshScoreIcon() {
    auto scores = DataAccessor::instance().scoGetData();
    if (!UserLvImg || !scores) return;
    const auto row = scores->ScoreGet(HelperStanding::scoreIdGet());
    if (!row) return;
    loadIcon(UserLvImg, "icon_score", row->scoreIcon);
}

void GaragePanel::refreshLevel() {
    const auto* u = user();
    auto config = DataAccessor::instance().configGetData();
    if (!u || !config) return;
    show(UserLvCount, fmt::format("Lv.{0}", u->lv()));
    if (u->lv() < config->dtcGetUserMaxLevel()) {
        if (auto* t = Nextlv.get()) t->setEnabled(true);
        show(Nextlv, fmt::format("{0}", u->lv() + 1));
        // A level that needs no experience shows a full bar rather than dividing by zero.
        const auto need = static_cast<float>(config->dtcGetUserLevelUpExp(u->lv()));
        if (auto* s = UserExp.get()) s->setValue(need > 0 ? static_cast<float>(u->exp()) / need : 1.0f);
    } else {
        if (auto* t = Nextlv.get()) t->setEnabled(false);
        if (auto* s = UserExp.get()) s->setValue(0.0f);
    }
    // The two legion objects exclude each other. With locklegionlv at 10, level 9 shows the lock
    // and level 10 the icon part.
    const bool locked = u->lv() < locklegionlv;
    setActive(LocklegionPart, locked);
    setActive(legioniconpart, !locked);
}

void GaragePanel::refreshBalances() {
    auto* services = ModuleServices::current();
    if (!services) return;
    show(DDLabel, std::to_string(services->eccHandle.eccGetValue("crystal")));
    show(DollorLabel, std::to_string(services->eccHandle.eccGetValue("dollar")));
}

void GaragePanel::refreshItemCount() {
    // This number is the count of item 4101, not an entry of eccHandle, so item updates refresh it
    // and the coin events do not.
    if (MoneyLabel) show(MoneyLabel, std::to_string(HelperItems::GetItemCount("4101")));
}

void GaragePanel::refreshPower() {
    const auto* u = user();
    auto* services = ModuleServices::current();
    if (!u || !services) return;
    const int limit = u->powerlimit();
    const int power = services->powerHandle.PorGetPower();
    // A limit beyond the laid-out points shows the points there are; the text still tells the limit.
    if (auto* parent = PowerParent.get()) {
        auto* t = parent->transform();
        // With five points laid out, a limit of 3 and a power of 2 show points 0 to 2 and turn
        // "Out" on for 0 and 1. With a limit of 8 and a power of 6 all five are shown and on, and
        // the text reads 6/8.
        for (int i = 0; i < t->childCount(); ++i) {
            auto* child = t->GetChild(i);
            child->gameObject()->SetActive(i < limit);
            if (auto* out = child->Find("Out")) out->gameObject()->SetActive(i < power);
        }
    }
    show(MorePowersText, fmt::format("{0}/{1}", power, limit));
}

void GaragePanel::refreshVip() {
    const auto* u = user();
    if (auto* icon = VipObj.get(); icon && u) {
        const auto sprite = HelperStanding::GetVipIconSprite(u->vip());
        // Without its sprite the icon stays hidden rather than showing a blank square.
        icon->setSprite(sprite ? sprite->name : std::string());
        icon->setEnabled(sprite != nullptr);
        icon->setColor(glm::vec4(1.0f));
    }
    show(VipText, "");
}

void GaragePanel::refreshSkin() {
    auto* services = ModuleServices::current();
    if (services && skinBg) services->skinHandle.skinImageUpdate(skinBg.get(), nullptr, false);
}

void GaragePanel::refreshLegion() {
    // Both images start hidden, so the icon of an earlier legion does not remain while the new one
    // loads. A loaded picture uses the big image, the default icon the small one.
    if (auto* img = legionIconImg.get()) img->setEnabled(false);
    if (auto* img = legionIconImgBig.get()) img->setEnabled(false);
    auto* services = ModuleServices::current();
    const auto legion = services ? services->legionHandle.GetCurLegin() : nullptr;
    const std::string photo = legion ? legion->photo() : std::string();
    // The legion's picture is a name the player chose: only a plain asset name is looked up, and anything
    // else, or a name the bundle lacks, shows the default icon.
    if (!legion || !plainAssetName(photo)) {
        if (auto* img = legionIconImg.get()) {
            img->setSprite(legionDefaultIconSprite);
            img->setEnabled(true);
        }
        if (legion && !photo.empty()) engine::Debug::LogWarning("legion photo refused: " + photo);
        return;
    }
    // The callback owns copies of both Refs and of the fallback name and does not use this, so it
    // does not depend on the panel still being alive.
    engine::Ref<Image> big = legionIconImgBig, small = legionIconImg;
    const std::string fallback = legionDefaultIconSprite;
    TankUtils::tkuGetSpriteHolderRes(
        "icon_legion", photo,
        [big, small, fallback](const TankUtils::SpritePtr& s) {
            if (s) {
                if (auto* img = big.get()) {
                    img->setSprite(s->name);
                    img->setEnabled(true);
                }
            } else if (auto* img = small.get()) {
                img->setSprite(fallback);
                img->setEnabled(true);
            }
        },
        false);
}

void GaragePanel::refreshLinkPart() {
    if (!LinkFBPart && !OutFBPart) return;
    auto* social = SocialManager::instance();
    if (social && social->isLogin()) {
        setActive(LinkFBPart, false);
        setActive(OutFBPart, false);
        return;
    }
    setActive(LinkFBPart, true);
    setActive(OutFBPart, true);
    // Without a social manager the reward counts as not taken, so both link parts and the reward
    // mark appear.
    const bool taken = social && social->isGetSocialLoginReward;
    setActive(LinkRewardObj, !taken);
    setActive(LInkRewardIcon, !taken);
    if (taken) return;
    if (const auto crystals = bindRewardCrystals()) show(LInkRewardCount, fmt::format("+{0}", *crystals));
}

// Redraws the seats from starIdx to the last; seats before it keep their look, and a negative
// start counts as 0. A seat takes one of three forms: locked, held by a driver with a row, or
// empty. The picture list sets the number of seats, while the lock and background lists may be
// shorter.
void GaragePanel::refreshDriverList(int starIdx) {
    auto config = DataAccessor::instance().configGetData();
    auto drivers = DataAccessor::instance().driverGetData();
    const int seats = static_cast<int>(BottomDriverList.size());
    for (int i = std::max(starIdx, 0); i < seats; ++i) {
        auto* driver = BottomDriverList[i].get();
        auto* lock =
            i < static_cast<int>(BottomDriverLockList.size()) ? BottomDriverLockList[i].get() : nullptr;
        auto* bg = i < static_cast<int>(BottomDriverBgList.size()) ? BottomDriverBgList[i].get() : nullptr;
        const auto sign = HelperStanding::GetPlaceSignByIndex(i);
        // No sign means an empty seat, "Lock" a locked one, and any other text is looked up as a
        // driver number. While the driver data is not loaded, such a number also ends in the empty
        // branch.
        const auto row = sign && *sign != "Lock" && drivers ? drivers->driverGet(*sign) : nullptr;
        const glm::vec4 plain = config ? config->dtcGetDriverColor(0) : DataConfig::kWhite;
        if (sign && *sign == "Lock") {
            if (bg) {
                bg->setSprite(ColorCentBg);
                bg->setColor(plain);
            }
            if (driver) {
                driver->setEnabled(false);
                driver->setSprite(BottomLockSprite);
            }
            if (lock) lock->setEnabled(true);
        } else if (row) {
            if (bg) bg->setSprite(ColorCentBg);
            // Each of the three branches sets the lock image, because a seat is redrawn in place
            // and its earlier state would otherwise remain.
            if (lock) lock->setEnabled(false);
            loadIcon(BottomDriverList[i], "icon_driver", row->driverHead);
        } else {
            // A driver number without a row is shown as an empty seat.
            if (sign) logOnce("driver without a row: " + *sign);
            if (bg) {
                bg->setSprite(DefaultCentBg);
                bg->setColor(plain);
            }
            if (driver) driver->setEnabled(false);
            if (lock) lock->setEnabled(false);
        }
    }
}

void GaragePanel::uirefreshList(const std::any& datas, const std::string& bath) {
    auto* list = BuffItempanel.get();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The any must
    // hold exactly a shared_ptr to PanelData; anything else, an empty any included, leaves the
    // list as it is.
    const auto* rows = std::any_cast<std::shared_ptr<PanelData>>(&datas);
    if (list && rows) list->itpRefreshItem(*rows, bath, nullptr, -1, false, false);
}

}  // namespace game
