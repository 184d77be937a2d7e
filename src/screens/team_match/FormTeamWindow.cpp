/*
 * Runs the team lobby: member places, the ready or battle button, the invite lists and the shelf
 * of battle items. open starts the listeners and sets the host flag and level limit before
 * UIRefresh draws the parts; later events redraw what they concern. An invite tab records itself
 * in curSocialPlayerType and then asks for its data, and an answer is drawn if its tab is still
 * chosen. The invite lists and the shelf take turns, and the active state of inviteWindow tells
 * which is up.
 */
#include "screens/team_match/FormTeamWindow.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataRoom.h"
#include "data/DataShop.h"
#include "data/HelperTimeTexts.h"
#include "data/RoomInfo.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperNotices.h"
#include "helpers/TankUtils.h"
#include "lua/LuaHelper.h"
#include "lua/Util.h"
#include "net/Player.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/team/team_members.h"
#include "screens/friends/FriendQueries.h"
#include "screens/team_match/FormTeamData.h"
#include "screens/team_match/PlayerItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "screens/team_match/formPropItem.h"
#include "screens/team_match/formTeamItem2.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/ChatCaster.h"
#include "services/social/SocialManager.h"
#include "ui/ItemPanel.h"
#include "ui/TimeNotice.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace team_match;

constexpr glm::vec4 kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};
// The chosen tab is lit under a dark label, the others stay in the tabs' colour under white ones.
constexpr glm::vec4 kLit{0.95f, 0.78f, 0.3f, 1}, kDark{0.22f, 0.27f, 0.38f, 1};

template <class T>
std::shared_ptr<PanelData> panelData(const std::vector<T>& values) {
    // The values are copied into a new list, so the caller's vector may go away once the panel has
    // its data.
    auto data = std::make_shared<PanelData>();
    for (const auto& v : values) data->emplace_back(v);
    return data;
}

// The room row the lobby reads: the team's room, or for a random room the first room of its big type.
std::shared_ptr<RoomInfo> teamRoomRow(const TeamCaster& team) {
    const auto rooms = DataAccessor::instance().roomGetData();
    if (auto row = rooms->GetRoomInfo(team.roomId())) return row;
    // Gives null when the big type has no rooms either; UIRefresh then hides the invite part.
    const auto ids = rooms->dtrGetRoomIdsByType(team.roomBigType());
    return ids && !ids->empty() ? rooms->GetRoomInfo(ids->front()) : nullptr;
}

// A member shown from its platform friend record when the platform knows it, else from its team record.
FormTeamData memberData(const std::shared_ptr<protocol::QueueUser>& member, std::int64_t leader) {
    // This team-record entry is the answer at each early return below. It is changed to "FaceBook"
    // at the very end, once both halves of the platform record are there.
    FormTeamData entry("User", std::nullopt, member, false, member->skin());
    SocialManager* social = SocialManager::instance();
    auto* connector = social ? social->curActive() : nullptr;
    if (!connector || !connector->isFriendDataReady) return entry;
    const auto mapped = social->gameIdToSocialUIDMap.find(std::to_string(member->guid()));
    if (mapped == social->gameIdToSocialUIDMap.end()) return entry;
    SocialUserData fb;
    fb.user = social->getSocialUser(mapped->first).user;
    if (member->guid() == leader) {
        fb.socialUser = connector->user;
    } else if (!connector->sfGetFriend(mapped->second, fb.socialUser)) {
        // The platform lost the friend: the member still has its place, from its team record.
        Logger::Log("[FormTeamWindow] no platform record of member " + mapped->first, "yellow");
        return entry;
    }
    if (!fb.user) return entry;
    entry.usType = "FaceBook";
    entry.fbData = std::move(fb);
    return entry;
}

}  // namespace

// The callbacks are members because listen must hand the messenger the same objects when it
// removes them as when it added them. The ready event names a member, and a change of somebody
// else's state leaves the player's own label alone.
FormTeamWindow::FormTeamWindow()
    : formList_([this] { queuelistUpdate(); }),
      fightItems_([this] { refreshPropItem(); }),
      leaderChange_([this] { UpdateHost(); }),
      stateUpdate_([this] { OnLineState(); }),
      legionUpdate_([this] { refreshLegionFriend(); }),
      facebookInit_([this] { msgFacebooFriendUpdate(); }),
      chatTeam_(Callback<std::int64_t>([this](std::int64_t) { UpdateChatTeam(); })),
      removeTime_(Callback<std::int64_t>([this](std::int64_t id) { removeTime(id); })),
      addTime_(
          Callback<std::int64_t, std::int32_t>([this](std::int64_t id, std::int32_t t) { addTime(id, t); })),
      readyChange_(Callback<std::int64_t, bool>([this](std::int64_t id, bool) {
          if (id == userId()) syncReadyLabel();
      })),
      friendList_(Callback<int>([this](int kind) { msgFriendsUpdate(kind); })),
      randomPlayers_(Callback<std::vector<std::shared_ptr<protocol::User>>>(
          [this](std::vector<std::shared_ptr<protocol::User>> users) { playerListRefresh(users); })) {
    WindowLevel = 25;
}

void FormTeamWindow::Awake() {
    WindowLevel = 25;
}

