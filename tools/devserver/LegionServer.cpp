/*
 * Answers the legion commands of the development server: install ties them to methods, and those
 * go through answer, which decodes the request, runs a body, replies and then sends pushes. The
 * bodies check first and change records last, so a refusal leaves player and legion records as
 * they were. The member lists in legions_ decide who belongs where, and a player's Ulegion record
 * follows them through setMembership. Applications wait in applicants_ until a secretary or higher
 * examines them. Replies carry copies made by summary and view, while the push methods tell online
 * members about changes.
 */
#include "LegionServer.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include <boost/json.hpp>

#include "LegionSeeds.h"
#include "ProfileRules.h"
#include "Replies.h"
#include "SocialSeeds.h"
#include "SocialServer.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/commands.h"
#include "protocol/legion/legion_broadcasts.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "protocol/room/room_relay.h"

namespace devserver {
namespace {

using namespace game::protocol;
using codes::kBadInput;
using codes::kCannotPay;
using codes::kForbidden;
using codes::kOk;
using codes::kUnmet;

// The numbers rank the jobs, and code relies on their order: examine lets in 8 and above, and
// jobChange calls a move from 0 to 5 up and one from 10 to 8 down. A new job needs a number that
// fits this order and a place in knownJob.
constexpr std::int32_t kLeader = 100;
constexpr std::int32_t kDeputy = 10;
constexpr std::int32_t kSecretary = 8;
constexpr std::int32_t kElite = 5;
constexpr std::int32_t kMember = 0;
// The most entries one suggest reply holds; search takes its page size from the configuration
// instead.
constexpr std::size_t kSuggestions = 10;

bool knownJob(std::int32_t job) {
    return job == kMember || job == kElite || job == kSecretary || job == kDeputy || job == kLeader;
}

// A text of at most `limit` weighted characters, valid UTF-8 without control characters; empty only
// where allowed.
bool textWithin(const std::string& text, std::int64_t limit, bool allowEmpty) {
    if (text.empty()) return allowEmpty;
    return validText(text, limit);
}

// Folds byte by byte, which is enough to compare names without regard to ASCII case. The unsigned
// char matters: tolower is undefined for the negative values a plain char can give for UTF-8
// bytes.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A country code as the players' own (empty, or two or three lower-case letters), or a country of the
// configured areas, whose keys the legion form's country picker offers.
bool countryCode(const InventoryData& data, const std::string& code) {
    // Configured keys pass as they are. For the rest, an empty code passes because all_of holds
    // for no letters, "fr" passes, and "f" and "FR" do not.
    if (knownCountry(data, code)) return true;
    if (code.size() > 3 || code.size() == 1) return false;
    return std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::islower(c); });
}

std::int32_t countJob(const Legion& legion, std::int32_t job) {
    return static_cast<std::int32_t>(std::count_if(legion.member().begin(), legion.member().end(),
                                                   [job](const auto& m) { return m->job() == job; }));
}

// Gives the stored row itself, not a copy, so a change through it changes the legion. Null when
// the player is not in this legion.
std::shared_ptr<LegionMember> memberIn(const Legion& legion, std::int64_t id) {
    for (const auto& m : legion.member())
        if (m->id() == id) return m;
    return nullptr;
}

// What a reply carries besides its code, and what goes out after it.
struct Outcome {
    // Sent in the reply's base, and only when the body returns kOk.
    std::shared_ptr<ChangeData> change;
    // The steps run in the order added while answer is still on the stack, which is why they can
    // hold the server by reference. They should share ownership of a legion they use, since it may
    // have left the map by then.
    std::vector<std::function<void()>> after;
};

// Answers one request of the session's player: the body checks everything before it changes a record
// and returns the code; the reply goes out, then what the body left for after it.
template <class Request, class Response, class Body>
void answer(const LoginServers& logins, PlayerStates& states, DevServer& server, const Session& session,
            const DecodedFrame& frame, Body body) {
    const Caller caller = callerOf(logins, states, session);
    const auto request = tryDecode<Request>(frame);
    bool complete = request != nullptr;
    // A frame that does not decode gives a null request. A request type with a params method must
    // carry params as well, so that bodies can dereference them; a type without that method skips
    // the test at compile time.
    if constexpr (requires { request->params(); }) complete = complete && request->params() != nullptr;
    if (!caller.account || !complete) return replyCode<Response>(server, session, frame, kBadInput);
    Response response;
    Outcome outcome;
    const std::int32_t code = body(*request, caller, response, outcome);
    auto base = envelope(frame, code);
    // Only the requester's state is saved here, so a body that changes another player's state has
    // to save that one itself. A refusal skips the save, which is one more reason for bodies to
    // change nothing before their last check.
    if (code == kOk) {
        states.save(caller.account->id);
        if (outcome.change) base->set_change(outcome.change);
    }
    response.set_responseBase(base);
    reply(server, session, frame, response);
    if (code == kOk)
        for (const auto& step : outcome.after) step();
}

}  // namespace

// A new server object starts from the seeds, dated to its construction. The map is ordered by id,
// and search, suggest and ties in rank take their order from it.
LegionServer::LegionServer(PlayerStates& states, const LoginServers& logins, const InventoryData& data)
    : states_(states),
      logins_(logins),
      data_(data),
      legions_(seedLegions(static_cast<std::int32_t>(nowSeconds()))) {}

LegionServer::~LegionServer() = default;

