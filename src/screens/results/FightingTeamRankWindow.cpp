/*
 * Picks the score board's panes for the running battle type and keeps their figures current.
 * onInit stores the battle type and loads one or two panes, so it has to run before onOpen, whose
 * refresh fills whatever was loaded. A refresh that runs to its end starts a coroutine that waits
 * and refreshes again, which makes the loop. Enabling and disabling the object attaches and
 * detaches the battle events; these either mark the board dirty or, on a revive, hide it.
 */
#include "screens/results/FightingTeamRankWindow.h"

#include <fmt/format.h>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataCapture.h"
#include "data/DataScene.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/room/room_tank.h"
#include "screens/results/CommonRankResultWindow.h"
#include "screens/results/FreePickResultWindow.h"
#include "screens/results/ResultRoom.h"
#include "services/room_team/RoomCaster.h"

namespace game {

void FightingTeamRankWindow::setTitle() {
    if (resultTitleObj) resultTitleObj->setText(results::roomTitle(results::roomNo(), results::sceneId()));
}

// The mode strings are compared exactly as spelled here, and onRefresh compares the stored copy
// again, so a new mode needs a branch in both. With an empty mode no pane is loaded.
void FightingTeamRankWindow::onInit() {
    roomUserMaxCount = results::scenePeople();
    curPlayMode = results::battleType();
    if (curPlayMode.empty()) return;
    if (curPlayMode == "TEAM_CAPTURE_BATLE" || curPlayMode == "TEAM_BATLE") {
        // Only a RectTransform has a size to set, hence the cast from the plain Transform
        // reference; a window of another kind keeps its size.
        if (auto* frame = dynamic_cast<engine::ui::RectTransform*>(windowTrans.get()))
            frame->setSizeDelta({900, 385});
        if (slitline) slitline->SetActive(true);
        setTitle();
        if (rankrootObj) rankrootObj->SetActive(true);
        // Team modes fill two panes, one per side. In the free modes baseRankWindow2 stays unset,
        // which is why the refresh checks each pane before using it.
        baseRankWindow = CommonRankResultWindow::loadWindow(rankRoot3.get(), "fighting");
        baseRankWindow2 = CommonRankResultWindow::loadWindow(rankRoot4.get(), "fighting");
    } else if (curPlayMode == "FREE_BATLE") {
        setTitle();
        baseRankWindow = CommonRankResultWindow::loadWindow(rankRoot.get(), "fighting");
    } else if (curPlayMode == "FREE_ROB_BATLE") {
        if (resultTitleObj) resultTitleObj->setText(Localization::Get("ui_rank_rob_title"));
        baseRankWindow = FreePickResultWindow::loadWindow(rankRoot.get(), "fighting");
    }
}

// The object is activated before the refresh, so the listeners are attached and the coroutine that
// the refresh starts runs on an active object.
void FightingTeamRankWindow::onOpen() {
    gameObject()->SetActive(true);
    onRefresh();
}

void FightingTeamRankWindow::onRefresh() {
    // Counted on entry, so a pass that returns early below counts too.
    ++refreshCount;
    RoomCaster* room = results::room();
    // The first argument picks the side: 0 for the first pane and 1 for the second. The free modes
    // pass -1 instead, as they have one pane for everybody.
    const auto both = [&] {
        if (baseRankWindow) baseRankWindow->refreshResult(0, false, 0);
        if (baseRankWindow2) baseRankWindow2->refreshResult(1, false, 0);
    };
    if (curPlayMode == "FREE_ROB_BATLE" || curPlayMode == "FREE_BATLE") {
        if (baseRankWindow) baseRankWindow->refreshResult(-1, false, 0);
    } else if (curPlayMode == "TEAM_CAPTURE_BATLE") {
        if (!RoomCaster::isValidRoomState() || !room) return;
        // The sums are split from the player's point of view: the player's team id decides which
        // captures count as own and which as other.
        const auto sums = results::captureSums(room->roomTeamCaptureBattle.get(), room->RumGetPlayerTeamId());
        // Shown only where the map has capture points and their mode row.
        if (const auto limit = results::captureLimit(results::sceneId())) {
            if (usScoreTx) usScoreTx->setText(std::to_string(sums.own));
            if (themScoreTx) themScoreTx->setText(std::to_string(sums.other));
        }
        both();
    } else if (curPlayMode == "TEAM_BATLE" && room) {
        if (usScoreTx) usScoreTx->setText(std::to_string(room->usScore));
        if (themScoreTx) themScoreTx->setText(std::to_string(room->themScore));
        both();
    }
    // Kill, contribution and enter events just set this flag; the figures themselves change on the
    // next timed pass. The flag is cleared once the panes have been handed the current state.
    isDirty = false;
    // The handle is kept so that OnDisable can stop the waiting pass.
    pending_ = StartCoroutine(refreshLater());
}

// Waits once and ends after calling onRefresh, which starts the next wait itself. The period is
// therefore the wait plus the time a refresh takes.
engine::Routine FightingTeamRankWindow::refreshLater() {
    co_await engine::WaitForSeconds{kRefreshSeconds};
    onRefresh();
}

void FightingTeamRankWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    gameObject()->SetActive(false);
}

void FightingTeamRankWindow::selfTankRevive(std::shared_ptr<protocol::RoomTank>) {
    gameObject()->SetActive(false);
}

// Attaches or detaches all four battle events together. The flag makes a repeated call with the
// same value do nothing, so no handler is registered twice.
void FightingTeamRankWindow::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        // The callbacks are members because detaching passes the same objects that were attached;
        // they are bound before the registration below uses them.
        revive_ = Callback<std::shared_ptr<protocol::RoomTank>>::bind(
            this, &FightingTeamRankWindow::selfTankRevive);
        kill_ = Callback<RMKillMsg>::bind(this, &FightingTeamRankWindow::killupdate);
        contribute_ = Callback<>::bind(this, &FightingTeamRankWindow::ContributeUpdate);
        enter_ = Callback<std::shared_ptr<protocol::RoomTank>, std::int64_t>::bind(
            this, &FightingTeamRankWindow::roominupdate);
    }
    listenGameEvent(on, GameEvents::EVT_BATTLE_REVIVE_SELF, revive_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_KILL, kill_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_RANK_UPDATE, contribute_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_ENTER, enter_);
}

void FightingTeamRankWindow::OnEnable() {
    listen(true);
}

void FightingTeamRankWindow::OnDisable() {
    listen(false);
    // Disabling ends the refresh loop.
    StopCoroutine(pending_);
}

void FightingTeamRankWindow::describe(engine::TypeBuilder<FightingTeamRankWindow>& t) {
    t.field("usScoreTx", &FightingTeamRankWindow::usScoreTx)
        .field("themScoreTx", &FightingTeamRankWindow::themScoreTx)
        .field("resultTitleObj", &FightingTeamRankWindow::resultTitleObj)
        .field("resultTitleObj2", &FightingTeamRankWindow::resultTitleObj2)
        .field("rankRoot", &FightingTeamRankWindow::rankRoot)
        .field("rankRoot3", &FightingTeamRankWindow::rankRoot3)
        .field("rankRoot4", &FightingTeamRankWindow::rankRoot4)
        .field("windowTrans", &FightingTeamRankWindow::windowTrans)
        .field("rankrootObj", &FightingTeamRankWindow::rankrootObj)
        .field("slitline", &FightingTeamRankWindow::slitline)
        .method("onInit", &FightingTeamRankWindow::onInit)
        .method("onOpen", &FightingTeamRankWindow::onOpen)
        .method("CloseWindow", &FightingTeamRankWindow::CloseWindow);
}

}  // namespace game