// One list for both directions, so an event added here is also removed. open passes true and close
// passes false.
void FormTeamWindow::listen(bool on) {
    const auto key = [](GameEvents e) { return gameEventKey(e); };
    Messenger::SetListener(on, key(GameEvents::EVT_FORM_LIST), formList_);
    Messenger::SetListener(on, key(GameEvents::EVT_SET_FIGHT_ITEM_UPDATE), fightItems_);
    Messenger::SetListener(on, key(GameEvents::EVT_FRIEND_LIST), friendList_);
    Messenger::SetListener(on, key(GameEvents::EVT_SOCIAL_FB_FRIEND_INIT), facebookInit_);
    Messenger::SetListener(on, key(GameEvents::EVT_FOUCE_RANDOM_PLAYER), randomPlayers_);
    Messenger::SetListener(on, key(GameEvents::EVT_CHAT_UPDATE_TEAM), chatTeam_);
    Messenger::SetListener(on, key(GameEvents::EVT_RUDUCE_TIME), addTime_);
    Messenger::SetListener(on, key(GameEvents::EVT_REMOVE_TIME), removeTime_);
    Messenger::SetListener(on, key(GameEvents::EVT_CURLEGION_MEMBER_LIST_UPDATE), legionUpdate_);
    Messenger::SetListener(on, key(GameEvents::EVT_CHANGE_TEAM_LEADERID), leaderChange_);
    Messenger::SetListener(on, key(GameEvents::EVT_FOUCE_PLAYER_STATE_UPDATE), stateUpdate_);
    Messenger::SetListener(on, key(GameEvents::EVT_FOUCE_STATE_UPDATE), readyChange_);
}

void FormTeamWindow::open(const WindowParams* params) {
    Window::open(params);
    // Openers by code pass a boolean; the scripts' window manager passes its values as texts.
    const std::string hostText = paramOr<std::string>(params, "isHost", "");
    isHost = paramOr(params, "isHost", hostText == "true" || hostText == "True");
    // The listeners are in place before the calls below, so an event raised by the item check or
    // by the first drawing already reaches the window.
    listen(true);
    if (auto* services = ModuleServices::current()) services->itmHandle.itmChkFightItems();
    // Must come before UIRefresh, because the invite lists it fills drop players below curlimitlv.
    if (RoomTeam* rt = roomTeam())
        curlimitlv = DataAccessor::instance().roomGetData()->dtrGetRoomLimitLv(rt->team.roomId(),
                                                                               rt->team.roomBigType());
    ShowHidLegionTip();
    UIRefresh();
    restartNotice();
    Util::CallMethodP("SysNoviceTask.trigger");
    // The notice about expired equipment is held back while the script reports a novice task, and
    // also when the last window opened was "EquipOverTimeWindow".
    if (!Util::CallMethodPRet<bool>("SysNoviceTask.gettaskstate") &&
        UIManager::UIMGetLastOpenWindowName() != "EquipOverTimeWindow") {
        if (Player* player = Player::current()) player->canshowovertimewindow = true;
        // Equipment that ran out while the player was elsewhere is told about here, as in the garage.
        if (auto* notices = TimeNotice::instance())
            notices->IsHasOverTimeObj(gameEventKey(GameEvents::EVT_TIME_NOTICE_EQUIP_OWN_OVER));
    }
}

// The reminder is stopped as well, so a pending wait cannot show NoticeObj after the window has
// closed.
void FormTeamWindow::close(bool playTween) {
    listen(false);
    StopCoroutine(noticeready_);
    Window::close(playTween);
}

// The cancel action does the same as the close button: it asks to leave the team and does not
// merely hide the lobby.
bool FormTeamWindow::onCancelTriggerFunc() {
    CloseBtn();
    return true;
}

// canDestroy stays false from here until ChangeShowHigh sets it again, the span in which the lobby
// has played its hide animation.
void FormTeamWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    canDestroy = false;
    if (winAnimator) winAnimator->Play(AnimatNameHid);
}

void FormTeamWindow::ChangeShowHigh() {
    canDestroy = true;
    if (winAnimator) winAnimator->Play(AnimatNameIn);
}

// Sends the leave request and does not close the window itself. initiativeHost is set before the
// request goes out, so it already holds when the answer is handled. Without a team service nothing
// happens, not even the sound.
void FormTeamWindow::CloseBtn() {
    RoomTeam* rt = roomTeam();
    if (!rt) return;
    rt->team.initiativeHost = true;
    rt->team.sevOutTeamRequest();
    LuaHelper::playUISound("ui_close");
}

// Stopping the old wait first keeps a single reminder pending and restarts its five seconds.
void FormTeamWindow::restartNotice() {
    StopCoroutine(noticeready_);
    if (gameObject()->activeInHierarchy()) noticeready_ = StartCoroutine(noticeready());
}

// The state is tested after the wait, not before it: a member who got ready or became host within
// the five seconds is not reminded.
engine::Routine FormTeamWindow::noticeready() {
    co_await engine::WaitForSeconds{5.0f};
    RoomTeam* rt = roomTeam();
    if (!isHost && rt && !rt->team.isPrepare(userId())) noticereadyAnimat();
}

