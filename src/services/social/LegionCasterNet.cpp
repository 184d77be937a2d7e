/*
 * Sends the player's legion requests and takes in the server's answers and pushes. A sender fills
 * the message that social::prepare gives it and hands it to social::post; most senders first take
 * a request hold, and without it they send nothing. Answers come back through the static handlers
 * that bind registers, and a handler looks up the logged-in service itself, because no object
 * comes with the call. Replies mostly run through legionReply, which either calls the success
 * callback or tells the screens of a refusal. Pushes answer no request: they are decoded first and
 * then handed to the service's own push methods.
 */
#include "protocol/codec/change_sets.h"
#include "protocol/legion/LegionSearch.h"
#include "protocol/legion/legion_broadcasts.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "services/ModuleServices.h"
#include "services/social/LegionCaster.h"
#include "services/social/RankEvents.h"
#include "services/social/SocialNet.h"

namespace game {
namespace {

using C = protocol::Commands;
using social::toast;

// The legion service of the logged-in player: replies after logout reach nobody.
LegionCaster* loggedIn() {
    ModuleServices* services = ModuleServices::loggedIn();
    // The service is a member of ModuleServices, so this pointer is good only as long as that
    // object. Handlers ask for it again on every message and do not keep it.
    return services ? &services->legionHandle : nullptr;
}

// The user record and the activity list of a reply's change set, when it has them.
void applyUserAndActive(const protocol::ResponseBase& base) {
    // Both lookups can come back empty, and then nothing is applied. The user part goes first; the
    // activity part follows only when its list has entries, so a reply with an empty list causes
    // no activity update.
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services || !base.change()) return;
    services->apply(*base.change(), {ChangePart::user});
    if (!base.change()->active().empty()) services->apply(*base.change(), {ChangePart::active});
}

// A reply of the legion service: refused, it also tells the legion screens, which stop waiting for it.
template <class Response, class OnSuccess>
bool legionReply(const std::optional<Bytes>& data, std::string_view logName, OnSuccess&& onSuccess,
                 bool showError = true) {
    // The result is kept so that the caller can add its own step for a refusal, as
    // sevLegionRankResponse does. showError reaches only handleReply: with false the refusal event
    // below still goes out.
    const bool ok =
        social::handleReply<Response>(data, logName, std::forward<OnSuccess>(onSuccess), showError);
    if (!ok) Messenger::Broadcast(LegionCaster::kRefusedEvent, false);
    return ok;
}

// A reply read for its header alone: the server time, then the error window on a failure.
template <class Response>
bool headerReply(const std::optional<Bytes>& data, std::string_view logName) {
    // The success callback is empty because the callers, creating and leaving a legion, get their
    // result as a separate record or push. showError keeps its default here, so a refusal is shown
    // to the player.
    return legionReply<Response>(data, logName, [](const auto&, const auto&) {});
}

// Logs and decodes a push, which has no result code to check. Callers look for the logged-in
// player only afterwards, so a push that comes after logout is still logged and decoded, then
// dropped.
template <class Push>
std::shared_ptr<Push> push(const std::optional<Bytes>& data, std::string_view logName) {
    // Logged before decoding, so the log names the push even when its body cannot be read.
    Logger::Log("--->" + std::string(logName), "white");
    return decodeBody<Push>(data);
}

}  // namespace

// ------------------------------------------------------------------ senders

void LegionCaster::sevLegionCreateRequest(const std::string& name, const std::string& photo,
                                          const std::string& country, std::int32_t jointype,
                                          const std::string& sign) {
    // The hold has no id here, so it covers the command as a whole: a second press while the first
    // is held sends no second creation, even under another name.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_CREATE)) return;
    if (auto out =
            social::prepare<protocol::LegionCreateRequest>(C::MSG_LEGION_CREATE, "sevLegionCreateRequest")) {
        auto& params = out->params();
        params.set_name(name);
        params.set_photo(photo);
        params.set_jointype(jointype);
        params.set_country(country);
        params.set_sign(sign);
        social::post(C::MSG_LEGION_CREATE, *out);
    }
}