void LegionServer::install(DevServer& server) {
    const std::pair<Commands, Handler> table[] = {
        {Commands::MSG_LEGION_CREATE, &LegionServer::create},
        {Commands::MSG_LEGION_JOIN, &LegionServer::join},
        {Commands::MSG_LEGION_JOIN_EXAMINE, &LegionServer::examine},
        {Commands::MSG_LEGION_OUT, &LegionServer::out},
        {Commands::MSG_LEGION_BASE_CHANGE, &LegionServer::baseChange},
        {Commands::MSG_LEGION_SEARCH, &LegionServer::search},
        {Commands::MSG_LEGION_MEMBER_JOB_CHANGE, &LegionServer::jobChange},
        {Commands::MSG_LEGION_INFO, &LegionServer::info},
        {Commands::MSG_LEGION_SIGN_CHANGE, &LegionServer::signChange},
        {Commands::MSG_LEGION_SUGGEST, &LegionServer::suggest},
        {Commands::MSG_LEGION_RANK, &LegionServer::rank},
        {Commands::MSG_LEGION_CHAT, &LegionServer::chat},
        {Commands::MSG_LEGION_DONATE, &LegionServer::donate},
    };
    // The methods are registered for the logic role alone. The handlers are made from this
    // object's pointer, so the object has to outlive their use.
    for (const auto& [cmd, method] : table) server.setHandler(Role::Logic, cmd, handlerOf(this, method));
}

// Shares ownership, so the result stays usable even if the legion is closed meanwhile. Null for an
// unknown id.
std::shared_ptr<Legion> LegionServer::legion(std::int64_t id) const {
    const auto found = legions_.find(id);
    return found == legions_.end() ? nullptr : found->second;
}

// Looks up the seat first because the member lists decide; the player's own record is used only if
// it names the same legion. Otherwise a record is built from the member row with just id, legion
// and job. The legion and the record are copies, and a player in no legion gets an empty result.
LegionServer::Membership LegionServer::membershipOf(std::int64_t accountId) const {
    const Seat seat = seatOf(accountId);
    if (!seat.legion) return {};
    const auto state = states_.get(accountId);
    if (state && state->ulegion() && state->ulegion()->legionid() == seat.legion->id())
        return {summary(*seat.legion), std::make_shared<Ulegion>(*state->ulegion())};
    // A seed player has no state: its record is its member row's.
    auto record = std::make_shared<Ulegion>();
    record->set_id(accountId);
    record->set_legionid(seat.legion->id());
    record->set_job(seat.member->job());
    return {summary(*seat.legion), record};
}

// ------------------------------------------------------------------ records

LegionServer::Seat LegionServer::seatOf(std::int64_t accountId) const {
    // Walks the legions in id order and stops at the first that holds the player. One seat per
    // player is kept by create, join and examine, which ask here before they add a row; a new way
    // in has to do the same. Both pointers refer to the live records.
    for (const auto& [id, legion] : legions_)
        if (auto member = memberIn(*legion, accountId)) return {legion, member};
    return {};
}

// Takes the profile fields from the player's state as they are now; without a state they stay
// unset. The row is not yet part of a legion: the caller adds it and calls setMembership.
std::shared_ptr<LegionMember> LegionServer::newMember(std::int64_t accountId, std::int32_t job) {
    auto m = std::make_shared<LegionMember>();
    m->set_id(accountId);
    if (auto state = states_.get(accountId); state && state->user()) {
        const User& user = *state->user();
        m->set_nickname(text(user.nickname()));
        m->set_country(text(user.country()));
        m->set_photo(text(user.photo()));
        m->set_lv(user.lv());
        m->set_vip(user.vip());
        m->set_termscore(user.termscore());
        m->set_militaryrank(user.militaryrank());
    }
    m->set_job(job);
    // Takes the new member to be online. examine corrects this for an applicant who may be away,
    // and view and pushMember work the state out afresh on their copies.
    m->set_state(1);
    // Zeroes the counters through member pointers. The braced list needs one common type, so a
    // setter with another parameter type cannot join it.
    for (const auto field : {&LegionMember::set_score, &LegionMember::set_weekdonate,
                             &LegionMember::set_donate, &LegionMember::set_active, &LegionMember::set_dactive,
                             &LegionMember::set_wactive, &LegionMember::set_weeklegionscore})
        ((*m).*field)(0);
    return m;
}

// Seeds come first, as they have no state to read. An id known to neither source is written in
// digits, so an event still has something to show.
std::string LegionServer::nameOf(std::int64_t id) {
    if (const SocialSeed* seed = socialSeed(id)) return seed->nickname;
    if (auto state = states_.get(id); state && state->user()) return text(state->user()->nickname());
    return std::to_string(id);
}

// A level without a row takes the values of the highest one: with rows up to 5, level 7 reads row
// 5.
std::int64_t LegionServer::levelValue(std::int32_t lv, const char* key) const {
    const boost::json::object* row = data_.row("legion", std::to_string(lv));
    if (!row) row = data_.row("legion", std::to_string(maxLevel()));
    return number(field(row, key));
}

// Takes the highest id in the table rather than the number of rows, so gaps do not matter. Without
// a table the result is 0, and donate then refuses, as a legion starts at level 1 or above.
std::int32_t LegionServer::maxLevel() const {
    std::int32_t top = 0;
    if (const boost::json::object* rows = data_.table("legion"))
        for (const auto& [key, row] : *rows)
            if (row.is_object())
                top = std::max(top, static_cast<std::int32_t>(number(field(&row.as_object(), "id"))));
    return top;
}

// Counts the thresholds at or below the points, so the order of the rows does not matter. With
// minimums of 0, 100 and 500, 100 points give 2 and 99 give 1. create and join compare this count,
// not the points, with their configured limits.
std::int32_t LegionServer::militaryNumber(std::int64_t points) const {
    std::int32_t reached = 0;
    if (const boost::json::object* rows = data_.table("military"))
        for (const auto& [key, row] : *rows)
            if (row.is_object() && number(field(&row.as_object(), "min")) <= points) ++reached;
    return reached;
}