void FormTeamWindow::noticereadyAnimat() {
    setActive(NoticeObj, true);
}

// Hiding alone would not be enough: a wait still running could bring the notice back, so it is
// stopped too.
void FormTeamWindow::noticereadyAnimatOver() {
    StopCoroutine(noticeready_);
    setActive(NoticeObj, false);
}

void FormTeamWindow::ShowHidLegionTip() {
    auto* services = ModuleServices::current();
    setActive(LegionTipObj, services && services->legionHandle.GetCurLegin());
}

// Without a team service the old role is kept. The full redraw goes through openInviteWindow, so a
// change of leader also puts the player back on the Legion tab.
void FormTeamWindow::UpdateHost() {
    if (RoomTeam* rt = roomTeam()) isHost = rt->team.isLeader();
    UIRefresh();
}

// A changed member list also changes who can be invited, since keepCandidate drops players already
// in the team. The open tab is therefore chosen again, which asks for its data anew; while the
// shelf is up this is skipped.
void FormTeamWindow::queuelistUpdate() {
    FormPanelRefresh();
    if (!curtip.empty() && inviteWindow && inviteWindow->activeSelf()) ToggleTab(curtip);
}

// prepareID holds the value the next tap sends: a ready member gets 0 and the cancel label, one
// who is not ready gets 1 and the ready label. The host has no such state and keeps the battle
// label.
void FormTeamWindow::syncReadyLabel() {
    RoomTeam* rt = roomTeam();
    if (isHost || !rt) return;
    // The label follows what the server holds, also when it refused the last change.
    const bool ready = rt->team.isPrepare(userId());
    prepareID = ready ? 0 : 1;
    setText(battleBtnTx, text(ready ? "ui_team_cancel_prepare" : "ui_button_prepare"));
}

// Draws the whole lobby and expects isHost to be up to date. The item slots must be activated
// before refreshPropItem, which fills active slots only, and openInviteWindow ends on the Legion
// tab whatever was chosen before.
void FormTeamWindow::UIRefresh() {
    FormPanelRefresh();
    RoomTeam* rt = roomTeam();
    const auto row = rt ? teamRoomRow(rt->team) : nullptr;
    if (row && row->invite == 1) {
        setActive(relationPart, true);
        setActive(inviteBtnTrans, true);
        const std::int32_t exp = configInt("team.invite.exp.add");
        setActive(Addexpobj, exp > 0);
        if (exp > 0) setText(Addexptext, formatComposite(text("ui_team_addexp_des"), {std::to_string(exp)}));
    } else {
        setActive(inviteBtnTrans, false);
        setActive(relationPart, false);
    }
    // The taken-item slots the room allows, each switching the shelf to its kind when tapped free.
    const auto config = DataAccessor::instance().configGetData();
    // Stops at the shorter of the two lengths: with three slots and a count of 2 the first two are
    // switched on and the third is not touched.
    const auto slots = [this](std::vector<engine::Ref<formPropItem>>& list, std::int32_t count) {
        for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(list.size()); ++i)
            if (auto* slot = list[i].get()) {
                slot->gameObject()->SetActive(true);
                // Free until the taken items fill it below.
                slot->initState();
                slot->SetFriendWindow([this](const std::string& key) { formPropSwitchPanel(key); });
            }
    };
    slots(curItemList, config->dtcGetFightItemTypeCount(false));
    slots(curItemList2, config->dtcGetFightItemTypeCount(true));
    refreshPropItem();
    openInviteWindow();
    // The host has nothing to confirm, so a reminder left over from time as a guest is taken away.
    if (isHost) {
        setText(battleBtnTx, text("ui_button_battle"));
        noticereadyAnimatOver();
    } else {
        syncReadyLabel();
    }
}

// Builds the places of the player's own side, the leader first and the others in the service's
// order. A room for 10 has 5 places, so a team of two gives two members and three empty places.
// Without a team service, or with room for fewer than two people, the list is empty.
std::vector<FormTeamData> FormTeamWindow::buildSlots() {
    std::vector<FormTeamData> slots;
    RoomTeam* rt = roomTeam();
    if (!rt) return slots;
    const TeamCaster& team = rt->team;
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto row = rooms->GetRoomInfo(team.roomId());
    // A random battle has no room yet, so its big type stands in for the room type; the same goes
    // for a room without a row.
    const std::string roomType = team.roomId() == "random" || !row ? team.roomBigType() : row->RoomType;
    const std::int32_t maxPeople = HelperNotices::GetMaxTeamPeople(team.roomId(), roomType);
    if (maxPeople < 2) return slots;
    // Half of the room, rounded down: 10 gives 5 and 7 gives 3. Members beyond that number are not
    // shown.
    const std::int32_t places = maxPeople / 2;
    const auto members = team.teamGetMembers();
    std::vector<FormTeamData> shown;
    for (const auto& member : members) {
        if (!member) continue;
        FormTeamData entry = memberData(member, team.leader());
        // Putting the leader in front moves the members collected so far back by one, so the
        // result does not depend on where the service lists the leader.
        if (member->guid() == team.leader())
            shown.insert(shown.begin(), std::move(entry));
        else
            shown.push_back(std::move(entry));
    }
    const auto battleType = rooms->dtrGetRoomBattleType(team.roomId());
    // Rooms of these two battle types show the members alone: a lone player in a room for 10 gives
    // one place, not five. A random battle does not count as one of them.
    const bool freeForAll = team.roomId() != "random" && battleType &&
                            (*battleType == "FREE_BATLE" || *battleType == "FREE_ROB_BATLE");
    for (std::int32_t i = 0; i < places; ++i) {
        if (i < static_cast<std::int32_t>(shown.size()))
            slots.push_back(shown[i]);
        else if (!freeForAll)
            slots.emplace_back("User", std::nullopt, nullptr, true, "");
    }
    return slots;
}

