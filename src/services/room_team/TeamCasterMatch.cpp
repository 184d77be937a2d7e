/*
 * Sends the match requests and, once the match broadcast arrives, waits until the room server is
 * known. The wait runs as a single routine in two phases: it first only watches the room until a
 * configured deadline, then asks for the distribution a limited number of times. Starting a new
 * wait stops the old one, and every way out of the routine clears the shared flag and handle.
 */
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperFormulas.h"
#include "engine/Engine.h"
#include "net/ResponseDecode.h"
#include "protocol/codec/envelopes.h"
#include "protocol/team/team_lifecycle.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomNet.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/RoomTeamServices.h"
#include "services/room_team/TeamCaster.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;

void TeamCaster::sevMateTeamRequest() {
    if (!beginRequest(C::MSG_ROOM_TEAM_MATE)) return;
    log("<---sevMateTeamRequest");
    auto request = std::make_shared<protocol::MateTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_MATE));
    send(C::MSG_ROOM_TEAM_MATE, request);
}

// Sends the same command as sevMateTeamRequest but takes no hold, and sets the waiting state
// itself before sending instead of leaving that to the broadcast.
void TeamCaster::sevTurEnterSceneRequest() {
    log("<---sevTurEnterSceneRequest");
    auto request = std::make_shared<protocol::MateTeamRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_MATE));
    if (GameNet* net = GameNet::instance()) net->userOfflineSend = true;
    RoomCaster::roomState = RoomCaster::RoomState::WAIT_DISTRIBUTE;
    send(C::MSG_ROOM_TEAM_MATE, request);
}

void TeamCaster::sevDistributeInfoRequest() {
    log("<---sevDistributeInfoRequest********************");
    auto request = std::make_shared<protocol::DistributeInfoRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TEAM_DISTRIBUTE));
    send(C::MSG_ROOM_TEAM_DISTRIBUTE, request);
}

void TeamCaster::sevMateTeamResponse(const std::optional<Bytes>& data) {
    log("--->sevMateTeamResponse");
    // Released before the code is checked, so a failed request does not block the next press.
    endRequest(C::MSG_ROOM_TEAM_MATE);
    const auto response = decodeBody<protocol::MateTeamResponse>(data);
    const auto& base = answer(response->responseBase(), "MateTeamResponse");
    if (base.code() != 1) HelperFormulas::hlpResponseError(base, true);
}

void TeamCaster::sevMateTeamBroadcast(const std::optional<Bytes>& data) {
    log("--->sevMateTeamBroadcast");
    decodeBody<protocol::MateTeamBroadcast>(data);
    broadcast(GameEvents::EVT_PLAYER_READY, false, curRoomId_);
    matchStartTime = gameClock();
    RoomCaster::roomState = RoomCaster::RoomState::WAIT_DISTRIBUTE;
    sWaitDistributeInfo();
    need<RoomChat>().setInvited(true);
    scripts_->call("GameHelper.ShowMateTeamMSGWindow_fight", {});
}

void TeamCaster::sWaitDistributeInfo() {
    log("sWaitDistributeInfo....");
    // Stops an earlier wait first; otherwise its handle would be overwritten and two routines
    // would poll and send side by side.
    sStopWaitDistributeInfo();
    waitRunning = need<RoomFlow>().startRoutine(waitDistributeInfo(), handleWaitDistributeInfo);
}

void TeamCaster::sStopWaitDistributeInfo() {
    // Makes repeated calls harmless, including one made after the routine has ended by itself.
    if (!waitRunning) return;
    waitRunning = false;
    need<RoomFlow>().stopRoutine(handleWaitDistributeInfo);
    handleWaitDistributeInfo = {};
}

engine::Routine TeamCaster::waitDistributeInfo() {
    const auto known = [this] { return room_ && room_->hasRoomServer(); };
    const auto ended = [] {
        waitRunning = false;
        handleWaitDistributeInfo = {};
    };
    const auto config = DataAccessor::instance().configGetData();
    // Without a config the deadline is the present moment, so the watching phase is skipped, and
    // with no intervals either the routine ends without a request.
    const float finalTime =
        gameClock() + static_cast<float>(config ? config->dtcGetTeamDistributeFinal() : 0);
    std::shared_ptr<const TimeoutRequestIntervals> intervals;
    try {
        if (config) intervals = config->dtcGetTimeoutRequestIntervals();
    } catch (const std::exception& error) {
        // A failure to read the intervals costs only the second phase; the watch up to the
        // deadline still runs.
        log(std::string("no distribution requests: ") + error.what(), "red");
    }
    while (gameClock() < finalTime) {
        if (known()) {
            ended();
            co_return;
        }
        co_await engine::WaitForSeconds{1.0};
    }
    log(std::string("waitDistributeInfo.... ") + (known() ? "True" : "False"));
    // Checked again because the server may have become known during the last one-second pause.
    if (known() || !intervals) {
        ended();
        co_return;
    }
    // A negative setting counts as 0, which means no pause between attempts.
    const float attemptTime = std::max(0.0f, intervals->DistributeInfoRequestAttemptTime);
    const std::int32_t attempts = intervals->DistributeInfoRequestAttemptCount;
    // Each round waits before it asks. With 3 attempts and a time of 1.2, the half-second steps
    // add up to 1.5, so requests go out at about 1.5, 3 and 4.5 seconds. The routine ends right
    // after the last one, and a count of 0 or less sends none.
    for (std::int32_t count = 0; count < attempts;) {
        float waited = 0;
        while (waited < attemptTime && !known()) {
            co_await engine::WaitForSeconds{0.5};
            waited += 0.5f;
        }
        // The pause also ends early once the server is known, and this check then keeps a needless
        // request from going out.
        if (known()) break;
        log("DistributeInfo AttemptCount.... " + std::to_string(count));
        ++count;
        sevDistributeInfoRequest();
    }
    ended();
}

}  // namespace game
