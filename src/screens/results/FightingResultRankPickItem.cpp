/*
 * Fills the plunder row through the base cell's hooks: the rank on every refresh, the pick-up icon
 * when the member changes, and the plundered amount whenever there is a member. The icon depends
 * on the room, not on the member.
 */
#include "screens/results/FightingResultRankPickItem.h"

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultItemData.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/ResultSprites.h"

namespace game {

void FightingResultRankPickItem::showEveryTime(const FightingResultItemData& data) {
    // Written for empty places too, from the row's index plus one.
    if (rankId) rankId->setText(std::to_string(data.rankVal));
}

void FightingResultRankPickItem::showNewMember(const protocol::RoomUser&) {
    const auto& data = DataAccessor::instance();
    const auto config = data.configGetData();
    const auto items = data.itmGetData();
    if (!pickImg || !config || !items) return;
    const std::string icon =
        items->datGetItemIcon(config->dtcRoomIdToPickItemno(results::roomNo())).value_or("");
    // Pooled rows often have the right icon already, so it is loaded only when none is set or the
    // name differs.
    if (pickImg->sprite().empty() || pickImg->sprite() != icon)
        results::loadSprite(pickImg, "icon_item", icon);
}

void FightingResultRankPickItem::showMember(const FightingResultItemData& data) {
    const protocol::RoomUser& member = *data.userInfo;
    if (!pickCount) return;
    // One amount is shown, dollars before crystals: 500 and 30 show 500, 0 and 30 show 30, and 0
    // and 0 show 0.
    if (member.robdollar() != 0)
        pickCount->setText(std::to_string(member.robdollar()));
    else if (member.robcrystal() != 0)
        pickCount->setText(std::to_string(member.robcrystal()));
    else
        pickCount->setText("0");
}

// pickColours is true for this row, so team battles pass team or enemy colours here.
void FightingResultRankPickItem::setTextColor(glm::vec4 colour) {
    for (auto* text : {rankId.get(), userName.get(), pickCount.get()})
        if (text) text->setColor(colour);
}

void FightingResultRankPickItem::describe(engine::TypeBuilder<FightingResultRankPickItem>& t) {
    describeShared(t);
    t.field("pickImg", &FightingResultRankPickItem::pickImg)
        .field("rankId", &FightingResultRankPickItem::rankId)
        .field("pickCount", &FightingResultRankPickItem::pickCount)
        .field("unfocusImg", &FightingResultRankPickItem::unfocusImg);
}

}  // namespace game