void FormTeamWindow::FormPanelRefresh() {
    RoomTeam* rt = roomTeam();
    if (!rt) return;
    const TeamCaster& team = rt->team;
    if (team.roomId() == "random")
        setText(friendTitle, text(team.roomBigType() == "FREE" ? "ui_title_freebattle" : "scene_random"));
    else
        setText(friendTitle,
                text(DataAccessor::instance().roomGetData()->dtrGetRoomName(team.roomId()).value_or("")));
    // battleBtn compares this count with the minimum of a legion team battle, so it must be
    // renewed with each redraw of the members.
    lastCount = static_cast<std::int32_t>(team.teamGetMembers().size());
    if (auto* panel = formpanel.get()) panel->itpRefreshItem(panelData(buildSlots()), kSlotPrefab, nullptr);
}

// The host starts matching, a guest switches the own ready state. Both roles share the button, so
// isHost decides what a tap means.
void FormTeamWindow::battleBtn() {
    LuaHelper::playUISound("ui_start_game_4");
    RoomTeam* rt = roomTeam();
    if (!rt) return;
    TeamCaster& team = rt->team;
    if (isHost) {
        // Only this room asks for a minimum team size. It is checked before the ready states, so a
        // team that is too small hears about its size first.
        if (team.roomId() == "legionteamfreebattle" &&
            lastCount < DataAccessor::instance().configGetData()->dtcGetTeamCountMate()) {
            notice(text("ui_legion_count_not_enough"));
            return;
        }
        if (team.isAllPrepare())
            team.sevMateTeamRequest();
        else
            notice(text("function_1320_4"));
        return;
    }
    // The label and prepareID change at once, without waiting for the server; syncReadyLabel puts
    // both right when the ready event for this player arrives. Getting ready ends the reminder,
    // and withdrawing starts its five seconds again.
    if (prepareID == 1) {
        setText(battleBtnTx, text("ui_team_cancel_prepare"));
        team.sevPrepareTeamRequest(1);
        prepareID = 0;
        noticereadyAnimatOver();
    } else {
        setText(battleBtnTx, text("ui_button_prepare"));
        team.sevPrepareTeamRequest(0);
        prepareID = 1;
        restartNotice();
    }
}

// Shows just the newest message, as "name: message". An empty list or a last entry without chat
// data keeps the old line. Both parts are written by players, so markup in them is escaped and the
// label shows it as plain text.
void FormTeamWindow::UpdateChatTeam() {
    const auto& chats = ChatCaster::GetTeamChatData();
    if (chats.empty() || !chats.back() || !chats.back()->chatData) return;
    const auto& chat = *chats.back()->chatData;
    setText(showChat2Tx,
            escapeMarkup(chat.name().value_or("")) + ": " + escapeMarkup(chat.message().value_or("")));
}

void FormTeamWindow::openChatWindow() {
    LuaHelper::playUISound("ui_button_click");
    const WindowParams params{{"type", 3}};
    openWindow("ChatWindow", &params);
}

void FormTeamWindow::playTabSound() {
    LuaHelper::playUISound("ui_table");
}

// Shows the invite side and hides the shelf side. In a legion battle the Legion tab is the only
// one offered, and that tab is always present, so it can be chosen at the end in either case.
void FormTeamWindow::openInviteWindow() {
    setActive(BgWindow, false);
    setActive(inviteWindow, true);
    setActive(GotoUseItemWindow, false);
    setActive(GotoInviteWindow, false);
    RoomTeam* rt = roomTeam();
    const bool legionBattle =
        rt && DataAccessor::instance().configGetData()->dtcIsLegionBattle(rt->team.roomId());
    setActive(tabLegion, true);
    setActive(tabPlayer, !legionBattle);
    setActive(tabFriend, !legionBattle);
    setActive(tabFacebook, !legionBattle && friends::networkFriendsOffered());
    ToggleTab("Legion");
}

