/*
 * Sends the requests for end-of-battle cards, tutorial steps, room types and win rewards, and
 * turns the answers into player data, cached lists and events. Replies with an envelope apply the
 * server time first and check the code next, so a refused reply still updates the time. Change
 * sets go through one shared helper, where the caller picks the parts and their order. Win rewards
 * arrive either as a notice or as a reply, and both end in the same method, which replaces the
 * received list.
 */
#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "data/DataReward.h"
#include "data/HelperFormulas.h"
#include "net/NetResponseBase.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/envelopes.h"
#include "protocol/room/RoomTexts.h"
#include "protocol/room/room_battle_win_reward.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_type_list.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomNet.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;

namespace {

// False when the equipment data is not loaded, the item is unknown or it has no tank number.
// Serves as the test that the win-reward parser applies to entries.
bool isCoating(std::string_view itemno) {
    const auto equips = DataAccessor::instance().eqpGetData();
    const auto equip = equips ? equips->eqpGetEquip(itemno) : nullptr;
    return equip && !equip->tank_no.empty();
}

// The sequence of these names carries no meaning; the list given to applyParts sets the order.
enum class Part { User, Item, Equip, Skin, Driver, Quest, Active };

// The parts of a change set that are present, in the order the reply applies them.
void applyParts(const protocol::ChangeData* change, std::initializer_list<Part> order) {
    // A null change set or no current player ends the call with nothing applied, so callers can
    // pass the pointer on untested.
    Player* player = Player::current();
    if (!change || !player) return;
    auto& m = player->modules();
    // A part missing from the list is ignored even if the change set holds it. For example, the
    // novice-step reply does not list Driver, so driver data in it would not be applied.
    for (const Part part : order) {
        switch (part) {
            case Part::User:
                // User and quest are single objects tested for null, while the other parts are
                // lists tested for being empty.
                if (change->user()) player->plyUpdateUser(change->user(), 0);
                break;
            case Part::Item:
                if (!change->item().empty()) m.itmUpdate(change->item());
                break;
            case Part::Equip:
                if (!change->equip().empty()) m.eqcUpdate(change->equip());
                break;
            case Part::Skin:
                if (!change->skin().empty()) m.skinlUpdate(change->skin());
                break;
            case Part::Driver:
                if (!change->driver().empty()) m.drcUpdate(change->driver());
                break;
            case Part::Quest:
                if (change->quest()) m.QuestUpdate(change->quest());
                break;
            case Part::Active:
                if (!change->active().empty()) m.ActiveUpdate(change->active());
                break;
        }
    }
}

}  // namespace

void RoomCaster::sevRoomOverRewardRequest(std::int32_t index) {
    // Both ends are included: 1 and 8 are sent, 0 and 9 are logged and dropped. The broadcast
    // handler below uses the same range, so the two must change together.
    if (index < 1 || index > 8) {
        log("no reward card " + std::to_string(index), "yellow");
        return;
    }
    log("<---sevRoomOverRewardRequest");
    auto request = std::make_shared<protocol::RoomOverRewardRequest>();
    request->set_index(index);
    // Carries just the index; unlike the other requests here, no envelope is set on it.
    send(C::MSG_ROOM_GET_OVER_REWARD, request);
}

void RoomCaster::sevNewFinishRequest(double idx, std::int32_t reward) {
    // The step comes in as a double and travels as text, and the log shows the same text that is
    // sent.
    const std::string index = protocol::RoomTexts::tutorialStepIndex(idx);
    log("<color=yellow><---sevNewFinishRequest " + index + "</color>");
    auto request = std::make_shared<protocol::NewFinishRequest>();
    request->set_requestBase(envelope(C::MSG_NEW_FINISH));
    auto params = std::make_shared<protocol::NewFinishRequest::Params>();
    params->set_index(index);
    params->set_reward(reward);
    request->set_params(params);
    send(C::MSG_NEW_FINISH, request, false, true);
}

void RoomCaster::sevRoomTypeListRequest() {
    log("<---sevRoomTypeListRequest");
    auto request = std::make_shared<protocol::RoomTypeListRequest>();
    request->set_requestBase(envelope(C::MSG_ROOM_TYPE_LIST));
    send(C::MSG_ROOM_TYPE_LIST, request);
}

void RoomCaster::sevGetBattleWinRewardRequest(std::int32_t type) {
    log("--->sevGetBattleWinRewardRequest");
    auto request = std::make_shared<protocol::GetBattleWinRewardRequest>();
    request->set_requestBase(envelope(C::MSG_GET_BATTLEWIN_REWARD));
    auto params = std::make_shared<protocol::GetBattleWinRewardRequest::Params>();
    params->set_type(type);
    request->set_params(params);
    send(C::MSG_GET_BATTLEWIN_REWARD, request);
}

void RoomCaster::sevRoomOverRewardResponse(const std::optional<Bytes>& data) {
    log("--->sevRoomOverRewardResponse");
    const auto response = decodeBody<protocol::RoomOverRewardResponse>(data);
    // The change set hangs on the response itself rather than on an envelope, so there is no code
    // to test first. Skin and driver parts are not taken from this reply.
    applyParts(response->change().get(), {Part::Equip, Part::Item, Part::User, Part::Quest, Part::Active});
}

