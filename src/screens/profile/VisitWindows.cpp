/*
 * Shows a watched player's profile in two windows, a driver screen and a full screen, both fed
 * from what SocialCaster holds. The driver screen fills itself when its opening animation ends, or
 * directly in open if there is none; the full screen fills in open and then refreshes its follow
 * button and skin on game events. watchUser has to be taken from SocialCaster before the user and
 * follow updates run, because they read that member. Both windows close through the base, which
 * announces the end of the visit.
 */
#include "screens/profile/VisitWindows.h"

#include <algorithm>

#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/MemberListener.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "screens/profile/ProfileFill.h"
#include "screens/profile/VisitDriverItem.h"
#include "screens/results/RankIcons.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

namespace game {

using profile_fill::setPlain;

// A slot stays locked only if the level is too low and VIP does not open it either. With userLv
// {1, 10, 20}, vipLv {0, 3}, level 5 and VIP 3, slot 0 opens by level, slot 1 by VIP since 3 is
// not below 3, and slot 2 has no VIP entry and stays locked: {false, false, true}.
std::vector<bool> driverSlotLocks(const std::vector<std::int32_t>& userLv,
                                  const std::vector<std::int32_t>& vipLv, std::int32_t lv, std::int32_t vip) {
    std::vector<bool> locked;
    for (std::size_t k = 0; k < userLv.size(); ++k) {
        const std::int32_t needVip = k < vipLv.size() ? vipLv[k] : 0;
        locked.push_back(lv < userLv[k] && (needVip < 1 || vip < needVip));
    }
    return locked;
}

// ------------------------------------------------------------------ shared

void VisitWindowBase::CloseAnimationFinished() {
    // Serves the close that plays an animation; closeAndAnnounce itself covers the one that is
    // finished at once.
    announceClosed();
}

void VisitWindowBase::closeAndAnnounce(bool playTween) {
    WindowTween = TweenType::ZOOM;
    Window::close(playTween);
    // A window without a closing animation is gone at once: the try-on ends now, not after an animation.
    if (state == WindowState::CLOSE) announceClosed();
}

void VisitWindowBase::announceClosed() {
    // The driver screen opened over the full visit leaves the visit standing: the try-on and the openers'
    // wait end with the last visit window.
    if (windowName() != "VisitMaxWindow" && UIManager::UIMIsOpened("VisitMaxWindow")) return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), false);
    // The name sent is fixed, whichever visit window closed last, so listeners need to wait for
    // one name only.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_WINDOW_NAME_CLOSE), std::string("VisitMaxWindow"),
                         false);
}

bool VisitWindowBase::followed() const {
    ModuleServices* services = ModuleServices::current();
    return watchUser && services && services->socHandle.isFocusedFriend(watchUser->id());
}

bool VisitWindowBase::self() const {
    return watchUser && watchUser->id() == team_match::userId();
}

void VisitWindowBase::showFollow(bool isFollowed, const char* onKey, const char* offKey) {
    auto* button = UIFocusBtn.get();
    // DisableIconSprite is the followed look, not a dead button: FocusBtn still reacts to it and
    // asks before unfollowing.
    if (auto* img = button ? button->GetComponent<engine::ui::Image>() : nullptr)
        img->setSprite(isFollowed ? DisableIconSprite : DefalutIconSprite);
    if (auto* text = focusText.get()) {
        text->setText(Localization::Get(isFollowed ? onKey : offKey));
        text->setColor(isFollowed ? glm::vec4(1) : glm::vec4(44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1));
        if (auto* shadow = text->GetComponent<engine::ui::Shadow>()) shadow->setEnabled(!isFollowed);
    }
}

void VisitWindowBase::FocusBtn() {
    HelperGeneral::hlpPlyButtonSound();
    ModuleServices* services = ModuleServices::current();
    if (!watchUser || watchUser->id() == 0 || !services) return;
    const std::int64_t id = watchUser->id();
    if (followed()) {
        // The answer may come after this method has returned, so the callback holds the id by
        // value and looks the services up again; it touches neither this window nor the pointer
        // fetched above.
        team_match::inform(
            Localization::Get("ui_unfocus_des"), "ui_makesure",
            [id] {
                if (ModuleServices* s = ModuleServices::current()) s->socHandle.sevFriendRemoveRequest(id);
            },
            true);
        return;
    }
    services->socHandle.sevFriendApplyRequest(id);
}