// curtip remembers the key so that queuelistUpdate can choose the same tab again. An empty key
// forgets the tab and changes nothing on screen. Each branch sets curSocialPlayerType before it
// asks for data, because the handlers of the answers compare with it and drop what belongs to
// another tab.
void FormTeamWindow::ToggleTab(const std::string& key) {
    curtip = key;
    if (key.empty()) return;
    const struct {
        engine::Ref<engine::ui::Image>& icon;
        engine::Ref<engine::ui::Text>& label;
        const char* key;
    } tabs[] = {{leIsonIcon, leText, "Legion"},
                {fIsonIcon, fText, "Friend"},
                {pIsonIcon, pText, "Player"},
                {fbIsonIcon, fbText, "FaceBook"}};
    // Every tab is painted on each call, so the one chosen before loses its light without being
    // remembered.
    for (const auto& t : tabs) {
        const bool chosen = key == t.key;
        if (auto* icon = t.icon.get()) {
            icon->setSprite(chosen ? isonSprite : UnonSprite);
            icon->setColor(chosen ? kLit : kDark);
        }
        if (auto* label = t.label.get()) label->setColor(chosen ? kBlack : kWhite);
    }
    // Clears the rows of the previous tab at once; otherwise they would stay under the new tab
    // until its answer arrives.
    auto empty = [this] {
        if (auto* panel = playerListPanel.get())
            panel->itpRefreshItem(std::make_shared<PanelData>(), kPlayerPrefab, nullptr);
    };
    RoomTeam* rt = roomTeam();
    if (key == "Legion") {
        curSocialPlayerType = PlayerTab::Legion;
        empty();
        refreshLegionFriend();
    } else if (key == "Friend") {
        curSocialPlayerType = PlayerTab::Friend;
        empty();
        SocialManager* social = SocialManager::instance();
        // A changed focus list is asked for first, with the loading sign on, and its arrival leads
        // to msgFriendsUpdate. An unchanged one goes there directly. isRequest travels on to the
        // panel as its hold-position flag.
        if (social && social->isFocusDirty) {
            isRequest = true;
            setActive(resLoadingObj, true);
            ToPanelBottom();
        } else {
            isRequest = false;
            msgFriendsUpdate(static_cast<int>(SocialPlayerType::Friend));
        }
    } else if (key == "Player") {
        curSocialPlayerType = PlayerTab::RoundRandom;
        empty();
        // The loading sign stays until playerListRefresh receives the random players.
        setActive(resLoadingObj, true);
        if (rt) rt->team.sevRandomUserRequest("");
    } else if (key == "FaceBook") {
        curSocialPlayerType = PlayerTab::Facebook;
        empty();
        // The first visit asks the platform for its friends; their arrival shows the tab again.
        SocialManager* social = SocialManager::instance();
        if (!social || social->isRequestFriend()) return;
        std::vector<std::int64_t> ids;
        for (const auto& f : friends::linkedFriends()) ids.push_back(f.user->id());
        friends::askOnlineStates(ids);
    }
}

void FormTeamWindow::msgFacebooFriendUpdate() {
    if (curSocialPlayerType == PlayerTab::Facebook) ToggleTab("FaceBook");
}

// Drops updates of other kinds and those that arrive while another tab is chosen. The list is not
// drawn here: the online states are asked for first, and their answer draws it through
// OnLineState.
void FormTeamWindow::msgFriendsUpdate(int kind) {
    if (kind != static_cast<int>(SocialPlayerType::Friend) || curSocialPlayerType != PlayerTab::Friend)
        return;
    SocialManager* social = SocialManager::instance();
    std::vector<std::int64_t> ids;
    if (social)
        for (const auto& f : social->getFocusFriends())
            if (f.user) ids.push_back(f.user->id());
    // With nobody to ask about no answer would come, so the empty list is drawn right away, which
    // also takes the loading sign off.
    if (ids.empty()) {
        OnLineState();
        return;
    }
    if (RoomTeam* rt = roomTeam()) rt->team.sevOnLineStateRequest(ids);
}

// One event serves both lists that show online states; the chosen tab decides which is drawn, and
// on the other tabs it does nothing.
void FormTeamWindow::OnLineState() {
    if (curSocialPlayerType == PlayerTab::Friend) friendListRefresh(isRequest);
    if (curSocialPlayerType == PlayerTab::Facebook) facebookListRefresh();
}

// The limit itself is allowed: with curlimitlv at 10, level 9 is dropped and level 10 is kept.
// excludeSelf is for lists that may contain the player.
bool FormTeamWindow::keepCandidate(std::int64_t id, std::int32_t level, bool excludeSelf) const {
    const RoomTeam* rt = roomTeam();
    if (rt && rt->team.teamGetIsInQueue(id)) return false;
    if (level < curlimitlv) return false;
    return !(excludeSelf && id == userId());
}

void FormTeamWindow::fillPlayers(const std::vector<PlayerItemData>& rows, bool holdPosition) {
    if (auto* panel = playerListPanel.get())
        panel->itpRefreshItem(panelData(rows), kPlayerPrefab, nullptr, -1, false, holdPosition);
}

