#include <algorithm>
#include <cmath>

#include "core/HelperConversions.h"
#include "net/ResponseDecode.h"
#include "play/PlayCapture.h"
#include "play/PlayContext.h"
#include "play/PlayRunner.h"
#include "protocol/account_items/accessory_messages.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/codec/ProtocolEnum.h"
#include "protocol/codec/commands.h"
#include "protocol/codec/envelopes.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "startup/GameFrameManager.h"
#include "startup/GameManager.h"
#include "ui/UIManager.h"

// The waits and what they wait for: the frames, the windows, the log, the arrivals at the tap and what
// the client sent through it.
namespace game {

using play::kArrival;
using play::kSent;
using protocol::Commands;

namespace {

// The answer's code, when the body reads as `Response` and carries a response base.
template <class Response>
void addCode(const std::string& body, PlayEvent& e) {
    const auto answer = decodeBody<Response>(Bytes(body.begin(), body.end()));
    if (answer && answer->responseBase())
        e.fields.emplace_back("code", std::int64_t{answer->responseBase()->code()});
}

// The answers whose code a run reads: a refusal by the server shows as the message's "code".
void addAnswerCode(Commands command, const std::string& body, PlayEvent& e) {
    switch (command) {
        case Commands::MSG_DRIVER_CHANGE:
            return addCode<protocol::ChangeDriverResponse>(body, e);
        case Commands::MSG_DRIVER_BUY:
            return addCode<protocol::BuyDriverResponse>(body, e);
        case Commands::MSG_DRIVER_LVUP:
            return addCode<protocol::DriverLvUpResponse>(body, e);
        case Commands::MSG_DRIVER_LVSPEED:
            return addCode<protocol::DriverLvSpeedResponse>(body, e);
        case Commands::MSG_ROOM_TEAM_KICKOUT:
        case Commands::MSG_ROOM_TEAM_MATE:
        case Commands::MSG_ROOM_TEAM_PREPARE:
        case Commands::MSG_ROOM_TEAM_INVITE:
        case Commands::MSG_ROOM_TEAM_CREATE:
            return addCode<protocol::OutTeamResponse>(body, e);
        case Commands::MSG_ACCESSORY_CHANGE:
        case Commands::MSG_ACCESSORY_LVUP:
        case Commands::MSG_ACCESSORY_RECYCLE:
            return addCode<protocol::ChangeAccessoryResponse>(body, e);
        default:
            return;
    }
}

}  // namespace

void PlayRunner::watchFrame() {
    auto* manager = GameManager::instance;
    auto* frames = manager ? manager->gmmGetGameFrameMgr() : nullptr;
    const std::string now = frames ? frames->gfmGetCurFrameKey() : std::string();
    if (now == frame_) return;
    frame_ = now;
    if (!now.empty()) note({"frame", {{"name", now}}});
}

void PlayRunner::takeLog() {
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> hold(logLock_);
        lines.swap(logged_);
    }
    for (std::string& line : lines) {
        PlayEvent event{"log", {{"text", std::move(line)}}};
        if (script_.echoLog)
            note(std::move(event));
        else
            events_.push_back(std::move(event));
    }
}

// Each window the window manager stacks, as it comes.
void PlayRunner::watchWindows() {
    const UIManager* m = UIManager::instance();
    if (!m) return;
    for (const std::string& name : m->windowStack)
        if (std::find(windows_.begin(), windows_.end(), name) == windows_.end())
            note({play::kWindow, {{"name", name}}});
    windows_ = m->windowStack;
}

void PlayRunner::takeArrivals() {
    for (auto& [cmd, body] : net_.take()) {
        const auto command = static_cast<Commands>(cmd);
        PlayEvent e{kArrival, {{"cmd", std::string(protocol::enumName(command))}}};
        if (command == Commands::MSG_ROOM_EXCEPTION) {
            const auto refused = decodeBody<protocol::RoomExceptionResponse>(Bytes(body.begin(), body.end()));
            e.fields.emplace_back("code", std::int64_t{refused->code()});
        }
        // The damage as the room decided it, also for a tank this client shows no entity of.
        if (command == Commands::MSG_ROOM_HIT) {
            const auto hit = decodeBody<protocol::RoomHitBroadcast>(Bytes(body.begin(), body.end()));
            if (hit && !hit->hitBroadcasts().empty() && hit->hitBroadcasts().front()) {
                e.fields.emplace_back("target", hit->hitBroadcasts().front()->targetid());
                e.fields.emplace_back("hp", std::int64_t{hit->hitBroadcasts().front()->targethp()});
            }
        }
        // The room server's correction of the player's moves puts the runner's own tank back.
        if (command == Commands::MSG_ROOM_MOVE) {
            try {
                const auto back = decodeBody<protocol::RoomMoveResponse>(Bytes(body.begin(), body.end()));
                if (PlayTanks::Tank* own = tanks_.tank(selfId())) {
                    own->x = back->x();
                    own->y = back->y();
                    own->z = back->z();
                    note({"correction",
                          {{"x", double{own->x}},
                           {"z", double{own->z}},
                           {"dx", double{own->x - own->originX}}}});
                }
            } catch (const std::exception& error) {
                print_(std::string("a move correction that cannot be read: ") + error.what());
            }
        }
        if (command == Commands::MSG_ROOM_TEAM_CAPTURE_BROADCAST) addCaptureOwners(body, e);
        addAnswerCode(command, body, e);
        if (command == Commands::MSG_ROOM_TEAM_INVITE_NOTICE) {
            const auto invite = decodeBody<protocol::InviteTeamNotice>(Bytes(body.begin(), body.end()));
            invitation_ =
                Invitation{invite->teamid().value_or(""), invite->room().value_or(""), invite->queue()};
        }
        // Whose move the room relayed, and where to.
        if (command == Commands::MSG_ROOM_MOVE_BROADCAST) {
            const auto moved = decodeBody<protocol::RoomMoveBroadcast>(Bytes(body.begin(), body.end()));
            if (moved && !moved->tanks().empty() && moved->tanks().front()) {
                const auto& tank = *moved->tanks().front();
                e.fields.emplace_back("id", tank.id());
                if (!tank.movePoint().empty() && tank.movePoint().back()) {
                    e.fields.emplace_back("x", double{tank.movePoint().back()->x()});
                    e.fields.emplace_back("z", double{tank.movePoint().back()->z()});
                }
            }
        }
        // Who left and who drives the computer tanks they drove.
        if (command == Commands::MSG_ROOM_OUT_BROADCAST) {
            const auto out = decodeBody<protocol::RoomOutBroadcast>(Bytes(body.begin(), body.end()));
            e.fields.emplace_back("userid", out->userid());
            e.fields.emplace_back("control", out->control());
        }
        // A birth puts the tank where the room chose.
        if (command == Commands::MSG_ROOM_BORN) {
            const auto born = decodeBody<protocol::RoomBornBroadcast>(Bytes(body.begin(), body.end()));
            if (born)
                for (const auto& tank : born->tank()) tanks_.place(tank);
        }
        note(std::move(e));
    }
}

