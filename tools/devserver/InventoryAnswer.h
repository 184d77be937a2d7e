#pragma once
// Included by the inventory servers' .cpp files only.
#include "ActiveClaimKit.h"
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
// the response (for a `data` part) and returns the code. The player's records are kept before it runs
// and put back when it refuses (or fails, or the state cannot be saved), so a request refused part-way
// leaves no partial change. On success what it paid counts towards the spending activities, the state is
// saved and the reply carries the ledger's change set.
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
    PlayerStates::Kept kept = ctx.states.keep(caller.account->id);
    PlayerLedger ledger(caller.account->id, *caller.state);
    Response response;
    std::int32_t code = codes::kBadInput;
    try {
        code = body(*request, ledger, response);
        if (code == codes::kOk) {
            activeclaims::countSpending(ctx.data, ledger);  // a purchase counts towards the spending steps
            ctx.states.save(caller.account->id);
        }
    } catch (...) {
        ctx.states.restore(std::move(kept));
        throw;
    }
    auto base = envelope(frame, code);
    if (code == codes::kOk) {
        base->set_change(ledger.change());
        if (ledger.deleted()) base->set_delete(ledger.deleted());
    } else {
        ctx.states.restore(std::move(kept));
    }
    response.set_responseBase(base);
    reply(server, session, frame, response);
}

}  // namespace devserver