void VisitWindowBase::closeWindow() {
    WindowTween = TweenType::ZOOM;
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// ------------------------------------------------------------------ driver screen

void VisitMaxWindow::open(const WindowParams* params) {
    Window::open(params);
    // Without an open state whose end calls the fill, the screen would stay as its template is.
    if (!opensAnimated()) AniFinishedCall();
}

void VisitMaxWindow::close(bool playTween) {
    closeAndAnnounce(playTween);
}

// The update methods read watchUser and watchDriver, so both are taken first. The drivers are
// copied into the window's own list, and a null source gives an empty list instead of the one from
// an earlier fill.
void VisitMaxWindow::AniFinishedCall() {
    watchUser = SocialCaster::socGetWatchUser();
    const auto& drivers = SocialCaster::socGetWatchDriver();
    watchDriver = drivers ? *drivers : Records<protocol::Driver>{};
    for (const auto& line : {depLineObj, driverLineObj})
        if (auto* go = line.get()) go->SetActive(true);
    updateWatchUserInfo();
    updateWatchDriverInfo();
    FocusUpdate();
}

void VisitMaxWindow::updateWatchUserInfo() {
    if (!watchUser) return;
    const protocol::User& user = *watchUser;
    setPlain(name, user.nickname().value_or(""));
    setPlain(score, std::to_string(user.termscore()));
    setPlain(lv, "LV " + std::to_string(user.lv()));
    // viptime counts seconds and the server clock milliseconds. The value is widened before the
    // multiplication because 1700000000 * 1000 would not fit in 32 bits. VIP that has run out is
    // faded, not hidden: the icon to about half opacity, the count to 200 / 255, about 0.78.
    const bool vipRunning = std::int64_t{user.viptime()} * 1000 - profile_fill::serverNowMs() > 0;
    if (auto* img = VipPart.get()) img->setColor({1, 1, 1, vipRunning ? 1.0f : 128 / 255.0f});
    if (auto* count = OtherVipCount.get()) {
        count->setText(std::to_string(user.vip()));
        count->setColor({0, 0, 0, vipRunning ? 1.0f : 200 / 255.0f});
    }
    rank_icons::loadRankIcon(flag, false, user.country());
    if (const auto scores = DataAccessor::instance().scoGetData())
        if (const auto band = scores->ScoreGet(HelperStanding::scoreIdGet(user.termlv())))
            loadIcon(selfRankInIcon, "icon_score", band->scoreIcon);
    SocialManager* social = SocialManager::instance();
    if (user.photo() && !user.photo()->empty() && !(social && social->isLogin()))
        team_match::loadSprite(icon, ClientConfig::RES_KEY_UI_PORTRAIT, *user.photo());
    const auto config = DataAccessor::instance().configGetData();
    if (!config) return;
    const auto locks = driverSlotLocks(config->dtcGetDriverUserLvLimit(), config->dtcGetDriverVipLvLimit(),
                                       user.lv(), user.vip());
    // Stops at the shorter list: a limit without a lock object is dropped, and a lock object
    // without a limit keeps its state.
    for (std::size_t k = 0; k < locks.size() && k < driverItemsLock.size(); ++k)
        if (auto* lock = driverItemsLock[k].get()) lock->SetActive(locks[k]);
}

void VisitMaxWindow::updateWatchDriverInfo() {
    // Every slot is walked, whatever the number of drivers: a driver placed in slot 4 shows with two.
    for (std::size_t k = 0; k < driverItems.size(); ++k) {
        auto* slot = driverItems[k].get();
        if (!slot) continue;
        bool found = false;
        // used() is a slot number counted from 1, so a driver with 4 lands in driverItems[3] and
        // one with 0 in no slot. If two drivers name the same slot, the later one in the list
        // wins.
        for (const auto& driver : watchDriver)
            if (driver && driver->used() == static_cast<std::int32_t>(k + 1)) {
                slot->Curdriver = driver;
                found = true;
            }
        if (found) slot->refresh();
    }
}

void VisitMaxWindow::FocusUpdate() {
    showFollow(followed(), "ui_attentioned_label", "ui_attention_label");
    if (auto* go = UIFocusBtnObj.get()) go->SetActive(watchUser && !self());
}

void VisitMaxWindow::CloseBtn() {
    HelperGeneral::hlpPlyButtonSound();
    closeWindow();
}

void VisitMaxWindow::describe(engine::TypeBuilder<VisitMaxWindow>& t) {
    describeBase(t);
    t.field("driverItems", &VisitMaxWindow::driverItems)
        .field("driverItemsLock", &VisitMaxWindow::driverItemsLock)
        .field("depLineObj", &VisitMaxWindow::depLineObj)
        .field("driverLineObj", &VisitMaxWindow::driverLineObj)
        .field("OtherVipCount", &VisitMaxWindow::OtherVipCount)
        .field("icon", &VisitMaxWindow::icon)
        .method("AniFinishedCall", &VisitMaxWindow::AniFinishedCall);
}

// ------------------------------------------------------------------ full screen

VisitWindowNew::VisitWindowNew() = default;

// Adds or removes the three handlers together. The guard ignores a repeated call, so a second open
// does not register them twice and a close without an open removes nothing.
void VisitWindowNew::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenMember<>(on, gameEventName(GameEvents::EVT_SOCIAL_FOCUS_UPDATE), this,
                   &VisitWindowNew::FocusUpdate);
    listenMember<>(on, gameEventName(GameEvents::EVT_LEGIN_LOOK_LEGION), this,
                   &VisitWindowNew::lookLegionres);
    listenMember<>(on, gameEventName(GameEvents::EVT_SKIN_UPDATE), this, &VisitWindowNew::skinUpdate);
}

