/*
 * Fills the full result row through the hooks that the base cell calls from itemRefresh. The rank
 * and victory mark are written before the base checks for a member, the other figures after it.
 * Each control is optional, so a layout may leave some out.
 */
#include "screens/results/FightingResultRankCommon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultItemData.h"

namespace game {

// Uses row data alone, as an empty place arrives here with a null userInfo.
void FightingResultRankCommon::showEveryTime(const FightingResultItemData& data) {
    if (rankId) rankId->setText(std::to_string(data.rankVal));
    if (victoryImg) victoryImg->gameObject()->SetActive(data.isVictory);
}

void FightingResultRankCommon::showMember(const FightingResultItemData& data) {
    // The base returns early for an empty place, so userInfo is set here.
    const protocol::RoomUser& member = *data.userInfo;
    if (aceImg) aceImg->gameObject()->SetActive(data.isACE);
    if (mvpImg) mvpImg->gameObject()->SetActive(data.isMVP);
    if (killObj) killObj->setText(std::to_string(member.kill()));
    if (killedObj) killedObj->setText(std::to_string(member.killed()));
    // A member without a reward shows a score of 0, and an unreported damage figure likewise shows
    // 0.
    if (scoreObj) scoreObj->setText(std::to_string(member.reward() ? member.reward()->tscore() : 0));
    if (dpsObj) dpsObj->setText(member.killbloodSpecified() ? std::to_string(member.killblood()) : "0");
    warnKillblood(member);
}

// Called by the base when the member changes, not on each refresh.
void FightingResultRankCommon::setTextColor(glm::vec4 colour) {
    for (auto* text :
         {rankId.get(), userName.get(), killObj.get(), killedObj.get(), dpsObj.get(), scoreObj.get()})
        if (text) text->setColor(colour);
}

void FightingResultRankCommon::describe(engine::TypeBuilder<FightingResultRankCommon>& t) {
    // Registers the fields and the FocusBtn method common to the cells; the calls below add this
    // row's own.
    describeShared(t);
    t.field("aceImg", &FightingResultRankCommon::aceImg)
        .field("mvpImg", &FightingResultRankCommon::mvpImg)
        .field("victoryImg", &FightingResultRankCommon::victoryImg)
        .field("unfocusImg", &FightingResultRankCommon::unfocusImg)
        .field("rankId", &FightingResultRankCommon::rankId)
        .field("killObj", &FightingResultRankCommon::killObj)
        .field("killedObj", &FightingResultRankCommon::killedObj)
        .field("dpsObj", &FightingResultRankCommon::dpsObj)
        .field("scoreObj", &FightingResultRankCommon::scoreObj);
}

}  // namespace game