// What the client itself asked of the room: a volley, a hit report, a pick-up or a move, with what it
// named.
void PlayRunner::takeSent() {
    for (auto& [cmd, body, ms] : net_.takeSent()) {
        const auto command = static_cast<Commands>(cmd);
        PlayEvent e{kSent, {{"cmd", std::string(protocol::enumName(command))}}};
        try {
            const Bytes bytes(body.begin(), body.end());
            if (command == Commands::MSG_ROOM_FIRE) {
                const auto fire = decodeBody<protocol::RoomFireRequest>(bytes);
                e.fields.emplace_back("shooter", fire->fireid());
                e.fields.emplace_back("bullets", static_cast<std::int64_t>(fire->bullets().size()));
            } else if (command == Commands::MSG_ROOM_HIT) {
                const auto hit = decodeBody<protocol::RoomHitRequest>(bytes);
                e.fields.emplace_back("bullet", hit->bulletid().value_or(""));
                e.fields.emplace_back("targets", static_cast<std::int64_t>(hit->targetid().size()));
                if (!hit->targetid().empty()) e.fields.emplace_back("target", hit->targetid().front());
                e.fields.emplace_back("hitid", hit->hitid());
            } else if (command == Commands::MSG_ROOM_TRIGGER) {
                const auto take = decodeBody<protocol::RoomTriggerRequest>(bytes);
                e.fields.emplace_back("guid", take->guid());
                e.fields.emplace_back("id", take->id().value_or(""));
            } else if (command == Commands::MSG_ROOM_MOVE) {
                // When it went, by the clock that spaces the reports, in seconds since the start.
                const auto move = decodeBody<protocol::RoomMoveRequest>(bytes);
                if (move->moveidSpecified()) e.fields.emplace_back("moveid", move->moveid());
                e.fields.emplace_back("at", static_cast<double>(ms - startMs_) / 1000.0);
            }
        } catch (const std::exception& error) {
            print_(std::string("a sent request that cannot be read: ") + error.what());
        }
        note(std::move(e));
    }
}

// Whether another member's entry has come, or `seconds` have passed since the client's first held
// room-in: then it was connected too late to hear of entries before it.
bool PlayRunner::othersEntered(double seconds) const {
    const bool heard = std::any_of(events_.begin(), events_.end(), [](const PlayEvent& e) {
        const PlayValue* cmd = e.field("cmd");
        return e.kind == kArrival && cmd && textOf(*cmd) == "MSG_ROOM_IN_BROADCAST";
    });
    const std::int64_t held = net_.firstHeldRoomInMs();
    return heard || (held && HelperConversions::hlpGetMilliseconds() - held >= std::llround(seconds * 1000));
}

bool PlayRunner::matches(const PlayEvent& event, const std::vector<PlayStep::Match>& matches) const {
    for (const PlayStep::Match& m : matches) {
        const PlayValue* got = event.field(m.field);
        if (!got) return false;
        const auto number = numberOf(*got);
        if (m.min || m.max) {
            if (!number || *number < m.min.value_or(-INFINITY) || *number > m.max.value_or(INFINITY))
                return false;
            continue;
        }
        const PlayValue want = *resolve(*m.equals);
        const auto wanted = numberOf(want);
        if (number && wanted) {
            if (std::fabs(*number - *wanted) > 1e-3) return false;
        } else if (textOf(*got) != textOf(want)) {
            return false;
        }
    }
    return true;
}

bool PlayRunner::waitFor(const PlayStep& step) {
    // The tap's arrivals are noted once per update, after the services handled them, so they keep an
    // order of their own. So do the requests the client sent.
    std::size_t& cursor = step.text == kArrival ? arrivalCursor_ : step.text == kSent ? sentCursor_ : cursor_;
    for (std::size_t i = cursor; i < events_.size(); ++i) {
        const PlayEvent& e = events_[i];
        if (e.kind != step.text) continue;
        if (matches(e, step.matches)) {
            cursor = i + 1;
            return true;
        }
        if (step.only) {
            fail("\"" + e.text() + "\" came before the awaited " + step.text);
            return false;
        }
    }
    return false;
}

// What a scene object shows: whether it is there and active, where it stands and faces (and how far that
// is from where the tank entered the room and from where the room's records last put it: room-in, a

}  // namespace game