void LegionCaster::sevLegionJoinRequest(std::int64_t id) {
    // The legion id is part of the hold's key. Asking for legion 7 twice sends one request, while
    // asking for 7 and then 9 sends both.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_JOIN, std::to_string(id))) return;
    // Set after the hold is taken, so a repeated call that the hold stops does not touch the
    // stored id.
    joinLegionId = id;
    if (auto out = social::prepare<protocol::LegionJoinRequest>(C::MSG_LEGION_JOIN, "sevLegionJoinRequest")) {
        out->params().set_id(id);
        social::post(C::MSG_LEGION_JOIN, *out);
    }
}

// The key is the application's id without the type. With an agree for application 7 on its way, a
// refuse for 7 is not sent, but an answer to application 8 is.
void LegionCaster::sevLegionJoinExamineRequest(std::int64_t id, std::int32_t type) {
    // Agree and refuse answer the same application: one of them goes until its answer.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_JOIN_EXAMINE, std::to_string(id))) return;
    if (auto out = social::prepare<protocol::LegionJoinExamineRequest>(C::MSG_LEGION_JOIN_EXAMINE,
                                                                       "sevLegionJoinExamineRequest")) {
        out->params().set_guid(id);
        out->params().set_type(type);
        social::post(C::MSG_LEGION_JOIN_EXAMINE, *out);
    }
}

void LegionCaster::sevLegionOutRequest(std::int64_t guid) {
    // Keyed by the departing member's guid, so departures of different members do not block one
    // another.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_OUT, std::to_string(guid))) return;
    if (auto out = social::prepare<protocol::LegionOutRequest>(C::MSG_LEGION_OUT, "sevLegionOutRequest")) {
        out->params().set_guid(guid);
        social::post(C::MSG_LEGION_OUT, *out);
    }
}

// Sends just the settings that change. An empty optional leaves its field unset, and so does a
// jointype of -1; an optional holding an empty string is still sent, as an empty text. To change
// the name alone, pass the name, -1 and no other value.
void LegionCaster::sevLegionBaseChangeRequest(const std::optional<std::string>& name,
                                              const std::optional<std::string>& photo,
                                              const std::optional<std::string>& country,
                                              std::int32_t jointype, const std::optional<std::string>& sign) {
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_BASE_CHANGE)) return;
    if (auto out = social::prepare<protocol::LegionBaseChangeRequest>(C::MSG_LEGION_BASE_CHANGE,
                                                                      "sevLegionBaseChangeRequest")) {
        auto& params = out->params();
        if (jointype != -1) params.set_jointype(jointype);
        if (name) params.set_name(name);
        if (photo) params.set_photo(photo);
        if (sign) params.set_sign(sign);
        if (country) params.set_country(country);
        social::post(C::MSG_LEGION_BASE_CHANGE, *out);
    }
}

// LegionSearch::of turns the typed text into an id, a name or both, and the message carries
// whichever it found. Text that yields no search ends here, before a message is prepared. No hold
// is taken, so the player can turn pages or search again before an answer arrives.
void LegionCaster::sevLegionSearchRequest(const std::string& id, std::int32_t page) {
    const auto search = protocol::LegionSearch::of(id);
    if (!search) return Logger::Log("<---sevLegionSearchRequest: nothing to search for", "white");
    if (auto out =
            social::prepare<protocol::LegionSearchRequest>(C::MSG_LEGION_SEARCH, "sevLegionSearchRequest")) {
        auto& params = out->params();
        if (search->id) params.set_id(*search->id);
        if (search->name) params.set_name(search->name);
        params.set_page(page);
        social::post(C::MSG_LEGION_SEARCH, *out);
    }
}