// The tab is tested again because the call may follow an answer that arrived after the player
// moved on.
void FormTeamWindow::friendListRefresh(bool isUpdateRefresh) {
    if (curSocialPlayerType != PlayerTab::Friend) return;
    setActive(resLoadingObj, false);
    SocialManager* social = SocialManager::instance();
    auto friends = social ? social->getFocusFriends() : std::vector<SocialManager::SocialUserInfo>{};
    // Higher online states come first; the stable sort keeps the service's order among friends
    // with the same state.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const auto& a, const auto& b) { return a.onlineState > b.onlineState; });
    std::vector<PlayerItemData> rows;
    for (const auto& f : friends) {
        if (!f.user || !keepCandidate(f.user->id(), f.user->lv(), false)) continue;
        PlayerItemData row;
        row.type = "Friend";
        row.fdata = f.user;
        row.reflashTime = PlayerItem::engineSeconds();
        row.inviteTime = getTime(f.user->id());
        row.guid = f.user->id();
        row.onLineS = f.onlineState;
        rows.push_back(std::move(row));
    }
    // All lists share this panel, so the action for reaching its end is set anew here; the linked
    // friends use ToPanelBottom2 instead.
    if (auto* panel = playerListPanel.get())
        panel->toBottomCallback = CallbackRetBool::bind(this, &FormTeamWindow::ToPanelBottom);
    fillPlayers(rows, isUpdateRefresh);
}

void FormTeamWindow::facebookListRefresh() {
    if (curSocialPlayerType != PlayerTab::Facebook) return;
    const SocialManager* social = SocialManager::instance();
    const auto* connector = social ? social->curActive() : nullptr;
    // Until the platform's friend data is ready the list is shown empty; facebookInit_ chooses the
    // tab again when it arrives.
    if (!connector || !connector->isFriendDataReady) {
        fillPlayers({}, false);
        return;
    }
    auto linked = friends::linkedFriends();
    std::sort(linked.begin(), linked.end(),
              [](const auto& a, const auto& b) { return a.user->fight() > b.user->fight(); });
    // The second sort is stable, so the order by fight survives within each online state. Online
    // with 100, offline with 900 and online with 300 end as 300, 100, 900, given that online ranks
    // above offline.
    std::stable_sort(linked.begin(), linked.end(),
                     [](const auto& a, const auto& b) { return a.onLineState > b.onLineState; });
    std::vector<PlayerItemData> rows;
    for (auto& f : linked) {
        if (!keepCandidate(f.user->id(), f.user->lv(), false)) continue;
        PlayerItemData row;
        row.type = "FaceBook";
        row.reflashTime = PlayerItem::engineSeconds();
        row.inviteTime = getTime(f.user->id());
        row.guid = f.user->id();
        row.onLineS = f.onLineState;
        // Moves the friend into the row, so everything read from f has to come before this line.
        row.fbdata = std::move(f);
        rows.push_back(std::move(row));
    }
    facebookData = rows;
    if (auto* panel = playerListPanel.get())
        panel->toBottomCallback = CallbackRetBool::bind(this, &FormTeamWindow::ToPanelBottom2);
    fillPlayers(rows, false);
}

// Asks for the records of focused friends that are still missing; an unset id list counts as
// empty. Reaching the end of the Friend list and opening a changed one both come through here.
bool FormTeamWindow::ToPanelBottom() {
    const SocialManager* social = SocialManager::instance();
    friends::askMissing(
        social ? social->curFocusFriendsId.value_or(std::vector<std::string>{}) : std::vector<std::string>{},
        2);
    return true;
}

bool FormTeamWindow::ToPanelBottom2() {
    if (auto* services = ModuleServices::current()) services->socHandle.sevFriendRankRequest();
    return true;
}

// The answer is ignored if the player has left the random tab meanwhile; choosing the tab again
// sends a new request.
void FormTeamWindow::playerListRefresh(const std::vector<std::shared_ptr<protocol::User>>& users) {
    if (curSocialPlayerType != PlayerTab::RoundRandom) return;
    setActive(resLoadingObj, false);
    std::vector<PlayerItemData> rows;
    for (const auto& user : users) {
        if (!user || !keepCandidate(user->id(), user->lv(), false)) continue;
        PlayerItemData row;
        row.type = "Player";
        row.udata = user;
        row.reflashTime = PlayerItem::engineSeconds();
        row.inviteTime = getTime(user->id());
        row.guid = user->id();
        // No online state is read for random players, so each row gets the same fixed one.
        row.onLineS = SocialManager::SOS_OFFLINE;
        rows.push_back(std::move(row));
    }
    playerData = rows;
    fillPlayers(rows, false);
}

// Without a legion the method returns before drawing, and the list stays as empty as ToggleTab
// left it. It also runs on each member-list update, which is why the tab is tested here too.
void FormTeamWindow::refreshLegionFriend() {
    if (curSocialPlayerType != PlayerTab::Legion) return;
    auto* services = ModuleServices::current();
    if (!services || !services->legionHandle.GetCurLegin()) return;
    setActive(resLoadingObj, false);
    std::vector<std::shared_ptr<protocol::LegionMember>> members(
        services->legionHandle.GetLegionMemberList().begin(),
        services->legionHandle.GetLegionMemberList().end());
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a->state() > b->state(); });
    std::vector<PlayerItemData> rows;
    for (const auto& m : members) {
        // The legion's members include the player, so this is the one list that asks to leave the
        // player out.
        if (!m || !keepCandidate(m->id(), m->lv(), true)) continue;
        PlayerItemData row;
        row.type = "Legion";
        row.ledata = m;
        row.reflashTime = PlayerItem::engineSeconds();
        row.inviteTime = getTime(m->id());
        row.guid = m->id();
        // The member's state number is used directly as a social online state, so the two scales
        // have to agree.
        row.onLineS = static_cast<SocialManager::SocialOnlineState>(m->state());
        rows.push_back(std::move(row));
    }
    playerData = rows;
    fillPlayers(rows, false);
}

