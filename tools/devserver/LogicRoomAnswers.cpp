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

std::int64_t number(const json::value* v) {
    if (!v) return 0;
    if (v->is_int64()) return v->as_int64();
    if (v->is_uint64()) return static_cast<std::int64_t>(v->as_uint64());
    if (v->is_double()) return static_cast<std::int64_t>(v->as_double());
    if (v->is_string()) {
        std::int64_t out = 0;
        const auto& s = v->as_string();
        std::from_chars(s.data(), s.data() + s.size(), out);
        return out;
    }
    return 0;
}

// A whole positive step: "12"; not "12.5", "-3", "0" or "x".
std::optional<std::int64_t> wholeStep(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

}  // namespace

std::int64_t LogicRoomAnswers::dayTimeMs(const std::string& text) {
    // Two or three fields of one or two digits each, separated by ':'.
    int fields[3] = {0, 0, 0};
    int count = 0;
    std::size_t pos = 0;
    while (count < 3) {
        const std::size_t end = text.find(':', pos);
        const std::string part = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        fields[count++] = std::stoi(part);
        if (end == std::string::npos) break;
        pos = end + 1;
        if (count == 3) return -1;
    }
    const auto [h, m, sec] = fields;
    if (count < 2 || h > 23 || m > 59 || sec > 59) return -1;
    return ((h * 60 + m) * 60 + sec) * 1000LL;
}

std::int32_t LogicRoomAnswers::stepCode(const std::set<std::int64_t>& reported,
                                        const std::optional<std::string>& index, std::int32_t reward) {
    if (reward != 0 && reward != 1) return kBadReward;
    const auto step = index ? wholeStep(*index) : std::nullopt;
    if (!step) return kBadStep;
    return reported.count(*step) ? kStepReported : kOk;
}

LogicRoomAnswers::LogicRoomAnswers(const std::string& gameDataFile, const LoginServers& logins,
                                   PlayerStates& states)
    : logins_(logins), states_(states) {
    const json::object tables = readGameData(gameDataFile);
    if (const auto* rooms = tables.if_contains("room"); rooms && rooms->is_object()) {
        for (const auto& [id, row] : rooms->as_object()) {
            if (!row.is_object() || number(row.as_object().if_contains("istimer")) != 1) continue;
            const auto* show = row.as_object().if_contains("showtime");
            const std::int64_t start =
                show && show->is_string() ? dayTimeMs(std::string(show->as_string())) : -1;
            if (start < 0) continue;  // a timed room without a usable time is never open
            timed_.push_back({std::string(id), start, number(row.as_object().if_contains("openduration"))});
        }
    }
    if (const auto* config = tables.if_contains("config"); config && config->is_object())
        if (const auto* row = config->as_object().if_contains("new.finish.exp"); row && row->is_object())
            finishExp_ = number(row->as_object().if_contains("value"));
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
    const std::int64_t now = wallClockMs();
    const std::int64_t day = now - now % 86'400'000;
    RoomTypeListResponse response;
    response.set_responseBase(envelope(frame, kOk));
    auto data = std::make_shared<RoomTypeListResponse::Data>();
    for (const auto& room : timed_) {
        auto type = std::make_shared<RoomType>();
        type->set_id(room.id);
        type->set_start(day + room.showtimeMs);
        type->set_end(day + room.showtimeMs + room.openDurationMs);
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
