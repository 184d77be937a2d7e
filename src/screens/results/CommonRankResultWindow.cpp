/*
 * Fills a result pane with player rows, either as one ranking of everybody, as one of its two
 * columns, or as a single team. refreshResult picks the path; each path collects the data from the
 * room, builds the rows and hands them to fill. On the way the paths also update curTmpVictory on
 * the shared room, so a refresh changes more than the display. The pane's type, set in loadWindow,
 * decides the row template.
 */
#include "screens/results/CommonRankResultWindow.h"

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataScene.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "protocol/room/room_user.h"
#include "screens/results/ResultRoom.h"
#include "services/room_team/RoomCaster.h"
#include "ui/ItemPanel.h"

namespace game {

CommonRankResultWindow* CommonRankResultWindow::loadWindow(engine::Transform* parent,
                                                           const std::string& type) {
    engine::GameObject* pane = loadTemplate(parent, type == "fighting" ? kFightingTemplate : kResultTemplate);
    // Null comes back when the template is missing or carries no such component, so the caller has
    // to check before refreshing.
    auto* window = pane ? pane->GetComponent<CommonRankResultWindow>() : nullptr;
    if (window) window->type_ = type;
    return window;
}

void CommonRankResultWindow::refreshResult(std::int64_t teamId, bool oneToTwo, std::int64_t secondTeam) {
    if (teamId != -1) return refreshTeam(teamId);
    // Column -1 means the undivided list. With oneToTwo set, secondTeam 0 selects the first column
    // and any other value the second.
    refreshAll(oneToTwo ? (secondTeam == 0 ? 0 : 1) : -1);
}

// Builds one row per place and pads places without a player with empty rows. With 10 people, 7
// players, 3 winners and column 1, the members are places 5 and 6, count and offset are 5, so rows
// 0 and 1 are filled and rows 2 to 4 empty. Adding the offset turns the row back into the overall
// place: 0 + 5 is not below 3, so that player has lost.
std::vector<FightingResultItemData> CommonRankResultWindow::rankRows(const Ranking& ranking, int column,
                                                                     OwnResult& ownResult) {
    std::vector<std::shared_ptr<protocol::RoomUser>> members;
    std::int32_t count = 0, offset = 0;
    const auto size = static_cast<std::int32_t>(ranking.sorted.size());
    if (column < 0) {
        members = ranking.sorted;
        count = ranking.tutorial ? std::max(ranking.people, size) : ranking.people;
    } else {
        const std::int32_t half = ranking.people / 2;
        const std::int32_t begin = column == 0 ? 0 : half, end = column == 0 ? half : ranking.people;
        for (std::int32_t p = begin; p < end && p < size; ++p) members.push_back(ranking.sorted[p]);
        std::int32_t people = ranking.people;
        if (ranking.tutorial) people = std::max(people, static_cast<std::int32_t>(members.size()));
        count = people < 2 ? 0 : people / 2;
        offset = column == 0 ? 0 : count;
    }
    std::vector<FightingResultItemData> rows;
    for (std::int32_t i = 0; i < count; ++i) {
        if (i >= static_cast<std::int32_t>(members.size())) {
            rows.emplace_back(i, nullptr, true, false, false, false);
            continue;
        }
        const auto& member = members[i];
        const bool winner = i + offset < ranking.winners;
        rows.emplace_back(i, member, false, i == 0, member->id() == ranking.mvp, ranking.over && winner);
        // Written only once the battle is over and the player is in this column; otherwise the
        // caller's NONE stays.
        if (ranking.over && member->id() == ranking.me) ownResult = winner ? OwnResult::WON : OwnResult::LOST;
    }
    return rows;
}

void CommonRankResultWindow::refreshAll(int column) {
    RoomCaster* room = results::room();
    if (!room) return;
    const auto& data = DataAccessor::instance();
    const auto config = data.configGetData();
    Ranking ranking;
    ranking.sorted = room->RumGetPopUser(0, true);
    // An empty list leaves both the rows and the room's victory state as they were.
    if (ranking.sorted.empty()) return;
    const auto size = static_cast<std::int32_t>(ranking.sorted.size());
    ranking.winners = config ? config->dtcGetBattleWinningNum(size) : 0;
    ranking.people = results::scenePeople();
    ranking.tutorial = results::battleType() == "TUTORIAL_FB";
    ranking.over = RoomCaster::roomState == RoomCaster::RoomState::OVER;
    ranking.mvp = room->mvpUserId;
    ranking.me = results::myId();
    const bool pick = config && config->dtcIsPickGamePlay(results::roomNo());
    if (pick) room->curTmpVictory = RoomCaster::VictoryState::VS_NONE;
    OwnResult own = OwnResult::NONE;
    const auto rows = rankRows(ranking, column, own);
    // NONE is not written back, so refreshing the column without the player does not wipe the
    // result found by the other one. In pick play the state stays VS_NONE, as set above.
    if (!pick && own != OwnResult::NONE)
        room->curTmpVictory = own == OwnResult::WON ? RoomCaster::VictoryState::VS_VICTORY
                                                    : RoomCaster::VictoryState::VS_FAILED;
    fill(rows);
}

void CommonRankResultWindow::refreshTeam(std::int64_t teamId) {
    RoomCaster* room = results::room();
    if (!room) return;
    peopleMax = results::scenePeople();
    roomBattleType = results::battleType();
    // Only zero or non-zero matters here: the opposing team's id comes from the room, not from
    // teamId.
    const std::int64_t side = teamId != 0 ? room->RumGetOtherTeamId() : room->RumGetPlayerTeamId();
    // Capture battles take their scores from the summed capture data, the other types from the
    // room's running scores.
    if (roomBattleType == "TEAM_CAPTURE_BATLE") {
        const auto sums = results::captureSums(room->roomTeamCaptureBattle.get(), room->RumGetPlayerTeamId());
        usScore = static_cast<std::int32_t>(sums.own);
        enmeyScore = static_cast<std::int32_t>(sums.other);
    } else {
        usScore = room->usScore;
        enmeyScore = room->themScore;
    }
    room->curTmpVictory =
        results::victoryState(results::roomOutcome(*room, roomBattleType, results::roomNo()));
    const auto members = room->RumGetPopUser(side, true);
    // Raised to the number of members, so peopleMax is never below the rows shown.
    peopleMax = std::max(peopleMax, static_cast<std::int32_t>(members.size()));
    std::vector<FightingResultItemData> rows;
    for (std::size_t i = 0; i < members.size(); ++i)
        rows.emplace_back(static_cast<int>(i), members[i], false, false, members[i]->id() == room->mvpUserId,
                          false);
    fill(rows);
}

void CommonRankResultWindow::fill(const std::vector<FightingResultItemData>& rows) {
    if (!itemPanel) return;
    // The rows are copied into a shared list, so the caller's vector may end with its method.
    auto datas = std::make_shared<PanelData>(rows.begin(), rows.end());
    itemPanel->itpRefreshItem(datas, type_ == "fighting" ? kFightingRow : kResultRow, {});
}

void CommonRankResultWindow::describe(engine::TypeBuilder<CommonRankResultWindow>& t) {
    t.field("itemPanel", &CommonRankResultWindow::itemPanel)
        .field("spliteLineImg", &CommonRankResultWindow::spliteLineImg)
        .field("isShowTeamScore", &CommonRankResultWindow::isShowTeamScore);
}

}  // namespace game
