#pragma once
// Included by the inventory servers' .cpp files only.
#include "InventoryKit.h"
#include "Replies.h"

namespace devserver {

// What every inventory server works with.
struct InventoryContext {
    const InventoryData& data;
    PlayerStates& states;
    const LoginServers& logins;
};

// Answers one request of the session's player. `body` gets the decoded request, the player's ledger and
// the response (for a `data` part) and returns the code; it checks everything before it changes a
// record, so a refusal leaves the player as they were. On success the state is saved and the reply
// carries the ledger's change set.
template <class Request, class Response, class Body>
void serve(const InventoryContext& ctx, DevServer& server, const Session& session, const DecodedFrame& frame,
           Body body) {
    const Caller caller = callerOf(ctx.logins, ctx.states, session);
    std::shared_ptr<Request> request;
    try {
        request = decode<Request>(frame);
    } catch (const std::exception& error) {
        logLine(std::string("undecodable request: ") + error.what());
    }
    if (!caller.account || !request) return replyCode<Response>(server, session, frame, codes::kBadInput);
    PlayerLedger ledger(caller.account->id, *caller.state);
    Response response;
    const std::int32_t code = body(*request, ledger, response);
    auto base = envelope(frame, code);
    if (code == codes::kOk) {
        ctx.states.save(caller.account->id);
        base->set_change(ledger.change());
        if (ledger.deleted()) base->set_delete(ledger.deleted());
    }
    response.set_responseBase(base);
    reply(server, session, frame, response);
}

}  // namespace devserver
