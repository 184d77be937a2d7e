/*
 * Answers two requests of the logic connection: the list of today's room windows, and the report
 * of a finished novice step. Both first turn the connection into an account through the login
 * server and refuse a connection without one. A report is judged against the steps that account
 * has already reported; an accepted one is recorded, may add experience to the player's saved
 * state, and is answered with the changed user record. The size of that reward is read from the
 * game data once, at construction.
 */
#include "LogicRoomAnswers.h"

#include <charconv>

#include "GameDataFile.h"
#include "Replies.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/commands.h"
#include "protocol/room/room_battle_win_reward.h"
#include "protocol/room/room_type_list.h"

namespace devserver {
namespace {

using namespace game::protocol;
namespace json = boost::json;

// A whole positive step: "12"; not "12.5", "-3", "0" or "x".
std::optional<std::int64_t> wholeStep(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars stops at the first character it cannot use, so "12.5" parses as 12 and is
    // refused because the end is not reached. Empty text and a number too large for 64 bits come
    // back as an error. "007" gives 7, the same step as "7".
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

}  // namespace

std::int32_t LogicRoomAnswers::stepCode(const std::set<std::int64_t>& reported,
                                        const std::optional<std::string>& index, std::int32_t reward) {
    // The reward flag is judged first, so a report with both a bad flag and a bad step is answered
    // with kBadReward.
    if (reward != 0 && reward != 1) return kBadReward;
    const auto step = index ? wholeStep(*index) : std::nullopt;
    if (!step) return kBadStep;
    return reported.count(*step) ? kStepReported : kOk;
}

LogicRoomAnswers::LogicRoomAnswers(const std::string& gameDataFile, const LoginServers& logins,
                                   PlayerStates& states, const RoomSchedule& schedule)
    : logins_(logins), states_(states), schedule_(schedule) {
    const json::object tables = readGameData(gameDataFile);
    // If the table, the row or its shape is missing, finishExp_ stays 0: steps are still accepted
    // and recorded, but earn nothing.
    if (const auto* config = tables.if_contains("config"); config && config->is_object())
        if (const auto* row = config->as_object().if_contains("new.finish.exp"); row && row->is_object())
            finishExp_ = rowNumber(row->as_object().if_contains("value"));
}

void LogicRoomAnswers::install(DevServer& server) {
    server.setHandler(Role::Logic, Commands::MSG_ROOM_TYPE_LIST,
                      handlerOf(this, &LogicRoomAnswers::roomTypes));
    server.setHandler(Role::Logic, Commands::MSG_NEW_FINISH, handlerOf(this, &LogicRoomAnswers::newFinish));
}

void LogicRoomAnswers::roomTypes(DevServer& server, const Session& session, const DecodedFrame& frame) {
    if (logins_.accountOf(session.netId) == 0) {
        server.replyCode(session, frame, kNotLoggedIn);
        return;
    }
    RoomTypeListResponse response;
    auto base = envelope(frame, kOk);
    base->set_time(schedule_.now());  // the clock the windows are judged on
    response.set_responseBase(base);
    auto data = std::make_shared<RoomTypeListResponse::Data>();
    for (const auto& window : schedule_.today()) {
        auto type = std::make_shared<RoomType>();
        type->set_id(window.id);
        type->set_start(window.start);
        type->set_end(window.end);
        data->roomtype().push_back(type);
    }
    response.set_data(data);
    reply(server, session, frame, response);
}

void LogicRoomAnswers::newFinish(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const std::int64_t accountId = logins_.accountOf(session.netId);
    const PlayerAccount* account = accountId ? logins_.account(accountId) : nullptr;
    if (!account) {
        server.replyCode(session, frame, kNotLoggedIn);
        return;
    }
    const auto request = decode<NewFinishRequest>(frame);
    const auto& params = request->params();
    std::set<std::int64_t>& steps = steps_[accountId];
    const std::int32_t code =
        params ? stepCode(steps, params->index(), params->reward()) : static_cast<std::int32_t>(kBadStep);
    if (code != kOk) return replyCode<NewFinishResponse>(server, session, frame, code);
    // The code was kOk, so the index is present and parses again here. The step is recorded
    // whatever the flag says: after a report with reward 0, the same step with reward 1 gets
    // kStepReported.
    steps.insert(*wholeStep(*params->index()));
    const auto state = states_.get(*account);
    User& user = *state->user();
    if (params->reward() == 1) {
        user.set_exp(user.exp() + finishExp_);
        states_.save(accountId);
    }
    auto change = std::make_shared<ChangeData>();
    change->set_user(std::make_shared<User>(user));
    replyCode<NewFinishResponse>(server, session, frame, kOk, change);
}

}  // namespace devserver