void VisitWindowNew::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    // The user is taken anew on each open and before the updates that read it; unlike the driver
    // screen, this one does not wait for the animation.
    watchUser = SocialCaster::socGetWatchUser();
    updateWatchUserInfo();
    FocusUpdate();
    skinUpdate();
}

void VisitWindowNew::close(bool playTween) {
    // Unsubscribing comes first, so events arriving during a closing animation no longer change
    // the window.
    listen(false);
    closeAndAnnounce(playTween);
}

void VisitWindowNew::updateWatchUserInfo() {
    if (!watchUser) return;
    const protocol::User& user = *watchUser;
    setPlain(name, user.nickname().value_or(""));
    setPlain(score, std::to_string(user.termscore()));
    setPlain(UserId, "ID:" + std::to_string(user.id()));
    setPlain(UserSign, user.sign());
    setPlain(lv, "LV." + std::to_string(user.lv()));
    setPlain(attack, std::to_string(SocialCaster::socGetWatchUserTankAllFight()));
    setPlain(TankCount, std::to_string(SocialCaster::socGetWatchUserTankCount()));
    if (auto* vip = VipPart.get()) {
        rank_icons::showVip(VipPart, user.vip());
        vip->setColor({1, 1, 1, 1});
    }
    // The flag is hidden before the new one is requested, so an earlier country's image is not on
    // show meanwhile.
    if (auto* img = flag.get()) img->setEnabled(false);
    rank_icons::loadRankIcon(flag, false, user.country());
    profile_fill::fillMilitary(Military, MilitaryText, user.militaryrank());
    profile_fill::fillRank(selfRankInIcon, RankName, maxRankInIcon, user);
    profile_fill::fillStats({FightTotalLabel, FightKillLabel, FightAssistsLabel, FightHelpkilldLabel,
                             FightAceLabel, FightFireLabel},
                            user);
    profile_fill::fillLegion(LegionIcon, LegionDefaultSprite, LegionNameLabel,
                             SocialCaster::socGetWatchUserLegion());
    // The count is written even when the cup has run out, so 3 cups read x3 either way. The icon
    // depends on the end time, given in seconds, and is already off at that exact moment because
    // the comparison is strict.
    setPlain(teamgoldcupcount, "x" + std::to_string(user.lgoldcup()));
    profile_fill::showCup(teamgoldcupicon,
                          profile_fill::serverNowMs() < std::int64_t{user.lgoldcuptime()} * 1000);
}

// Chooses between follow, unfollow and a pending application. The pending mark is switched off
// first, so a return for a missing user leaves it hidden. It replaces the button only while the
// player is not followed and the id is in ApplyFriendList; once followed, an entry left in that
// list no longer counts.
void VisitWindowNew::FocusUpdate() {
    auto* button = UIFocusBtnObj.get();
    auto* pending = UIHasfocusbtnobj.get();
    if (pending) pending->SetActive(false);
    if (button) button->SetActive(watchUser && !self());
    if (!watchUser) return;
    const bool isFollowed = followed();
    SocialManager* social = SocialManager::instance();
    const bool applied = social && std::find(social->ApplyFriendList.begin(), social->ApplyFriendList.end(),
                                             watchUser->id()) != social->ApplyFriendList.end();
    if (!isFollowed && applied) {
        if (button) button->SetActive(false);
        if (pending) pending->SetActive(true);
        return;
    }
    showFollow(isFollowed, "ui_friend_button_del", "ui_friend_addfriend");
}