// Names clash without regard to case, so "red dawn" is taken while Red Dawn exists. except leaves
// out the legion being renamed, which lets its leader change the case alone; create passes 0,
// which is no seeded legion's id.
bool LegionServer::nameTaken(const std::string& name, std::int64_t except) const {
    const std::string wanted = lower(name);
    return std::any_of(legions_.begin(), legions_.end(), [&](const auto& entry) {
        return entry.first != except && lower(entry.second->name()) == wanted;
    });
}

// A copy without the lists, for replies that need only the headline figures; the record keeps its
// own lists. membernum is counted from the real list because joining and leaving do not update the
// stored number.
std::shared_ptr<Legion> LegionServer::summary(const Legion& legion) {
    auto entry = std::make_shared<Legion>(legion);
    entry->member().clear();
    entry->event().clear();
    entry->battle().clear();
    entry->set_membernum(static_cast<std::int32_t>(legion.member().size()));
    return entry;
}

// Copies the rows as well as the legion, because a copied legion still points at the shared rows,
// and setting state on those would change the records. state is 1 for a player with a logic
// session at this moment and 0 otherwise.
std::shared_ptr<Legion> LegionServer::view(const Legion& legion) const {
    auto whole = std::make_shared<Legion>(legion);
    whole->member().clear();
    for (const auto& m : legion.member()) {
        auto row = std::make_shared<LegionMember>(*m);
        row->set_state(logins_.logicSessionOf(m->id()) != 0 ? 1 : 0);
        whole->member().push_back(row);
    }
    whole->set_membernum(static_cast<std::int32_t>(legion.member().size()));
    return whole;
}

// ------------------------------------------------------------------ pushes

void LegionServer::toAccount(DevServer& server, std::int64_t accountId, Commands cmd,
                             const std::string& body) {
    // A session id of 0 means the player is not online; the push is then dropped, not kept for
    // later.
    if (const std::int64_t netId = logins_.logicSessionOf(accountId))
        server.send(Session{netId, Role::Logic, {}}, cmd, body);
}

// Goes by the member list at the time of the call, so a player just added is reached and one just
// removed is not. The caller serializes the body once, and everyone gets the same text.
void LegionServer::toMembers(DevServer& server, const Legion& legion, Commands cmd, const std::string& body) {
    for (const auto& m : legion.member()) toAccount(server, m->id(), cmd, body);
}

// Sets the state on a copy of the row and sends it to the whole legion, the member included while
// still listed.
void LegionServer::pushMember(DevServer& server, const Legion& legion,
                              const std::shared_ptr<LegionMember>& member) {
    LegionMemberBroadcast message;
    auto row = std::make_shared<LegionMember>(*member);
    row->set_state(logins_.logicSessionOf(member->id()) != 0 ? 1 : 0);
    message.set_member(row);
    toMembers(server, legion, Commands::MSG_LEGION_MEMBER_BROADCAST,
              ProtocolSerializerTable::SerializeData(message));
}

void LegionServer::pushEvent(DevServer& server, Legion& legion, std::int64_t guid, const std::string& etype,
                             std::vector<std::string> cparam) {
    auto event = std::make_shared<LegionEvent>();
    // The counter is shared by the legions, so a later event gets a new id. The "-e" keeps these
    // ids apart from the seeded ones such as 7001-1.
    event->set_id(std::to_string(legion.id()) + "-e" + std::to_string(nextEvent_++));
    event->set_guid(guid);
    event->set_etype(etype);
    event->cparam() = std::move(cparam);
    event->set_ctime(static_cast<std::int32_t>(nowSeconds()));
    event->set_legionid(legion.id());
    legion.event().push_back(event);
    // A configured value below 1 counts as 1, so the event just added survives the trim. With a
    // limit of 50, the 51st event pushes out the oldest. An application outlives its trimmed
    // event, since applicants_ holds it separately.
    const auto limit =
        static_cast<std::size_t>(std::max<std::int64_t>(1, data_.configInt("legion.event.num", 50)));
    if (legion.event().size() > limit)
        legion.event().erase(legion.event().begin(),
                             legion.event().end() - static_cast<std::ptrdiff_t>(limit));
    LegionEventBroadcast message;
    message.set_event(event);
    toMembers(server, legion, Commands::MSG_LEGION_EVENT_BROADCAST,
              ProtocolSerializerTable::SerializeData(message));
}

// changed carries the id and the fields to announce but no members, so the receivers come from the
// live legion with that id. If that legion has been closed, nothing is sent.
void LegionServer::pushData(DevServer& server, const Legion& changed) {
    const auto legion = this->legion(changed.id());
    if (!legion) return;
    LegionDataBroadcast message;
    message.set_legion(std::make_shared<Legion>(changed));
    toMembers(server, *legion, Commands::MSG_LEGION_DATA_BROADCAST,
              ProtocolSerializerTable::SerializeData(message));
}

// Updates the player's own record but does not save it: answer saves the requester, while examine,
// out and jobChange save the other player. A player without a state, such as a seed, is skipped.
// Call it along with the change to the member list, or the two disagree.
void LegionServer::setMembership(std::int64_t accountId, std::int64_t legionId, std::int32_t job) {
    auto state = states_.get(accountId);
    if (!state) return;
    auto record = state->ulegion() ? state->ulegion() : std::make_shared<Ulegion>();
    record->set_id(accountId);
    // Has to be compared before the id is overwritten. jtime moves when the legion changes,
    // leaving included, and stays as it is on a job change, whereas otime moves on both.
    if (record->legionid() != legionId) record->set_jtime(static_cast<std::int32_t>(nowSeconds()));
    record->set_legionid(legionId);
    // Legion 0 stands for none, and the job is then cleared whatever was passed.
    record->set_job(legionId == 0 ? 0 : job);
    record->set_otime(static_cast<std::int32_t>(nowSeconds()));
    state->set_ulegion(record);
}

