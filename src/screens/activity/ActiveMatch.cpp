/*
 * Follows the event match schedule and switches between a countdown and an in-progress look.
 * actMatchUpdate picks an entry and stores its phase in isdoingactive and its next deadline in
 * time_; the actMatchTimeUpdate routine reads both on every pass. When a deadline passes, the
 * routine either reads the schedule again or asks the room service for a new list, whose update
 * event leads back to actMatchUpdate. Deadlines are server times in milliseconds.
 */
#include "screens/activity/ActiveMatch.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAd.h"
#include "data/DataRoom.h"
#include "data/HelperTimeTexts.h"
#include "data/RoomInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/room/room_type_list.h"
#include "screens/activity/AdIconContent.h"
#include "services/room_team/RoomTeam.h"

namespace game {
namespace {

std::int64_t serverNow() {
    const Player* player = Player::current();
    return player ? player->plyGetCurSeverTime() : 0;
}

RoomCaster* rooms() {
    RoomTeam* services = RoomTeam::of(Player::current());
    return services ? &services->room : nullptr;
}

// The three pk rooms share one advert, so their ids map to a single match id; other ids pass
// unchanged.
std::string matchIdOf(const std::string& roomId) {
    return roomId == "pk1" || roomId == "pk2" || roomId == "pk3" ? std::string("pkmatchbattle") : roomId;
}

std::shared_ptr<AdInfo> advertOf(const protocol::RoomType& entry) {
    const auto& data = DataAccessor::instance();
    const std::string id = entry.id().value_or("");
    const auto room = data.roomGetData()->GetRoomInfo(id);
    if (!room || room->RoomType.find("PVE") == std::string::npos) return nullptr;
    return data.adGetData()->adGetAdInfoBymatchId(matchIdOf(id));
}

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

bool shown(const engine::Ref<engine::GameObject>& go) {
    auto* g = go.get();
    return g && g->activeSelf();
}

}  // namespace

ActiveMatch::ActiveMatch() : listUpdate_([this] { actMatchUpdate(); }) {}

void ActiveMatch::Awake() {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), listUpdate_);
}

void ActiveMatch::OnDestroy() {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), listUpdate_);
}

// Until this has run, OnEnable does nothing, so the first update comes from here.
void ActiveMatch::Start() {
    started_ = true;
    actMatchUpdate();
}

void ActiveMatch::OnEnable() {
    // Hiding the object ended the countdown: shown again, it counts on.
    if (!started_) return;
    // The routine never clears this flag itself. Left set after the routine was stopped, it would
    // make actMatchUpdate return before starting a new one.
    isruningactivemathchtime = false;
    actMatchUpdate();
}

// The list is taken by value because it is sorted here. At 100, with matches 10-50, 80-120 and
// 130-150, the second is chosen; at 200 all have ended and the first is returned.
std::shared_ptr<protocol::RoomType> ActiveMatch::pickMatch(
    std::vector<std::shared_ptr<protocol::RoomType>> list, std::int64_t now) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->start() < b->start(); });
    std::shared_ptr<protocol::RoomType> ended;
    for (const auto& entry : list) {
        if (!entry || !advertOf(*entry)) continue;
        if (entry->end() > now) return entry;
        if (!ended) ended = entry;
    }
    return ended;
}

// The room service is told and the notice broadcast on each call, even if the value has not
// changed.
void ActiveMatch::setOpen(bool open) {
    hasMatchOpen = open;
    show(activematchnoticeicon, open);
    if (RoomCaster* room = rooms()) room->RoomIsOpen = open;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_OPEN_NOTICE), false);
}

void ActiveMatch::actMatchUpdate() {
    const std::int64_t now = serverNow();
    RoomCaster* room = rooms();
    bool open = false;
    const auto entry = room ? pickMatch(room->roomTypes(), now) : nullptr;
    if (entry) {
        if (auto* panel = adpart.get()) panel->uiRefresh(advertOf(*entry)->id, 0);
        if (entry->start() <= now) {
            // A match is open from its start until its end.
            isdoingactive = true;
            open = now < entry->end();
            time_ = entry->end();
        } else {
            isdoingactive = false;
            time_ = entry->start();
        }
    }
    setOpen(open);
    // A wait above 5 is the 10 seconds between list requests after a match has ended. Once a later
    // deadline is known, that routine is dropped; for an upcoming match the new one begins after
    // 0.5 seconds.
    if (waittime > 5 && time_ > now) {
        if (routine_) StopCoroutine(routine_);
        routine_ = {};
        isruningactivemathchtime = false;
    }
    // A running routine picks up the new time_ and isdoingactive on its next pass. This return
    // also keeps the routine from stopping itself when it calls in here.
    if (isruningactivemathchtime) return;
    if (!isdoingactive) waittime = 0.5f;
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
    // While the object is hidden no routine is started; OnEnable comes back here once it is shown.
    if (gameObject()->activeInHierarchy()) routine_ = StartCoroutine(actMatchTimeUpdate());
}

engine::Routine ActiveMatch::actMatchTimeUpdate() {
    isruningactivemathchtime = true;
    bool startReached = false;
    co_await engine::WaitForSeconds{waittime};
    for (;;) {
        // Whole seconds, never below 0: 900 ms before the deadline already gives 0.
        const std::int64_t remaining = std::max<std::int64_t>((time_ - serverNow()) / 1000, 0);
        if (isdoingactive) {
            startReached = false;
            if (!shown(activeMatchisonobj)) {
                show(activeMatchTimeobj, false);
                show(activeMatchisonobj, true);
            }
            if (remaining < 1) {
                if (hasMatchOpen) setOpen(false);
                // Repeated every 10 seconds until the list update brings a new deadline.
                if (RoomCaster* room = rooms()) room->sevRoomTypeListRequest();
                waittime = 10;
            } else {
                waittime = 1;
            }
        } else {
            // Has to be set before actMatchUpdate is called below: a leftover 10 could make that
            // call stop the routine it came from.
            waittime = 1;
            if (!shown(activeMatchTimeobj)) {
                show(activeMatchTimeobj, true);
                show(activeMatchisonobj, false);
            }
            if (auto* t = activeMatchTime.get())
                t->setText(
                    HelperTimeTexts::hlpGetCountDownTimeStringDHMS(static_cast<int>(remaining), false));
            // The schedule is read again once the start has passed, not within its last second.
            if (remaining < 1 && !startReached && time_ <= serverNow()) {
                // Allows one reading per start, or the schedule would be read every second if the
                // phase did not change. Normally the entry turns to in progress and the next pass
                // resets the flag.
                startReached = true;
                actMatchUpdate();
            }
        }
        co_await engine::WaitForSeconds{waittime};
    }
}

void ActiveMatch::describe(engine::TypeBuilder<ActiveMatch>& t) {
    t.field("adpart", &ActiveMatch::adpart)
        .field("activematchnoticeicon", &ActiveMatch::activematchnoticeicon)
        .field("activeMatchisonobj", &ActiveMatch::activeMatchisonobj)
        .field("activeMatchTimeobj", &ActiveMatch::activeMatchTimeobj)
        .field("activeMatchTime", &ActiveMatch::activeMatchTime);
}

}  // namespace game
