/*
 * Fills one fixed row of the all-players board from a room member and colours it by its relation
 * to the local player. The current room supplies the local team and the id for the revenge mark;
 * the member supplies everything else. The rank number is not set here, because the row does not
 * know its place: the window writes it after calling refreshRankUI.
 */
#include "screens/results/FightingRankItem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperStanding.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_user.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/ResultSprites.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

constexpr glm::vec4 kOwnSign{34 / 255.0f, 156 / 255.0f, 214 / 255.0f, 1};
constexpr glm::vec4 kOtherSign{229 / 255.0f, 35 / 255.0f, 62 / 255.0f, 1};

}  // namespace

// Drops the fraction without rounding: 12.9 shows 12 and -0.7 shows 0.
std::string FightingRankItem::contributionText(float contribute) {
    return std::to_string(static_cast<std::int64_t>(std::trunc(contribute)));
}

void FightingRankItem::refreshRankUI(const std::shared_ptr<protocol::RoomUser>& member) {
    // Without a member the row keeps its former content; hiding it is left to the caller.
    if (!member) return;
    rudata = member;
    Curteamid = member->teamid();
    const RoomCaster* room = results::room();
    // Set on each refresh in both directions, so the mark goes away once the id no longer matches
    // or there is no room.
    if (reveageImg) reveageImg->gameObject()->SetActive(room && member->id() == room->reveageId);
    if (lastRankId.empty() || lastRankId != HelperStanding::scoreIdGet(member->termlv())) {
        // Hidden before asking: a loaded bundle answers at once, and its image must stay shown.
        if (UserLvIcon) UserLvIcon->gameObject()->SetActive(false);
        if (City) City->gameObject()->SetActive(false);
        results::loadMilitaryIcon(UserLvIcon, member->militaryrank());
        results::loadFlag(City, member->country());
    }
    if (UserNameText) {
        UserNameText->setSupportRichText(false);
        UserNameText->setText(member->name());
    }
    if (UserKillText) UserKillText->setText(std::to_string(member->kill()));
    if (UserBekillText) UserBekillText->setText(std::to_string(member->killed()));
    if (DpsText) DpsText->setText(contributionText(member->contribute()));
    // A member without a reward object shows a score of 0.
    if (scoreTx) scoreTx->setText(member->reward() ? std::to_string(member->reward()->tscore()) : "0");
    const bool own = member->id() == results::myId();
    if (SelfBgObj) SelfBgObj->SetActive(own);
    if (OtherBgObj) OtherBgObj->SetActive(!own);
    // These defaults, white text and the own-side sign, hold for another player in a battle type
    // without teams.
    glm::vec4 text{1, 1, 1, 1}, sign = kOwnSign;
    if (own) {
        text = {0, 0, 0, 1};
    } else {
        const std::string type = results::battleType();
        const bool teams = type == "TEAM_CAPTURE_BATLE" || type == "TEAM_BATLE" || type == "FREE_BATLE";
        // Without a room the local team is unknown, and in a team battle another player then
        // counts as an opponent. If the local team is 2, a member of team 2 keeps the blue sign
        // and one of team 1 gets the red.
        if (teams && !(room && member->teamid() == room->RumGetPlayerTeamId())) sign = kOtherSign;
    }
    // Entries may be unset references, hence the test for each label.
    for (const auto& label : ContentText)
        if (label) label->setColor(text);
    if (TeamSign) TeamSign->setColor(sign);
}

void FightingRankItem::describe(engine::TypeBuilder<FightingRankItem>& t) {
    t.field("RankNo", &FightingRankItem::RankNo)
        .field("UserNameText", &FightingRankItem::UserNameText)
        .field("UserKillText", &FightingRankItem::UserKillText)
        .field("UserBekillText", &FightingRankItem::UserBekillText)
        .field("DpsText", &FightingRankItem::DpsText)
        .field("scoreTx", &FightingRankItem::scoreTx)
        .field("UserLvIcon", &FightingRankItem::UserLvIcon)
        .field("City", &FightingRankItem::City)
        .field("TeamSign", &FightingRankItem::TeamSign)
        .field("reveageImg", &FightingRankItem::reveageImg)
        .field("SelfBgObj", &FightingRankItem::SelfBgObj)
        .field("OtherBgObj", &FightingRankItem::OtherBgObj)
        .field("ContentText", &FightingRankItem::ContentText);
}

}  // namespace game