void LegionCaster::sevLegionJobChangeRequest(std::int64_t guid, std::int32_t jobtype) {
    // Keyed by the member, not by the job: while one change for a member is held, a different job
    // for the same member is not sent either. Changes for two members can run side by side.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_MEMBER_JOB_CHANGE, std::to_string(guid))) return;
    if (auto out = social::prepare<protocol::LegionMemberJobChangeRequest>(C::MSG_LEGION_MEMBER_JOB_CHANGE,
                                                                           "sevLegionJobChangeRequest")) {
        out->params().set_guid(guid);
        out->params().set_jobtype(jobtype);
        social::post(C::MSG_LEGION_MEMBER_JOB_CHANGE, *out);
    }
}

void LegionCaster::sevLegionInfoRequest(std::int64_t id, bool look) {
    // Keyed by legion, so the records of two legions can be asked for at the same time, while a
    // repeat for the same one is stopped.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_INFO, std::to_string(id))) return;
    if (auto out = social::prepare<protocol::LegionInfoRequest>(
            C::MSG_LEGION_INFO, "sevLegionInfoRequest " + std::to_string(id))) {
        out->params().set_id(id);
        social::post(C::MSG_LEGION_INFO, *out);
    }
    // A call stopped by the hold returns before this line, so it leaves the flag as the earlier
    // request set it.
    isLook = look;
}

void LegionCaster::sevLegionSignChangeRequest(const std::string& sign) {
    // The key is this command alone. A sign sent along with sevLegionBaseChangeRequest is held
    // under that command, so the two do not block each other.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_SIGN_CHANGE)) return;
    if (auto out = social::prepare<protocol::LegionSignChangeRequest>(C::MSG_LEGION_SIGN_CHANGE,
                                                                      "sevLegionSignChangeRequest")) {
        out->params().set_sign(sign);
        social::post(C::MSG_LEGION_SIGN_CHANGE, *out);
    }
}

// Takes no hold and has no parameters; every call asks for the suggestions anew.
void LegionCaster::sevLegionSuggestRequest() {
    if (auto out =
            social::prepare<protocol::LegionSuggestRequest>(C::MSG_LEGION_SUGGEST, "sevLegionSuggestRequest"))
        social::post(C::MSG_LEGION_SUGGEST, *out);
}

// Takes no hold, so requests for several rankings can be under way together. That works because
// the reply names its own type, term and place, and sevLegionRankResponse files it by those.
void LegionCaster::sevLegionRankRequest(const std::string& type, std::int32_t term, std::int32_t place) {
    if (auto out = social::prepare<protocol::LegionRankRequest>(C::MSG_LEGION_RANK,
                                                                "sevLegionRankRequest " + type)) {
        out->params().set_type(type);
        out->params().set_place(place);
        out->params().set_term(term);
        social::post(C::MSG_LEGION_RANK, *out);
    }
}

// Takes no hold on purpose of the message itself: two lines typed in quick succession are both
// sent, where a hold on the command could drop the second.
void LegionCaster::sevLegionChatRequest(const std::string& chat) {
    if (auto out = social::prepare<protocol::LegionChatRequest>(C::MSG_LEGION_CHAT, "sevLegionChatRequest")) {
        out->params().set_chat(chat);
        social::post(C::MSG_LEGION_CHAT, *out);
    }
}

void LegionCaster::sevLegionDonateRequest(std::int32_t donate) {
    // One donation at a time: a double press must not go out as two donations, and the amount is
    // not part of the key, so a different amount is stopped as well.
    if (!GameNet::TakeRequestHold(C::MSG_LEGION_DONATE)) return;
    if (auto out =
            social::prepare<protocol::LegionDonateRequest>(C::MSG_LEGION_DONATE, "sevLegionDonateRequest")) {
        out->params().set_donate(donate);
        social::post(C::MSG_LEGION_DONATE, *out);
    }
}

// ------------------------------------------------------------------ replies

void LegionCaster::sevLegionCreateResponse(const std::optional<Bytes>& data) {
    // The new membership arrives as the player's legion record.
    if (loggedIn()) headerReply<protocol::LegionCreateResponse>(data, "sevLegionCreateResponse");
}