// Waits after an invitation are kept by player id in the window and not in the rows, so they
// outlast a change of tab: each list reads them back through getTime when it is rebuilt. A second
// call for the same id replaces the time.
void FormTeamWindow::addTime(std::int64_t id, std::int32_t time) {
    inviteTimeDic[id] = time;
}

void FormTeamWindow::removeTime(std::int64_t id) {
    inviteTimeDic.erase(id);
}

// 0 stands for no wait, so a player who was never invited and one whose wait was removed look the
// same.
std::int32_t FormTeamWindow::getTime(std::int64_t id) const {
    const auto it = inviteTimeDic.find(id);
    return it == inviteTimeDic.end() ? 0 : it->second;
}

// inviteWindow must be hidden before ToggleItemTab is called. Filling the shelf can lead through
// curItemImageRefreshByManual back to this method if the invite window is still active, and hiding
// it first is what ends that circle.
void FormTeamWindow::closeFriendPanel() {
    setActive(inviteWindow, false);
    setActive(BgWindow, true);
    setActive(GotoUseItemWindow, false);
    setActive(GotoInviteWindow, true);
    ToggleItemTab("WEAPON");
}

// The shelf is brought up first if the invite lists are showing, and that already selects
// "WEAPON". A tap for "switchSWeaponPanel" therefore passes through that tab and then ends on
// "SUPERWEAPON".
void FormTeamWindow::formPropSwitchPanel(const std::string& key) {
    if (inviteWindow && inviteWindow->activeSelf()) closeFriendPanel();
    if (key == "closefriend")
        closeFriendPanel();
    else if (key == "switchItemPanel")
        ToggleItemTab("WEAPON");
    else if (key == "switchSWeaponPanel")
        ToggleItemTab("SUPERWEAPON");
}

// Any other key leaves the tab colours as they are but is still passed on as the shop type to
// list.
void FormTeamWindow::ToggleItemTab(const std::string& key) {
    if (key == "WEAPON" || key == "SUPERWEAPON") {
        const bool weapons = key == "WEAPON";
        if (auto* image = weaponImg.get()) {
            image->setSprite(weapons ? isonSprite : UnonSprite);
            image->setColor(weapons ? kLit : kDark);
        }
        if (auto* image = superImg.get()) {
            image->setSprite(weapons ? UnonSprite : isonSprite);
            image->setColor(weapons ? kDark : kLit);
        }
        if (auto* label = weaponTx.get()) label->setColor(weapons ? kBlack : kWhite);
        if (auto* label = superTx.get()) label->setColor(weapons ? kWhite : kBlack);
    }
    ItemPanelRefresh(key);
}

// Fills the shelf with the shop rows of one kind, owned items first, and then checks the running
// weapon item. Rows of other kinds than "WEAPON" must also pass the shop's equipment check.
void FormTeamWindow::ItemPanelRefresh(const std::string& kind) {
    std::vector<std::shared_ptr<ShopItemInfo>> rows;
    // Battle items are counted, never timed: the equipment time check would hide every one of them.
    for (const auto& row : DataAccessor::instance().shopGetData()->datGetShopItemsByShopType(kind))
        if (row && (kind == "WEAPON" || TankUtils::tkuCanShowShopEquip(row->shopno))) rows.push_back(row);
    auto* services = ModuleServices::current();
    const auto holds = [services](const std::string& itemno) {
        return services && services->itmHandle.itmGetItemNonzero(itemno) != nullptr;
    };
    auto data = std::make_shared<PanelData>();
    for (const auto& row : formTeamItem2::ownedFirst(rows, holds))
        data->emplace_back(formTeamItem2::ItemData{kind, row});
    if (auto* panel = itempanel.get()) panel->itpRefreshItem(data, kShelfPrefab, nullptr);
    // A timed weapon item still running is shown in its slot at once.
    const std::string weapon = services ? services->itmHandle.itmTokenWeaponFightItem() : std::string();
    // Without services the text is empty, so this return also guards the use of services below.
    if (weapon.empty()) return;
    const auto equip =
        services->eqcHandle.eqcGetEquip(DataAccessor::instance().shopGetData()->datGetItemno(weapon));
    const Player* player = Player::current();
    const std::int64_t now = player ? player->plyGetCurSeverTime() / 1000 : 0;
    // lefttime is an end time in seconds, so the server's milliseconds were divided by 1000 above.
    // An end of 1000 still counts at 999 and no longer at 1000; -1 is left out as an item without
    // an end.
    if (equip && equip->lefttime() != -1 && equip->lefttime() - now >= 1)
        curItemImageRefreshByManual(weapon, false, false);
}

// With the invite lists up, the shelf is opened, and filling it may come back here for the slots.
// Otherwise, or when isIgnore is set, the slots are refreshed directly.
void FormTeamWindow::curItemImageRefreshByManual(const std::string&, bool, bool isIgnore) {
    if (isIgnore || !inviteWindow || !inviteWindow->activeSelf())
        refreshPropItem();
    else
        closeFriendPanel();
}

