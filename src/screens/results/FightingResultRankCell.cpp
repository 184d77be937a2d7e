/*
 * Drives a pooled result row from the data handed to itemRefresh, leaving the details to the hooks
 * that derived rows override. A refresh runs the every-time hook, hides the row if it has no
 * member, does the costly loading and colouring if the member changed, and then writes the current
 * figures. The friend control is redrawn for a new member and on the social focus event, to which
 * the cell listens while it is enabled. userInfo and lastUserId are the state that the refresh and
 * the friend control share.
 */
#include "screens/results/FightingResultRankCell.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "core/Logger.h"
#include "core/MemberListener.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultItemData.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/ResultSprites.h"
#include "services/room_team/RoomCaster.h"

namespace game {

// Nothing is touched while the own id is still 0, since own and other rows could not be told
// apart.
void FightingResultRankCell::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<FightingResultItemData>(&value);
    if (!data) throw InvalidOperationError("a result row takes a FightingResultItemData");
    if (results::myId() == 0) return;
    userInfo = data->userInfo;
    // This hook also runs for an empty place, so an override must not read userInfo from the data.
    showEveryTime(*data);
    if (!userInfo) {
        // The object stays active and is just made transparent. lastUserId is kept too, so the
        // same member coming back needs no reloading.
        if (canvasGroup) canvasGroup->setAlpha(0);
        return;
    }
    if (canvasGroup) canvasGroup->setAlpha(1);
    const protocol::RoomUser& member = *userInfo;
    if (member.id() != lastUserId) {
        // Set before the steps below, because FocusUpdate reads lastUserId. A refresh with the
        // same id, say after one more kill, goes straight to showMember.
        lastUserId = member.id();
        results::loadFlag(countryImg, member.country());
        const bool own = member.id() == results::myId();
        if (bg) bg->setColor(own ? selfBg : otherBg);
        if (hasRankIcon()) results::loadMilitaryIcon(rankImg, member.militaryrank());
        showNewMember(member);
        showColours(member, own);
        // Names are players' own texts: shown as they are, never as markup.
        if (userName) {
            userName->setSupportRichText(false);
            userName->setText(member.name());
        }
        if (hasFriendControl()) FocusUpdate();
    }
    showMember(*data);
}

void FightingResultRankCell::showColours(const protocol::RoomUser& member, bool own) {
    if (own) {
        if (splitLine) splitLine->setColor(TEXT_COLOR_BLACK);
        if (groupMark) groupMark->setColor(FRIEND_MARK_COLOR);
        setTextColor(TEXT_COLOR_BLACK);
        return;
    }
    if (splitLine) splitLine->setColor(TEXT_COLOR_WHITE);
    const std::string type = results::battleType();
    const RoomCaster* room = results::room();
    const bool ownTeam = room && member.teamid() == room->RumGetPlayerTeamId();
    // In these types the group mark tells the teams apart in each row, but the text does so just
    // where pickColours is true; elsewhere it is white. A type named in neither branch leaves text
    // and mark as they were.
    if (type == "TEAM_CAPTURE_BATLE" || type == "TEAM_BATLE" || type == "PK_FREE_BATLE") {
        if (pickColours())
            setTextColor(ownTeam ? TEAM_TEXT_COLOR : ENEMY_TEXT_COLOR);
        else
            setTextColor(TEXT_COLOR_WHITE);
        if (groupMark) groupMark->setColor(ownTeam ? FRIEND_MARK_COLOR : ENEMY_MARK_COLOR);
    } else if (type == "TUTORIAL_FB" || type == "FREE_BATLE" || (pickColours() && type == "FREE_ROB_BATLE")) {
        setTextColor(TEXT_COLOR_WHITE);
        if (groupMark) groupMark->setColor(ENEMY_MARK_COLOR);
    }
}

void FightingResultRankCell::warnKillblood(const protocol::RoomUser& member) {
    if (member.id() == results::myId() && member.killbloodSpecified())
        Logger::LogWarning(fmt::format("userInfo.userInfo.killblood == {0}", member.killblood()), "yellow");
}

// The control is hidden in a valid room state, without a player, on the own row and for someone
// who is already a friend. A pending application leaves it visible but switched off.
void FightingResultRankCell::FocusUpdate() {
    if (!userInfo || !focusImg) return;
    Player* player = Player::current();
    const bool hide = RoomCaster::isValidRoomState() || !player || lastUserId == results::myId() ||
                      player->modules().isFocusedFriend(lastUserId);
    focusImg->gameObject()->SetActive(!hide);
    if (hide || !focusBtn) return;
    // A computer tank's control keeps its state: a press switches it off without applying.
    if (player->modules().ApplyFriendListContains(lastUserId))
        focusBtn->setInteractable(false);
    else if (userInfo->controlby() == 0)
        focusBtn->setInteractable(true);
}

void FightingResultRankCell::FocusBtn() {
    HelperGeneral::hlpPlyButtonSound();
    Player* player = Player::current();
    if (!userInfo || !player) return;
    // A computer tank takes no friend application.
    if (userInfo->controlby() != 0) {
        if (focusBtn) focusBtn->setInteractable(false);
        return;
    }
    // The friend list is asked again at the press. The button is not switched off here:
    // FocusUpdate does that once the application list contains the member.
    if (player->modules().isFocusedFriend(lastUserId)) return;
    player->modules().sevFriendApplyRequest(lastUserId);
}

// listening_ makes repeated calls harmless, so a cell that is disabled and then destroyed
// unsubscribes once. The subscription holds a plain this, which must not outlive the cell.
void FightingResultRankCell::listen(bool on) {
    if (!hasFriendControl() || on == listening_) return;
    listening_ = on;
    listenMember<>(on, gameEventName(GameEvents::EVT_SOCIAL_FOCUS_UPDATE), this,
                   &FightingResultRankCell::FocusUpdate);
}

void FightingResultRankCell::objEnable() {
    listen(true);
    ObjectCache::objEnable();
    // A reused cell starts at scale 1 whatever scale it had before.
    transform()->setLocalScale(glm::vec3(1));
}

void FightingResultRankCell::objDisable(engine::Transform* poolroot) {
    listen(false);
    ObjectCache::objDisable(poolroot);
}

void FightingResultRankCell::OnDestroy() {
    listen(false);
    ObjectCache::OnDestroy();
}

}  // namespace game