// Runs on open and again on EVT_SKIN_UPDATE. The image is switched off before the skin service
// receives it, so the former background does not stay in view; without services it is left as it
// was.
void VisitWindowNew::skinUpdate() {
    auto* img = skinBg.get();
    ModuleServices* services = ModuleServices::current();
    if (!img || !services) return;
    img->setEnabled(false);
    services->skinHandle.skinImageUpdate(img, SocialCaster::socGetWatchUserSkin(), true);
}

// Only requests the legion's data; lookLegionres opens the window when EVT_LEGIN_LOOK_LEGION
// arrives. While isLook is set a press is ignored, sound included, so no second request goes out.
void VisitWindowNew::lookLegion() {
    ModuleServices* services = ModuleServices::current();
    const auto& legion = SocialCaster::socGetWatchUserLegion();
    if (!services || !legion || services->legionHandle.isLook) return;
    HelperGeneral::hlpPlyButtonSound();
    services->legionHandle.sevLegionInfoRequest(legion->id(), true);
}

void VisitWindowNew::lookLegionres() {
    // The condition groups as (watchUser && self()), so 0 goes with the player's own profile and 2
    // with anyone else's or with no user.
    const WindowParams params{{"toggleId", watchUser && self() ? 0 : 2}};
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    request.pointwhere = false;
    UIManager::UIMShowWindow("LegionMaxWindow", &params, request);
}

void VisitWindowNew::PKBtn() {
    HelperGeneral::hlpPlyButtonSound();
    // No duel request is sent to user 0 or to oneself, though the button has already made its
    // sound.
    if (!watchUser || watchUser->id() == 0 || self()) return;
    if (RoomTeam* rt = team_match::roomTeam()) rt->team.sevPKInviteRequest(watchUser->id());
}

void VisitWindowNew::MilitaryInfo() {
    HelperGeneral::hlpPlyButtonSound();
    // Without a user the window still opens, with rank 0.
    const WindowParams params{{"militaryrank", watchUser ? watchUser->militaryrank() : std::int64_t{0}}};
    team_match::openWindow("MilitaryInforWindow", &params);
}

void VisitWindowNew::CloseBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    closeWindow();
}

// describeBase registers the shared fields with FocusBtn and CloseBtn, so only this screen's own
// members follow. The registry knows a member by the string, which does not change when the C++
// name does.
void VisitWindowNew::describe(engine::TypeBuilder<VisitWindowNew>& t) {
    describeBase(t);
    t.field("UserId", &VisitWindowNew::UserId)
        .field("UserSign", &VisitWindowNew::UserSign)
        .field("attack", &VisitWindowNew::attack)
        .field("TankCount", &VisitWindowNew::TankCount)
        .field("MilitaryText", &VisitWindowNew::MilitaryText)
        .field("RankName", &VisitWindowNew::RankName)
        .field("FightTotalLabel", &VisitWindowNew::FightTotalLabel)
        .field("FightKillLabel", &VisitWindowNew::FightKillLabel)
        .field("FightAssistsLabel", &VisitWindowNew::FightAssistsLabel)
        .field("FightHelpkilldLabel", &VisitWindowNew::FightHelpkilldLabel)
        .field("FightAceLabel", &VisitWindowNew::FightAceLabel)
        .field("FightFireLabel", &VisitWindowNew::FightFireLabel)
        .field("LegionNameLabel", &VisitWindowNew::LegionNameLabel)
        .field("teamgoldcupcount", &VisitWindowNew::teamgoldcupcount)
        .field("Military", &VisitWindowNew::Military)
        .field("maxRankInIcon", &VisitWindowNew::maxRankInIcon)
        .field("LegionIcon", &VisitWindowNew::LegionIcon)
        .field("skinBg", &VisitWindowNew::skinBg)
        .field("teamgoldcupicon", &VisitWindowNew::teamgoldcupicon)
        .field("LegionDefaultSprite", &VisitWindowNew::LegionDefaultSprite)
        .field("UIHasfocusbtnobj", &VisitWindowNew::UIHasfocusbtnobj)
        .method("lookLegion", &VisitWindowNew::lookLegion)
        .method("PKBtn", &VisitWindowNew::PKBtn)
        .method("MilitaryInfo", &VisitWindowNew::MilitaryInfo);
}

}  // namespace game