void RoomCaster::sevRoomOverRewardBroadcast(const std::optional<Bytes>& data) {
    log("--->sevRoomOverRewardBroadcast");
    const auto message = decodeBody<protocol::RoomOverRewardBroadcast>(data);
    // Only cards 1 to 8 lie on the end screen; another index turns nothing.
    constexpr std::int32_t kFirstCard = 1, kLastCard = 8;
    if (message->index() < kFirstCard || message->index() > kLastCard) {
        log("reward card " + std::to_string(message->index()) + " is not on the end screen: dropped",
            "yellow");
        return;
    }
    // Splits the item number into a key and a star. Without a result there is nothing to show, so
    // the card is neither announced nor stored.
    const auto pick = protocol::RoomTexts::rewardPick(message->itemno());
    if (!pick) {
        log("reward card without its star skipped", "yellow");
        return;
    }
    broadcast(GameEvents::EVT_ROOM_OVER_REWARD, false, message->count(), message->guid(), message->index(),
              pick->key, pick->star);
    // Keeps the same five values as the event, in order of arrival. Nothing is merged, so a
    // repeated index adds a second entry.
    rrlist_.push_back({message->count(), message->guid(), message->index(), pick->key, pick->star});
}

void RoomCaster::sevNewFinishResponse(const std::optional<Bytes>& data) {
    log("<color=yellow><---sevNewFinishResponse</color>");
    const auto response = decodeBody<protocol::NewFinishResponse>(data);
    const auto& base = response->responseBase();
    // A missing envelope counts as malformed input and throws, whereas the room type reply just
    // returns.
    if (!base) throw MalformedInputError("the novice-step reply has no envelope");
    if (base->timeSpecified()) NetResponseBase::nrbResponseBase(base->time());
    // Code 1 is the one value taken as success. Any other goes to the error helper and the change
    // set is not applied.
    if (base->code() != 1) {
        HelperFormulas::hlpResponseError(*base, true);
        return;
    }
    applyParts(base->change().get(),
               {Part::User, Part::Item, Part::Equip, Part::Skin, Part::Quest, Part::Active});
}

void RoomCaster::sevRoomTypeListResponse(const std::optional<Bytes>& data) {
    log("--->sevRoomTypeListResponse");
    const auto response = decodeBody<protocol::RoomTypeListResponse>(data);
    const auto& base = response->responseBase();
    if (base && base->timeSpecified()) NetResponseBase::nrbResponseBase(base->time());
    // A refused or empty answer keeps the list the client has.
    if (!base || base->code() != 1 || !response->data()) return;
    // Cleared only after the checks above have passed, then refilled without null entries, so old
    // and new types never mix.
    rtList_.clear();
    for (const auto& type : response->data()->roomtype())
        if (type) rtList_.push_back(type);
    broadcast(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE, false);
}

void RoomCaster::sevBattleWinRewardNotice(const std::optional<Bytes>& data) {
    log("--->sevBattleWinRewardNotice");
    const auto notice = decodeBody<protocol::BattleWinRewardNotice>(data);
    // A notice has no change set to apply; it only refreshes the reward state.
    if (!notice->reward()) return;
    ReceiveWinReward(*notice->reward());
}

void RoomCaster::sevGetBattleWinRewardResponse(const std::optional<Bytes>& data) {
    log("<---sevGetBattleWinRewardResponse");
    const auto response = decodeBody<protocol::GetBattleWinRewardResponse>(data);
    const auto& base = response->responseBase();
    if (!base) throw MalformedInputError("the win-reward reply has no envelope");
    if (base->timeSpecified()) NetResponseBase::nrbResponseBase(base->time());
    if (base->code() != 1) {
        HelperFormulas::hlpResponseError(*base, true);
        return;
    }
    if (!response->data() || !response->data()->reward()) return;
    // Runs before the change set is applied, so the win-reward event is broadcast ahead of the
    // player data update.
    ReceiveWinReward(*response->data()->reward());
    applyParts(base->change().get(),
               {Part::User, Part::Equip, Part::Driver, Part::Item, Part::Skin, Part::Quest, Part::Active});
}

// Rebuilds the received rewards from the full list in the message, rather than adding to the
// earlier one, and tells listeners whether the set is complete.
void RoomCaster::ReceiveWinReward(const protocol::BattleWinReward& bwr) {
    isShowWinReward = true;
    allRewardStr = bwr.id().value_or("");
    const auto rewards = DataAccessor::instance().rwdGetData();
    // The number of entries the reward data holds for this id, or 0 when that data is not loaded.
    const std::size_t expected = rewards ? rewards->drbGetReward(allRewardStr).size() : 0;
    std::vector<WinRewardData> received;
    for (const auto& entry : bwr.receives()) {
        if (auto pair = protocol::BattleWinReceives::parse(entry, isCoating))
            received.push_back(std::move(*pair));
        else
            log("malformed win-reward entry skipped: " + entry, "yellow");
    }
    // Needs the previous list to find what is new, so it must come before the assignment below.
    // With nothing new, curReceReward keeps its value.
    if (auto fresh = protocol::BattleWinReceives::newest(curReceRewardList, received)) curReceReward = fresh;
    curReceRewardList = std::move(received);
    // Counts the member, since received has been moved from. With 3 rewards defined, 3 parsed
    // entries give true; if one is malformed and skipped, 2 against 3 gives false.
    broadcast(GameEvents::EVT_BATTLE_UPDATE_WIN_REWARD, false, curReceRewardList.size() == expected);
}

// Searches the latest received list by equality of the whole entry, and is false while that list
// is empty.
bool RoomCaster::IsContain(const WinRewardData& wrd) const {
    return std::find(curReceRewardList.begin(), curReceRewardList.end(), wrd) != curReceRewardList.end();
}

}  // namespace game