void LegionCaster::sevLegionJoinResponse(const std::optional<Bytes>& data) {
    LegionCaster* self = loggedIn();
    if (!self) return;
    legionReply<protocol::LegionJoinResponse>(
        data, "sevLegionJoinResponse", [&](const auto& response, const auto&) {
            // Runs for every accepted reply, with or without a legion in it. The event follows the
            // update, so its listeners find the service already updated.
            self->joinUpdate();
            social::broadcast(GameEvents::EVT_LEGIN_JOIN_LEGION_REQ_SENDED);
            // The legion record is optional in the reply; without one the current legion stays as
            // it is.
            if (response.data() && response.data()->legion())
                self->UpdateCurLegion(response.data()->legion(), false);
        });
}

void LegionCaster::sevLegionJoinExamineResponse(const std::optional<Bytes>& data) {
    // Whatever the code, the application has been dealt with (by this leader or another one before).
    if (!loggedIn()) return;
    // The code is not looked at, so the error window is switched off and the toast below shows in
    // its place. A refusal still broadcasts kRefusedEvent through legionReply.
    legionReply<protocol::LegionJoinExamineResponse>(
        data, "sevLegionJoinExamineResponse", [](const auto&, const auto&) {}, false);
    toast("ui_legion_had_exam");
}

void LegionCaster::sevLegionOutResponse(const std::optional<Bytes>& data) {
    // A departure arrives as a push, the player's own as the player's legion record.
    if (loggedIn()) headerReply<protocol::LegionOutResponse>(data, "sevLegionOutResponse");
}

void LegionCaster::sevLegionBaseChangeResponse(const std::optional<Bytes>& data) {
    if (!loggedIn()) return;
    legionReply<protocol::LegionBaseChangeResponse>(data, "sevLegionBaseChangeResponse",
                                                    [](const auto&, const auto& base) {
                                                        // The changes are applied before the toast, so the
                                                        // player's data is up to date by the time the
                                                        // message shows.
                                                        applyUserAndActive(base);
                                                        toast("ui_legion_had_change");
                                                    });
}

void LegionCaster::sevLegionSearchResponse(const std::optional<Bytes>& data) {
    LegionCaster* self = loggedIn();
    if (!self) return;
    legionReply<protocol::LegionSearchResponse>(
        data, "sevLegionSearchResponse", [&](const auto& response, const auto&) {
            // Set before the list is updated, under the same key that the update receives, so code
            // reading it during the update sees the matching list. sevLegionSuggestResponse does
            // the same with "com".
            legRanktype = "search";
            if (const auto& d = response.data())
                return self->UpdateCurComLegionList("search", d->legion(), d->totalpage(), d->page(), 0, 0);
            toast("ui_legion_search_null");
            // An answer without data still updates the list, as page 1 of 1 with no entries, so
            // the results of an earlier search do not stay under the new one.
            self->UpdateCurComLegionList("search", std::nullopt, 1, 1, 0, 0);
        });
}

void LegionCaster::sevLegionJobChangeResponse(const std::optional<Bytes>& data) {
    // The new job arrives as the member push.
    if (!loggedIn()) return;
    // The callback only logs the code. No job is changed here, so a screen must take the new job
    // from the member push and not from this reply.
    legionReply<protocol::LegionMemberJobChangeResponse>(
        data, "sevLegionJobChangeResponse",
        [](const auto&, const auto& base) {
            Logger::Log("job change code " + std::to_string(base.code()), "white");
        },
        false);  // a refusal shows nothing: the member push tells the real job
}

void LegionCaster::sevLegionInfoResponse(const std::optional<Bytes>& data) {
    LegionCaster* self = loggedIn();
    if (!self) return;
    legionReply<protocol::LegionInfoResponse>(
        data, "sevLegionInfoResponse", [&](const auto& response, const auto&) {
            // Cleared before the record is checked, so that an accepted reply without a legion
            // also ends the wait.
            self->isReq = false;
            if (!response.data() || !response.data()->legion())
                return Logger::LogError("sevLegionInfoResponse: no legion", "red");
            self->UpdateCurLegion(response.data()->legion(), false);
        });
}

