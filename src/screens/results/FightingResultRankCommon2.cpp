/*
 * Fills the compact row with the MVP mark, kills and deaths on each refresh that has a member.
 * Loading, colouring and hiding stay with the base cell, which skips the rank icon and the friend
 * control for this row.
 */
#include "screens/results/FightingResultRankCommon2.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultItemData.h"

namespace game {

// Reached only after the base has found a member, so userInfo can be dereferenced.
void FightingResultRankCommon2::showMember(const FightingResultItemData& data) {
    const protocol::RoomUser& member = *data.userInfo;
    if (mvpImg) mvpImg->gameObject()->SetActive(data.isMVP);
    if (killObj) killObj->setText(std::to_string(member.kill()));
    if (killedObj) killedObj->setText(std::to_string(member.killed()));
    warnKillblood(member);
}

// Controls that the layout leaves unset are skipped.
void FightingResultRankCommon2::setTextColor(glm::vec4 colour) {
    for (auto* text : {userName.get(), killObj.get(), killedObj.get()})
        if (text) text->setColor(colour);
}

void FightingResultRankCommon2::describe(engine::TypeBuilder<FightingResultRankCommon2>& t) {
    describeShared(t);
    t.field("mvpImg", &FightingResultRankCommon2::mvpImg)
        .field("killObj", &FightingResultRankCommon2::killObj)
        .field("killedObj", &FightingResultRankCommon2::killedObj);
}

}  // namespace game