// This message answers no request, so its envelope is made from an empty frame that has just the
// command set. It carries a copy of the membership record and, with withUser, of the user too,
// which create needs to show the balance after paying. Without a record nothing is sent.
void LegionServer::pushMembership(DevServer& server, std::int64_t accountId, bool withUser) {
    const auto state = states_.get(accountId);
    if (!state || !state->ulegion()) return;
    RoomUserDataChangeResponse changed;
    DecodedFrame pushed;
    pushed.cmd = Commands::MSG_ROOM_USER_DATA_CHANGE;
    auto base = envelope(pushed, kOk);
    auto change = std::make_shared<ChangeData>();
    change->set_ulegion(std::make_shared<Ulegion>(*state->ulegion()));
    if (withUser && state->user()) change->set_user(std::make_shared<User>(*state->user()));
    base->set_change(change);
    changed.set_responseBase(base);
    toAccount(server, accountId, Commands::MSG_ROOM_USER_DATA_CHANGE,
              ProtocolSerializerTable::SerializeData(changed));
}

// ------------------------------------------------------------------ membership

void LegionServer::create(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionCreateRequest, LegionCreateResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionCreateRequest& request, const Caller& caller, LegionCreateResponse& response,
            Outcome& outcome) {
            const auto& p = *request.params();
            const std::int64_t own = caller.account->id;
            User& user = *caller.state->user();
            const std::string name = text(p.name());
            const std::string photo = text(p.photo());
            const std::string country = text(p.country());
            const std::string sign = p.sign();
            // The emblem has to be one of the configured icons, so an empty or made-up key is
            // refused unless it is listed.
            const auto icons = listOf(data_.config("legion.icon.item"));
            const bool knownIcon = std::any_of(icons.begin(), icons.end(),
                                               [&](const auto& icon) { return textOf(icon) == photo; });
            // Refusals come in a fixed order: malformed input, a player already in a legion, the
            // level, military and name conditions, then money. The charge follows the last check,
            // so a refusal costs nothing.
            if (!textWithin(name, data_.configInt("legion.name.length.limit", 12), false) || !knownIcon ||
                p.jointype() < 0 || p.jointype() > 2 || !countryCode(data_, country) ||
                !textWithin(sign, data_.configInt("legion.sign.length.limit", 60), true))
                return kBadInput;
            if (seatOf(own).legion) return kForbidden;
            if (user.lv() < data_.configInt("legion.create.lvlimit", 0) ||
                militaryNumber(user.militaryrank()) < data_.configInt("legion.create.militarylimit", 0) ||
                nameTaken(name, 0))
                return kUnmet;
            const std::int64_t cost = data_.configInt("legion.create.cost", 0);
            if (user.dollar() < cost) return kCannotPay;
            user.set_dollar(user.dollar() - cost);
            auto legion = std::make_shared<Legion>();
            legion->set_id(nextLegion_++);
            legion->set_name(name);
            legion->set_photo(photo);
            legion->set_country(country);
            legion->set_sign(sign);
            legion->set_jointype(p.jointype());
            legion->set_ctime(static_cast<std::int32_t>(nowSeconds()));
            legion->set_lv(1);
            for (const auto field :
                 {&Legion::set_money, &Legion::set_score, &Legion::set_active, &Legion::set_weekactive,
                  &Legion::set_dactive, &Legion::set_weeklegionscore})
                ((*legion).*field)(0);
            // The founder is recorded in three places that must agree: the legion's leader, a
            // member row with the leader's job, and the player's own record.
            legion->set_leader(own);
            legion->member().push_back(newMember(own, kLeader));
            legions_[legion->id()] = legion;
            setMembership(own, legion->id(), kLeader);
            auto data = std::make_shared<LegionCreateResponse::Data>();
            data->set_legion(summary(*legion));
            response.set_data(data);
            logLine("legion " + std::to_string(legion->id()) + " created by " + std::to_string(own));
            // The new balance reaches the player through this push, which includes the user, as
            // the reply gets no change set here.
            outcome.after.push_back([this, &server, own] { pushMembership(server, own, true); });
            return kOk;
        });
}

void LegionServer::join(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionJoinRequest, LegionJoinResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionJoinRequest& request, const Caller& caller, LegionJoinResponse& response,
            Outcome& outcome) {
            const std::int64_t own = caller.account->id;
            const User& user = *caller.state->user();
            const auto target = legion(request.params()->id());
            if (!target) return kBadInput;
            if (seatOf(own).legion) return kForbidden;
            // 0 takes nobody and 2 takes applications; the remaining value, 1, lets the player in
            // at once.
            if (target->jointype() == 0) return kForbidden;
            // The size test also stops applications to a full legion. With a maxmember of 30, a
            // legion of 29 still takes one player and a legion of 30 does not.
            if (user.lv() < data_.configInt("legion.join.lvlimit", 0) ||
                militaryNumber(user.militaryrank()) < data_.configInt("legion.join.militarylimit", 0) ||
                static_cast<std::int64_t>(target->member().size()) >= levelValue(target->lv(), "maxmember"))
                return kUnmet;
            if (target->jointype() == 2) {
                // insert reports whether the id was new. A repeated application is answered with
                // kOk but adds no second event. Either way the reply has no legion in it, as the
                // player is not a member yet.
                if (!applicants_[target->id()].insert(own).second) return kOk;
                outcome.after.push_back([this, &server, target, own] {
                    pushEvent(server, *target, own, "joinapply", {nameOf(own)});
                });
                return kOk;
            }
            auto member = newMember(own, kMember);
            // Row and record change before the reply, so the view in it includes the new member.
            // The later pushes find the row in the list as well, so the player also gets the
            // broadcasts of its own joining.
            target->member().push_back(member);
            setMembership(own, target->id(), kMember);
            auto data = std::make_shared<LegionJoinResponse::Data>();
            data->set_legion(view(*target));
            response.set_data(data);
            outcome.after.push_back([this, &server, target, member, own] {
                pushMembership(server, own, false);
                pushMember(server, *target, member);
                pushEvent(server, *target, own, "join", {nameOf(own)});
            });
            return kOk;
        });
}