void LegionCaster::sevLegionSignChangeResponse(const std::optional<Bytes>& data) {
    if (!loggedIn()) return;
    // This reply leaves the server clock as it is.
    Logger::Log("--->sevLegionSignChangeResponse", "white");
    // Decoded by hand because legionReply would go through the shared reply handling, which also
    // takes over the server time. The steps it would do for a refusal are therefore repeated
    // below: the error window, then kRefusedEvent.
    const auto response = decodeBody<protocol::LegionSignChangeResponse>(data);
    const auto& base = response->responseBase();
    if (!base) throw MalformedInputError("the reply has no envelope");
    // Code 1 is the success code; every other code falls through to the refusal steps.
    if (base->code() == 1) return toast("ui_legion_had_change");
    HelperFormulas::hlpResponseError(*base, true);
    Messenger::Broadcast(kRefusedEvent, false);
}

void LegionCaster::sevLegionSuggestResponse(const std::optional<Bytes>& data) {
    LegionCaster* self = loggedIn();
    if (!self) return;
    legionReply<protocol::LegionSuggestResponse>(
        data, "sevLegionSuggestResponse", [&](const auto& response, const auto&) {
            legRanktype = "com";
            // Keeps its default value when the reply has no data, and the "com" list is updated
            // all the same. Suggestions come as a single page, hence page 1 of 1.
            LegionStruct::Page page;
            if (response.data()) page = response.data()->legion();
            self->UpdateCurComLegionList("com", std::move(page), 1, 1, 0, 0);
        });
}

void LegionCaster::sevLegionRankResponse(const std::optional<Bytes>& data) {
    if (!loggedIn()) return;
    const bool ok = legionReply<protocol::LegionRankResponse>(
        data, "sevLegionRankResponse",
        [](const auto& response, const auto&) {
            const auto& d = response.data();
            // Looked up again because the callback captures nothing. The check also covers a reply
            // without data, which changes no ranking.
            ModuleServices* services = ModuleServices::loggedIn();
            if (!d || !services) return;
            // Type, term and place are taken from the reply and not from the last request, so
            // answers arriving in another order still land in their own ranking.
            services->socHandle.UpdateRankLegion(d->type(), d->term(), d->place(), d->legion(), d->my(),
                                                 d->myvalue(), d->end());
        },
        false);
    // A refusal shows nothing; the ranking screens stop waiting for it.
    if (!ok) Messenger::Broadcast(kRankRefusedEvent, false);
}

void LegionCaster::sevLegionChatResponse(const std::optional<Bytes>& data) {
    // The line itself comes back to every member as a legion event.
    if (loggedIn())
        legionReply<protocol::LegionChatResponse>(
            data, "sevLegionChatResponse", [](const auto&, const auto&) {}, false);
}

void LegionCaster::sevLegionDonateResponse(const std::optional<Bytes>& data) {
    if (!loggedIn()) return;
    legionReply<protocol::LegionDonateResponse>(
        data, "sevLegionDonateResponse",
        [](const auto&, const auto& base) {
            // Applies the user record and activities the donation changed before the toast
            // confirms it. A refusal opens no error window, but kRefusedEvent still goes out.
            applyUserAndActive(base);
            toast("ui_legion_had_donate");
        },
        false);
}

// ------------------------------------------------------------------ pushes

void LegionCaster::sevLegionDataBroadcast(const std::optional<Bytes>& data) {
    const auto message = push<protocol::LegionDataBroadcast>(data, "sevLegionDataBroadcast");
    if (LegionCaster* self = loggedIn()) self->dataPush(message->legion());
}

void LegionCaster::sevLegionMemberBroadcast(const std::optional<Bytes>& data) {
    const auto message = push<protocol::LegionMemberBroadcast>(data, "sevLegionMemberBroadcast");
    if (LegionCaster* self = loggedIn()) self->memberPush(message->member());
}