// Splits the taken items over the two slot rows: the weapon item goes to curItemList2 and the rest
// to curItemList. Without services the slots keep what they show.
void FormTeamWindow::refreshPropItem() {
    auto* services = ModuleServices::current();
    if (!services) return;
    const std::string weapon = services->itmHandle.itmTokenWeaponFightItem();
    std::vector<std::string> common;
    for (const auto& shopno : services->itmHandle.itmGetFightItems())
        if (shopno != weapon) common.push_back(shopno);
    const auto fill = [](std::vector<engine::Ref<formPropItem>>& slots,
                         const std::vector<std::string>& taken) {
        // Only the slots the room allows take items.
        std::size_t next = 0;
        // Items move up without gaps past slots that are missing or inactive. With one item and
        // two active slots, the first takes it and the second is refreshed with its own shopNo and
        // false. Items beyond the last active slot are not shown.
        for (const auto& ref : slots)
            if (auto* slot = ref.get(); slot && slot->gameObject()->activeSelf()) {
                if (next < taken.size())
                    slot->itemRefresh(taken[next++], true);
                else
                    slot->itemRefresh(slot->shopNo, false);
            }
    };
    fill(curItemList2, weapon.empty() ? std::vector<std::string>{} : std::vector<std::string>{weapon});
    fill(curItemList, common);
}

// Waits for the end of the frame, so the two buttons change after the rest of that frame's work.
// They are set as opposites, so exactly one of them is switched on.
engine::Routine FormTeamWindow::activechange(bool isActive) {
    co_await engine::WaitForEndOfFrame{};
    setActive(GotoUseItemWindow, isActive);
    setActive(GotoInviteWindow, !isActive);
}

// Takes over what Window registers and adds this window's widgets, slot lists and button handlers
// by name. The names are plain strings, so renaming a member here does not change the name it is
// found under.
void FormTeamWindow::describe(engine::TypeBuilder<FormTeamWindow>& t) {
    t.inherit<Window>()
        .field("formpanel", &FormTeamWindow::formpanel)
        .field("playerListPanel", &FormTeamWindow::playerListPanel)
        .field("friendTitle", &FormTeamWindow::friendTitle)
        .field("battleBtnTx", &FormTeamWindow::battleBtnTx)
        .field("Addexptext", &FormTeamWindow::Addexptext)
        .field("showChatTx", &FormTeamWindow::showChatTx)
        .field("showChat2Tx", &FormTeamWindow::showChat2Tx)
        .field("leText", &FormTeamWindow::leText)
        .field("fText", &FormTeamWindow::fText)
        .field("pText", &FormTeamWindow::pText)
        .field("fbText", &FormTeamWindow::fbText)
        .field("NoticeObj", &FormTeamWindow::NoticeObj)
        .field("LegionTipObj", &FormTeamWindow::LegionTipObj)
        .field("relationPart", &FormTeamWindow::relationPart)
        .field("inviteBtnTrans", &FormTeamWindow::inviteBtnTrans)
        .field("Addexpobj", &FormTeamWindow::Addexpobj)
        .field("inviteWindow", &FormTeamWindow::inviteWindow)
        .field("BgWindow", &FormTeamWindow::BgWindow)
        .field("GotoUseItemWindow", &FormTeamWindow::GotoUseItemWindow)
        .field("GotoInviteWindow", &FormTeamWindow::GotoInviteWindow)
        .field("tabLegion", &FormTeamWindow::tabLegion)
        .field("tabFriend", &FormTeamWindow::tabFriend)
        .field("tabPlayer", &FormTeamWindow::tabPlayer)
        .field("tabFacebook", &FormTeamWindow::tabFacebook)
        .field("resLoadingObj", &FormTeamWindow::resLoadingObj)
        .field("leIsonIcon", &FormTeamWindow::leIsonIcon)
        .field("fIsonIcon", &FormTeamWindow::fIsonIcon)
        .field("pIsonIcon", &FormTeamWindow::pIsonIcon)
        .field("fbIsonIcon", &FormTeamWindow::fbIsonIcon)
        .field("isonSprite", &FormTeamWindow::isonSprite)
        .field("UnonSprite", &FormTeamWindow::UnonSprite)
        .method("CloseBtn", &FormTeamWindow::CloseBtn)
        .method("battleBtn", &FormTeamWindow::battleBtn)
        .method("openChatWindow", &FormTeamWindow::openChatWindow)
        .method("playTabSound", &FormTeamWindow::playTabSound)
        .method("ToggleTab", &FormTeamWindow::ToggleTab)
        .field("itempanel", &FormTeamWindow::itempanel)
        .field("weaponImg", &FormTeamWindow::weaponImg)
        .field("superImg", &FormTeamWindow::superImg)
        .field("weaponTx", &FormTeamWindow::weaponTx)
        .field("superTx", &FormTeamWindow::superTx)
        .field("curItemList", &FormTeamWindow::curItemList)
        .field("curItemList2", &FormTeamWindow::curItemList2)
        .method("GotoInvite", &FormTeamWindow::GotoInvite)
        .method("closeFriendPanel", &FormTeamWindow::closeFriendPanel)
        .method("ToggleItemTab", &FormTeamWindow::ToggleItemTab);
}

}  // namespace game
