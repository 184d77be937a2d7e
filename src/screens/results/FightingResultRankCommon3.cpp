/*
 * Fills the row of the result panes in three steps called by the base cell: the victory mark on
 * every refresh, the VIP mark when the member changes, and the level and figures whenever there is
 * a member.
 */
#include "screens/results/FightingResultRankCommon3.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultItemData.h"
#include "screens/results/RankIcons.h"

namespace game {

// An empty place gets this too, though the base then makes the row transparent.
void FightingResultRankCommon3::showEveryTime(const FightingResultItemData& data) {
    if (victoryImg) victoryImg->gameObject()->SetActive(data.isVictory);
}

// Runs once per member shown, so a changed VIP value for the same member is not picked up by a
// plain refresh.
void FightingResultRankCommon3::showNewMember(const protocol::RoomUser& member) {
    rank_icons::showVip(vipImg, member.vip());
}

void FightingResultRankCommon3::showMember(const FightingResultItemData& data) {
    const protocol::RoomUser& member = *data.userInfo;
    if (mvpImg) mvpImg->gameObject()->SetActive(data.isMVP);
    if (lvTx) lvTx->setText(fmt::format("Lv{0}", member.lv()));
    if (killObj) killObj->setText(std::to_string(member.kill()));
    // Despite its name, scoreTx shows the deaths.
    if (scoreTx) scoreTx->setText(std::to_string(member.killed()));
    warnKillblood(member);
}

void FightingResultRankCommon3::setTextColor(glm::vec4 colour) {
    for (auto* text : {userName.get(), lvTx.get(), killObj.get(), scoreTx.get()})
        if (text) text->setColor(colour);
    // The add-friend image takes the text colour as well, so it matches the row's lettering.
    if (focusImg) focusImg->setColor(colour);
}

void FightingResultRankCommon3::describe(engine::TypeBuilder<FightingResultRankCommon3>& t) {
    describeShared(t);
    t.field("mvpImg", &FightingResultRankCommon3::mvpImg)
        .field("vipImg", &FightingResultRankCommon3::vipImg)
        .field("victoryImg", &FightingResultRankCommon3::victoryImg)
        .field("lvTx", &FightingResultRankCommon3::lvTx)
        .field("killObj", &FightingResultRankCommon3::killObj)
        .field("scoreTx", &FightingResultRankCommon3::scoreTx);
}

}  // namespace game