void LegionCaster::sevLegionMemberRemoveBroadcast(const std::optional<Bytes>& data) {
    const auto message = push<protocol::LegionMemberRemoveBroadcast>(data, "sevLegionMemberRemoveBroadcast");
    if (LegionCaster* self = loggedIn()) self->memberRemovePush(message->guid());
}

void LegionCaster::sevLegionEventBroadcast(const std::optional<Bytes>& data) {
    const auto message = push<protocol::LegionEventBroadcast>(data, "sevLegionEventBroadcast");
    if (LegionCaster* self = loggedIn()) self->eventPush(message->event());
}

void LegionCaster::sevLegionEventRemoveBroadcast(const std::optional<Bytes>& data) {
    const auto message = push<protocol::LegionEventRemoveBroadcast>(data, "sevLegionEventRemoveBroadcast");
    // The id is optional in the message, and without it there is no telling which event to remove.
    // The check stands before the dereference below.
    if (!message->id()) return Logger::LogError("sevLegionEventRemoveBroadcast: no id", "red");
    if (LegionCaster* self = loggedIn()) self->eventRemovePush(*message->id());
}

void LegionCaster::sevLegionBattleBroadcast(const std::optional<Bytes>& data) {
    const auto message = push<protocol::LegionBattleBroadcast>(data, "sevLegionBattleBroadcast");
    if (LegionCaster* self = loggedIn()) self->battlePush(message->battle());
}

// Ties each command to its handler; a new reply or push needs a line here to reach its handler.
// The handlers are static and find the player at the time of the call, so the bindings do not
// depend on who is logged in.
void LegionCaster::bind(GameNet& net) {
    net.bindResponseHandler(C::MSG_LEGION_CREATE, sevLegionCreateResponse);
    net.bindResponseHandler(C::MSG_LEGION_DATA_BROADCAST, sevLegionDataBroadcast);
    net.bindResponseHandler(C::MSG_LEGION_MEMBER_BROADCAST, sevLegionMemberBroadcast);
    net.bindResponseHandler(C::MSG_LEGION_MEMBER_REMOVE_BROADCAST, sevLegionMemberRemoveBroadcast);
    net.bindResponseHandler(C::MSG_LEGION_EVENT_BROADCAST, sevLegionEventBroadcast);
    net.bindResponseHandler(C::MSG_LEGION_EVENT_REMOVE_BROADCAST, sevLegionEventRemoveBroadcast);
    net.bindResponseHandler(C::MSG_LEGION_JOIN, sevLegionJoinResponse);
    net.bindResponseHandler(C::MSG_LEGION_JOIN_EXAMINE, sevLegionJoinExamineResponse);
    net.bindResponseHandler(C::MSG_LEGION_OUT, sevLegionOutResponse);
    net.bindResponseHandler(C::MSG_LEGION_BASE_CHANGE, sevLegionBaseChangeResponse);
    net.bindResponseHandler(C::MSG_LEGION_SEARCH, sevLegionSearchResponse);
    net.bindResponseHandler(C::MSG_LEGION_MEMBER_JOB_CHANGE, sevLegionJobChangeResponse);
    net.bindResponseHandler(C::MSG_LEGION_INFO, sevLegionInfoResponse);
    net.bindResponseHandler(C::MSG_LEGION_SIGN_CHANGE, sevLegionSignChangeResponse);
    net.bindResponseHandler(C::MSG_LEGION_SUGGEST, sevLegionSuggestResponse);
    net.bindResponseHandler(C::MSG_LEGION_RANK, sevLegionRankResponse);
    net.bindResponseHandler(C::MSG_LEGION_CHAT, sevLegionChatResponse);
    net.bindResponseHandler(C::MSG_LEGION_BATTLE_BROADCAST, sevLegionBattleBroadcast);
    net.bindResponseHandler(C::MSG_LEGION_DONATE, sevLegionDonateResponse);
}

}  // namespace game
