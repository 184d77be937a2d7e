/*
 * Fills one pooled row of the result and in-battle lists, and sends a friend application from its
 * button. A refresh first decides whether the place is taken; an empty place hides its parts and
 * stops there. Otherwise the member's figures are written and the colours chosen from ownership,
 * battle type and team. The member is kept in rudata, which FocusBtn relies on later, so a press
 * does nothing before the first filled refresh.
 */
#include "screens/results/FightingResultItem.h"

#include <cmath>

#include "base/Errors.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "net/PlayerModules.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultItemData.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/ResultSprites.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// Takes channels from 0 to 255 and divides by a float, as integer division would turn every value
// below 255 into 0.
glm::vec4 rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

}  // namespace

void FightingResultItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<FightingResultItemData>(&value);
    if (!data) throw InvalidOperationError("a result row takes a FightingResultItemData");
    // Either sign of an empty place is enough, the flag or a missing member, so the code below can
    // dereference the member without another test.
    const bool empty = data->isNull || !data->userInfo;
    for (engine::GameObject* part : {part1.get(), part2.get()})
        if (part) part->SetActive(!empty);
    if (Bg) Bg->gameObject()->SetActive(!empty);
    if (empty) return;
    rudata = data->userInfo;
    const protocol::RoomUser& member = *rudata;
    // The list names its rows "item&<index>".
    const std::string& name = gameObject()->name();
    // The index counts from 0 and the shown rank from 1, so "item&4" reads 5. Without an '&' the
    // label keeps its text.
    const auto amp = name.find('&');
    if (RankID && amp != std::string::npos)
        RankID->setText(std::to_string(std::stoi(name.substr(amp + 1)) + 1));
    results::loadFlag(countryImg, member.country());
    results::loadMilitaryIcon(rankIcon, member.militaryrank());
    if (UserNameText) {
        // Has to be off when the name is shown, or tags inside a player's name would be applied as
        // formatting.
        UserNameText->setSupportRichText(false);
        UserNameText->setText(member.name());
    }
    if (UserKillText) UserKillText->setText(std::to_string(member.kill()));
    if (UserBekillText) UserBekillText->setText(std::to_string(member.killed()));
    if (UserScoreText)
        UserScoreText->setText(std::to_string(member.reward() ? member.reward()->tscore() : 0));
    // A contribution that was not specified shows 0; a given one loses its fraction, so 87.9 reads
    // 87.
    if (dpsTx)
        dpsTx->setText(member.contributeSpecified()
                           ? std::to_string(static_cast<std::int64_t>(member.contribute()))
                           : "0");
    const bool own = member.id() == results::myId();
    if (SelfBg) SelfBg->gameObject()->SetActive(own);
    // Left unset when no case below matches. The labels and the mark then keep the colours they
    // already have.
    std::optional<glm::vec4> text, mark;
    if (own) {
        text = glm::vec4(0, 0, 0, 1);
        mark = rgb(0, 159, 236);
        if (splitline) splitline->setColor(glm::vec4(0, 0, 0, 1));
    } else {
        const std::string type = results::battleType();
        const RoomCaster* room = results::room();
        // False without a room, so in a team battle another player then gets the opponents'
        // colours.
        const bool ownTeam = room && member.teamid() == room->RumGetPlayerTeamId();
        // Here the team decides both colours: light blue text with a blue mark for the local
        // player's side, pale red text with a red mark for the other.
        if (type == "TEAM_CAPTURE_BATLE" || type == "TEAM_BATLE" || type == "PK_FREE_BATLE") {
            text = ownTeam ? rgb(177, 236, 255) : rgb(214, 147, 152);
            // The same blue as for the local player's own row, so the whole side shares one mark.
            mark = ownTeam ? rgb(0, 159, 236) : rgb(233, 36, 65);
        } else if (type == "TUTORIAL_FB" || type == "FREE_BATLE") {
            text = glm::vec4(1, 1, 1, 1);
            mark = rgb(233, 36, 65);
        }
    }
    if (text)
        for (const auto& label : texts)
            if (label) label->setColor(*text);
    if (mark && markImg) markImg->setColor(*mark);
}

void FightingResultItem::FocusBtn() {
    Player* player = Player::current();
    // Leaves early when the focus object is already showing, when no member has been filled in, or
    // when there is no current player to send the request.
    if ((focus && focus->activeSelf()) || !rudata || !player) return;
    // A computer tank takes no friend application.
    if (rudata->controlby() != 0) return;
    player->modules().sevFriendApplyRequest(rudata->id());
    // The button's look changes as soon as the request is sent, without waiting for an answer.
    if (focusTx) focusTx->SetActive(true);
    if (Unfocus) Unfocus->SetActive(false);
}

void FightingResultItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    // Runs the enabling step for a new row too, so its scale is 1 from the start.
    objEnable();
}

void FightingResultItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1));
}

void FightingResultItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // Hidden on return to the pool, so that the next member shown in this row does not inherit the
    // mark.
    if (mvpImage) mvpImage->gameObject()->SetActive(false);
}

void FightingResultItem::describe(engine::TypeBuilder<FightingResultItem>& t) {
    t.field("texts", &FightingResultItem::texts)
        .field("part1", &FightingResultItem::part1)
        .field("part2", &FightingResultItem::part2)
        .field("SelfBg", &FightingResultItem::SelfBg)
        .field("Bg", &FightingResultItem::Bg)
        .field("RankID", &FightingResultItem::RankID)
        .field("countryImg", &FightingResultItem::countryImg)
        .field("rankIcon", &FightingResultItem::rankIcon)
        .field("UserNameText", &FightingResultItem::UserNameText)
        .field("UserKillText", &FightingResultItem::UserKillText)
        .field("UserBekillText", &FightingResultItem::UserBekillText)
        .field("UserScoreText", &FightingResultItem::UserScoreText)
        .field("mvpImage", &FightingResultItem::mvpImage)
        .field("aceImage", &FightingResultItem::aceImage)
        .field("markImg", &FightingResultItem::markImg)
        .field("splitline", &FightingResultItem::splitline)
        .field("dpsTx", &FightingResultItem::dpsTx)
        .field("friendBtn", &FightingResultItem::friendBtn)
        .field("Unfocus", &FightingResultItem::Unfocus)
        .field("focus", &FightingResultItem::focus)
        .field("focusTx", &FightingResultItem::focusTx)
        .method("FocusBtn", &FightingResultItem::FocusBtn);
}

}  // namespace game