void LegionServer::examine(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionJoinExamineRequest, LegionJoinExamineResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionJoinExamineRequest& request, const Caller& caller, LegionJoinExamineResponse&,
            Outcome& outcome) {
            const auto& p = *request.params();
            if (p.type() != 0 && p.type() != 1) return kBadInput;
            const Seat seat = seatOf(caller.account->id);
            // Secretaries, deputies and the leader may decide; elites, at 5, may not. The legion
            // is the examiner's own, so the request names just the applicant.
            if (!seat.legion || seat.member->job() < kSecretary) return kForbidden;
            auto& waiting = applicants_[seat.legion->id()];
            if (!waiting.count(p.guid())) return kBadInput;
            const std::int64_t applicant = p.guid();
            const std::string by = nameOf(caller.account->id);
            if (p.type() == 1) {
                // The applicant may have joined or founded another legion since applying. The
                // application is then dropped, whereas a full legion below keeps it for a later
                // try.
                if (seatOf(applicant).legion) {
                    waiting.erase(applicant);
                    return kUnmet;
                }
                if (static_cast<std::int64_t>(seat.legion->member().size()) >=
                    levelValue(seat.legion->lv(), "maxmember"))
                    return kUnmet;
            }
            waiting.erase(applicant);
            auto legion = seat.legion;
            // The ids are collected before the events are erased, because the removal broadcasts
            // need them. The list is empty if the event was already trimmed.
            std::vector<std::string> applications;
            for (const auto& e : legion->event())
                if (e->guid() == applicant && e->etype() == std::optional<std::string>("joinapply"))
                    applications.push_back(text(e->id()));
            std::erase_if(legion->event(), [&](const auto& e) {
                return e->guid() == applicant && e->etype() == std::optional<std::string>("joinapply");
            });
            // Stays null on a refusal, and the steps after the reply use that to choose between
            // joinagree and joinrefuse.
            std::shared_ptr<LegionMember> member;
            if (p.type() == 1) {
                member = newMember(applicant, kMember);
                member->set_state(logins_.logicSessionOf(applicant) != 0 ? 1 : 0);
                legion->member().push_back(member);
                setMembership(applicant, legion->id(), kMember);
                // answer saves the examiner's state, so the applicant's needs a save of its own.
                states_.save(applicant);
            }
            outcome.after.push_back([this, &server, legion, member, applicant, applications, by] {
                for (const auto& id : applications) {
                    LegionEventRemoveBroadcast removed;
                    removed.set_id(id);
                    toMembers(server, *legion, Commands::MSG_LEGION_EVENT_REMOVE_BROADCAST,
                              ProtocolSerializerTable::SerializeData(removed));
                }
                if (member) {
                    pushMembership(server, applicant, false);
                    pushMember(server, *legion, member);
                }
                pushEvent(server, *legion, applicant, member ? "joinagree" : "joinrefuse",
                          {nameOf(applicant), by});
            });
            return kOk;
        });
}

void LegionServer::out(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionOutRequest, LegionOutResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionOutRequest& request, const Caller& caller, LegionOutResponse& response,
            Outcome& outcome) {
            const std::int64_t own = caller.account->id;
            const std::int64_t target = request.params()->guid();
            const Seat seat = seatOf(own);
            if (!seat.legion) return kForbidden;
            auto legion = seat.legion;
            const auto member = memberIn(*legion, target);
            if (!member) return kBadInput;
            const bool leaving = target == own;
            if (leaving) {
                // A leader can leave only as the last member. With others present, the lead has to
                // be handed over through jobChange first.
                if (seat.member->job() == kLeader && legion->member().size() > 1) return kForbidden;
            } else {
                // Only plain members are put out, by the leader or a deputy.
                const std::int32_t job = seat.member->job();
                if ((job != kLeader && job != kDeputy) || member->job() != kMember) return kForbidden;
            }
            std::erase_if(legion->member(), [&](const auto& m) { return m->id() == target; });
            setMembership(target, 0, 0);
            // A player put out is not the requester, so answer would not save the change.
            if (!leaving) states_.save(target);
            auto data = std::make_shared<LegionOutResponse::Data>();
            data->set_target(target);
            response.set_data(data);
            // The last one out closes the legion, and its waiting applications go with it. The
            // shared pointer keeps the object alive for the log line and for the steps after the
            // reply.
            if (legion->member().empty()) {
                legions_.erase(legion->id());
                applicants_.erase(legion->id());
                logLine("legion " + std::to_string(legion->id()) + " closed");
            }
            const std::string who = nameOf(target), by = nameOf(own);
            outcome.after.push_back([this, &server, legion, target, leaving, who, by] {
                // The removed player is no longer in the member list and has to be told directly.
                // For a closed legion the broadcast below has no receivers, and the event is
                // skipped.
                pushMembership(server, target, false);
                LegionMemberRemoveBroadcast removed;
                removed.set_guid(target);
                toMembers(server, *legion, Commands::MSG_LEGION_MEMBER_REMOVE_BROADCAST,
                          ProtocolSerializerTable::SerializeData(removed));
                if (!legion->member().empty())
                    pushEvent(server, *legion, target, leaving ? "leave" : "kickout",
                              leaving ? std::vector<std::string>{who} : std::vector<std::string>{who, by});
            });
            return kOk;
        });
}

// ------------------------------------------------------------------ settings, jobs

void LegionServer::baseChange(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionBaseChangeRequest, LegionBaseChangeResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionBaseChangeRequest& request, const Caller& caller, LegionBaseChangeResponse&,
            Outcome& outcome) {
            const auto& p = *request.params();
            const Seat seat = seatOf(caller.account->id);
            if (!seat.legion || seat.member->job() != kLeader) return kForbidden;
            // At least one field must be given. The given fields are then checked one by one
            // before the first is changed, so a good name with a bad country changes neither.
            if (!p.jointypeSpecified() && !p.nameSpecified() && !p.photoSpecified() && !p.signSpecified() &&
                !p.countrySpecified())
                return kBadInput;
            if (p.jointypeSpecified() && (p.jointype() < 0 || p.jointype() > 2)) return kBadInput;
            if (p.nameSpecified() &&
                !textWithin(p.name(), data_.configInt("legion.name.length.limit", 12), false))
                return kBadInput;
            if (p.signSpecified() &&
                !textWithin(p.sign(), data_.configInt("legion.sign.length.limit", 60), true))
                return kBadInput;
            if (p.countrySpecified() && !countryCode(data_, p.country())) return kBadInput;
            if (p.photoSpecified()) {
                const auto icons = listOf(data_.config("legion.icon.item"));
                if (std::none_of(icons.begin(), icons.end(),
                                 [&](const auto& icon) { return textOf(icon) == p.photo(); }))
                    return kBadInput;
            }
            auto& legion = *seat.legion;
            // Sending the present name again is no rename: it costs nothing and skips the clash
            // test. A change of case alone does count as one.
            const bool rename = p.nameSpecified() && p.name() != legion.name();
            if (rename && nameTaken(p.name(), legion.id())) return kUnmet;
            User& user = *caller.state->user();
            const std::int64_t cost = rename ? data_.configInt("legion.name.cost", 0) : 0;
            if (user.dollar() < cost) return kCannotPay;
            // A sparse record for the broadcast: the id and the fields of this request, so members
            // are told of those alone.
            Legion changed;
            changed.set_id(legion.id());
            if (p.jointypeSpecified()) legion.set_jointype(p.jointype()), changed.set_jointype(p.jointype());
            if (p.nameSpecified()) legion.set_name(p.name()), changed.set_name(p.name());
            if (p.photoSpecified()) legion.set_photo(p.photo()), changed.set_photo(p.photo());
            if (p.signSpecified()) legion.set_sign(p.sign()), changed.set_sign(p.sign());
            if (p.countrySpecified()) legion.set_country(p.country()), changed.set_country(p.country());
            // The user goes into the reply only if money was taken, so the client sees the new
            // balance.
            if (cost > 0) {
                user.set_dollar(user.dollar() - cost);
                outcome.change = std::make_shared<ChangeData>();
                outcome.change->set_user(std::make_shared<User>(user));
            }
            outcome.after.push_back([this, &server, changed] { pushData(server, changed); });
            return kOk;
        });
}

void LegionServer::signChange(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionSignChangeRequest, LegionSignChangeResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionSignChangeRequest& request, const Caller& caller, LegionSignChangeResponse&,
            Outcome& outcome) {
            const std::string sign = text(request.params()->sign());
            // An empty sign is allowed and clears the old one. The text is checked before the
            // right to change it, so a bad text gives kBadInput even to a player who is not the
            // leader.
            if (!textWithin(sign, data_.configInt("legion.sign.length.limit", 60), true)) return kBadInput;
            const Seat seat = seatOf(caller.account->id);
            if (!seat.legion || seat.member->job() != kLeader) return kForbidden;
            seat.legion->set_sign(sign);
            Legion changed;
            changed.set_id(seat.legion->id());
            changed.set_sign(sign);
            outcome.after.push_back([this, &server, changed] { pushData(server, changed); });
            return kOk;
        });
}

void LegionServer::jobChange(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionMemberJobChangeRequest, LegionMemberJobChangeResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionMemberJobChangeRequest& request, const Caller& caller, LegionMemberJobChangeResponse&,
            Outcome& outcome) {
            const std::int64_t own = caller.account->id;
            const std::int32_t wanted = request.params()->jobtype();
            if (!knownJob(wanted)) return kBadInput;
            const Seat seat = seatOf(own);
            if (!seat.legion) return kForbidden;
            auto legion = seat.legion;
            const auto member = memberIn(*legion, request.params()->guid());
            if (!member) return kBadInput;
            if (member->id() == own) return kForbidden;
            const std::int32_t viewer = seat.member->job();
            const std::int32_t from = member->job();
            // Places are counted before the move. With a secretarynum of 2 and two secretaries,
            // none is free; a leader can then raise an elite straight to deputy if there is room,
            // and lower a deputy straight to elite.
            const bool secretaryFree =
                countJob(*legion, kSecretary) < levelValue(legion->lv(), "secretarynum");
            const bool deputyFree = countJob(*legion, kDeputy) < levelValue(legion->lv(), "dleadernum");
            // The moves the member list offers each job, within the level's limits.
            bool allowed = false;
            // No move starts from the leader's job, so a leader steps down only by a handover.
            // Ranks are otherwise climbed in turn: a move from member to secretary is refused even
            // with places free.
            if (viewer == kLeader) {
                allowed = (from == kMember && wanted == kElite) ||
                          (from == kElite &&
                           ((wanted == kSecretary && secretaryFree) ||
                            (wanted == kDeputy && !secretaryFree && deputyFree) || wanted == kMember)) ||
                          (from == kSecretary && ((wanted == kDeputy && deputyFree) || wanted == kElite)) ||
                          (from == kDeputy && (wanted == kLeader || (wanted == kSecretary && secretaryFree) ||
                                               (wanted == kElite && !secretaryFree)));
            } else if (viewer == kDeputy) {
                // A deputy deals with the ranks below its own and cannot appoint another deputy.
                allowed =
                    (from == kMember && wanted == kElite) ||
                    (from == kElite && ((wanted == kSecretary && secretaryFree) || wanted == kMember)) ||
                    (from == kSecretary && wanted == kElite);
            }
            if (!allowed) return kForbidden;
            std::vector<std::shared_ptr<LegionMember>> changed{member};
            member->set_job(wanted);
            setMembership(member->id(), legion->id(), wanted);
            if (wanted == kLeader) {
                // A handover: the old leader takes the new leader's place.
                seat.member->set_job(from);
                // from is 10 here, as the table makes a leader only out of a deputy. The old
                // leader takes that job, so the number of deputies stays the same, and answer
                // saves the old leader's state as the requester's.
                setMembership(own, legion->id(), from);
                legion->set_leader(member->id());
                changed.push_back(seat.member);
            }
            states_.save(member->id());
            const std::string who = nameOf(member->id()), by = nameOf(own);
            // from was read before the row changed, so this still compares the old job with the
            // new one.
            const bool up = wanted > from;
            outcome.after.push_back(
                [this, &server, legion, changed, who, by, up, wanted, target = member->id()] {
                    for (const auto& m : changed) pushMember(server, *legion, m);
                    pushEvent(server, *legion, target, up ? "jobchangeup" : "jobchangedown",
                              {who, by, std::to_string(wanted)});
                });
            return kOk;
        });
}

// ------------------------------------------------------------------ lookups

void LegionServer::info(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionInfoRequest, LegionInfoResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionInfoRequest& request, const Caller&, LegionInfoResponse& response, Outcome&) {
            // Membership is not required: an outsider gets the same full view, with members and
            // events.
            const auto found = legion(request.params()->id());
            if (!found) return kBadInput;
            auto data = std::make_shared<LegionInfoResponse::Data>();
            data->set_legion(view(*found));
            response.set_data(data);
            return kOk;
        });
}

void LegionServer::search(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionSearchRequest, LegionSearchResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionSearchRequest& request, const Caller&, LegionSearchResponse& response, Outcome&) {
            const auto& p = *request.params();
            // The comparison refuses a request with both id and name as well as one with neither.
            // Pages count from 1.
            if (p.idSpecified() == p.nameSpecified() || !p.pageSpecified() || p.page() < 1) return kBadInput;
            if (p.nameSpecified() && !validText(p.name(), 64)) return kBadInput;
            std::vector<std::shared_ptr<Legion>> found;
            const std::string wanted = lower(p.name());
            // An id has to match in full, a name only in part and without regard to case, so "wol"
            // finds Iron Wolves.
            for (const auto& [id, legion] : legions_)
                if (p.idSpecified() ? id == p.id() : lower(legion->name()).find(wanted) != std::string::npos)
                    found.push_back(legion);
            // No match is not an error: the reply is kOk without data, as it is for a page past
            // the end.
            if (found.empty()) return kOk;
            const auto size =
                static_cast<std::size_t>(std::max<std::int64_t>(1, data_.configInt("legion.search.num", 20)));
            // Rounds up: 41 legions at 20 a page give (41 + 19) / 20 = 3 pages, and page 3 starts
            // at index 40 with a single entry. The size is at least 1, so the division is defined.
            const auto pages = static_cast<std::int32_t>((found.size() + size - 1) / size);
            if (p.page() > pages) return kOk;
            auto data = std::make_shared<LegionSearchResponse::Data>();
            const std::size_t first = static_cast<std::size_t>(p.page() - 1) * size;
            for (std::size_t i = first; i < found.size() && i < first + size; ++i)
                data->legion().push_back(summary(*found[i]));
            data->set_page(p.page());
            data->set_totalpage(pages);
            response.set_data(data);
            return kOk;
        });
}

void LegionServer::suggest(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionSuggestRequest, LegionSuggestResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionSuggestRequest&, const Caller& caller, LegionSuggestResponse& response, Outcome&) {
            const auto own = seatOf(caller.account->id).legion;
            auto data = std::make_shared<LegionSuggestResponse::Data>();
            // Goes in id order and leaves out the player's own legion and those that take nobody.
            // For a player in no legion own is null and excludes nothing. Whether there is room is
            // left for join to check.
            for (const auto& [id, legion] : legions_)
                if (legion != own && legion->jointype() != 0 && data->legion().size() < kSuggestions)
                    data->legion().push_back(summary(*legion));
            if (!data->legion().empty()) response.set_data(data);
            return kOk;
        });
}

void LegionServer::rank(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionRankRequest, LegionRankResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionRankRequest& request, const Caller& caller, LegionRankResponse& response, Outcome&) {
            const auto& p = *request.params();
            const std::string type = text(p.type());
            if ((type != "termactive" && type != "legionweek") || p.place() < 0 || p.place() > 1 ||
                p.term() < 0 || p.term() > 1)
                return kBadInput;
            // termactive ranks by active, which donate spends on level-ups, so a legion that gains
            // a level can fall in this ranking. legionweek ranks by the week score, which a
            // donation does not touch.
            const auto valueOf = [&](const Legion& l) {
                return type == "termactive" ? l.active() : l.weeklegionscore();
            };
            std::vector<std::shared_ptr<Legion>> ranked;
            for (const auto& [id, legion] : legions_) ranked.push_back(legion);
            // The sort is stable, so equal values keep id order. By active the seeds come out as
            // 7002, 7001, 7003, with 2600, 1500 and 300.
            std::stable_sort(ranked.begin(), ranked.end(),
                             [&](const auto& a, const auto& b) { return valueOf(*a) > valueOf(*b); });
            // The legion rankings are public: a player in no legion gets them too, with no place of its own.
            const auto own = seatOf(caller.account->id).legion;
            auto data = std::make_shared<LegionRankResponse::Data>();
            for (std::size_t i = 0; i < ranked.size(); ++i) {
                const Legion& l = *ranked[i];
                auto row = std::make_shared<LegionRank>();
                row->set_id(l.id());
                row->set_name(l.name());
                row->set_country(l.country());
                row->set_value(std::to_string(valueOf(l)));
                row->set_lv(l.lv());
                row->set_photo(l.photo());
                data->legion().push_back(row);
                // Comparing pointers works because ranked and seatOf share the objects held in
                // legions_. Places count from 1.
                if (ranked[i] == own) {
                    data->set_my(static_cast<std::int32_t>(i + 1));
                    data->set_myvalue(std::to_string(valueOf(l)));
                }
            }
            // 0 stands for no place, and myvalue then stays unset. place and term are checked
            // above and echoed below, but the list is the same for their different values.
            if (!data->mySpecified()) data->set_my(0);
            data->set_end(0);
            data->set_place(p.place());
            data->set_type(type);
            data->set_term(p.term());
            response.set_data(data);
            return kOk;
        });
}

// ------------------------------------------------------------------ chat and donations

void LegionServer::chat(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionChatRequest, LegionChatResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionChatRequest& request, const Caller& caller, LegionChatResponse&, Outcome& outcome) {
            const std::string line = text(request.params()->chat());
            if (!validText(line, data_.configInt("chat.words.limit", 80))) return kBadInput;
            const Seat seat = seatOf(caller.account->id);
            if (!seat.legion) return kForbidden;
            const User& user = *caller.state->user();
            // Receivers read these by position: name, job, country, text, military rank, the same
            // order as in the seeded chat events.
            std::vector<std::string> cparam{text(user.nickname()), std::to_string(seat.member->job()),
                                            text(user.country()), line, std::to_string(user.militaryrank())};
            // A line of chat is an event like the others: it is stored with the legion, counts
            // towards the event limit and comes back to the sender too.
            outcome.after.push_back([this, &server, legion = seat.legion, own = caller.account->id, cparam] {
                pushEvent(server, *legion, own, "chat", cparam);
            });
            return kOk;
        });
}

void LegionServer::donate(DevServer& server, const Session& session, const DecodedFrame& frame) {
    answer<LegionDonateRequest, LegionDonateResponse>(
        logins_, states_, server, session, frame,
        [&](const LegionDonateRequest& request, const Caller& caller, LegionDonateResponse&,
            Outcome& outcome) {
            const std::int32_t amount = request.params()->donate();
            const std::int64_t unit = std::max<std::int64_t>(1, data_.configInt("legion.active.donate", 100));
            // unit is the money that buys one point of activity. At 100, a gift of 300 gives 3
            // points, while 250 is refused rather than rounded.
            if (amount <= 0 || amount % unit != 0) return kBadInput;
            const Seat seat = seatOf(caller.account->id);
            if (!seat.legion) return kForbidden;
            auto& legion = *seat.legion;
            // A legion at the top level takes no donations, and this is settled before money is
            // touched.
            if (legion.lv() >= maxLevel()) return kUnmet;
            User& user = *caller.state->user();
            if (user.dollar() < amount) return kCannotPay;
            user.set_dollar(user.dollar() - amount);
            const std::int64_t units = amount / unit;
            legion.set_money(legion.money() + amount);
            legion.set_active(legion.active() + units);
            legion.set_weekactive(legion.weekactive() + units);
            legion.set_dactive(legion.dactive() + units);
            // Level-ups spend active and can follow one another: at a cost of 5, 7 points become 2
            // and one level more, and the 2 are then tested against the next cost. The level rises
            // on each pass, so the loop ends at maxLevel at the latest, even where the cost is 0.
            // Weekly and daily activity are not spent.
            while (legion.lv() < maxLevel() && legion.active() >= levelValue(legion.lv(), "lvcost")) {
                legion.set_active(legion.active() - levelValue(legion.lv(), "lvcost"));
                legion.set_lv(legion.lv() + 1);
            }
            auto& m = *seat.member;
            // The member is credited with the whole gift, whatever the legion has just spent on
            // levels.
            m.set_donate(m.donate() + amount);
            m.set_weekdonate(m.weekdonate() + amount);
            m.set_active(m.active() + units);
            m.set_wactive(m.wactive() + units);
            m.set_dactive(m.dactive() + units);
            outcome.change = std::make_shared<ChangeData>();
            outcome.change->set_user(std::make_shared<User>(user));
            // Filled after the loop, so members are told the activity that is left and the level
            // finally reached.
            Legion changed;
            changed.set_id(legion.id());
            changed.set_money(legion.money());
            changed.set_active(legion.active());
            changed.set_weekactive(legion.weekactive());
            changed.set_dactive(legion.dactive());
            changed.set_lv(legion.lv());
            outcome.after.push_back([this, &server, changed, legion = seat.legion, member = seat.member,
                                     name = text(user.nickname()), amount, own = caller.account->id] {
                pushData(server, changed);
                pushMember(server, *legion, member);
                pushEvent(server, *legion, own, "donate", {name, std::to_string(amount)});
            });
            return kOk;
        });
}

}  // namespace devserver
