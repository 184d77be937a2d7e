/*
 * Pays players after a battle from the reward rows in BattleRules, changing the stored User and
 * saving it before the client hears of it. ended records the room that pick later needs, and won
 * sets up the pending reward that buy later draws from. The two paths are independent: pick is
 * limited by picked_, buy by the counters in the pending WinReward. Both charge crystals and then
 * grant through the same helper.
 */
#include "OverRewards.h"

#include <sodium.h>

#include "Replies.h"
#include "RoomServer.h"
#include "protocol/codec/change_sets.h"
#include "protocol/room/room_battle_win_reward.h"
#include "protocol/room/room_over.h"

namespace devserver {

using namespace game::protocol;

namespace {

// Both ends are valid card positions. The index is checked and shown to the room, but has no
// influence on which reward is drawn.
constexpr std::int32_t kFirstCard = 1;
constexpr std::int32_t kLastCard = 8;
constexpr std::int32_t kDrawAgain = 0;
constexpr std::int32_t kTakeAll = 1;

}  // namespace

OverRewards::OverRewards(PlayerStates& states, const LoginServers& logins, const BattleRules& rules,
                         RoomServer& rooms)
    : states_(states), logins_(logins), rules_(rules), rooms_(rooms) {}

void OverRewards::install(DevServer& server) {
    server.setHandler(
        Role::Logic, Commands::MSG_ROOM_GET_OVER_REWARD,
        [this](DevServer& s, const Session& session, const DecodedFrame& frame) { pick(s, session, frame); },
        false);
    server.setHandler(
        Role::Logic, Commands::MSG_GET_BATTLEWIN_REWARD,
        [this](DevServer& s, const Session& session, const DecodedFrame& frame) { buy(s, session, frame); });
}

void OverRewards::ended(std::int64_t account, const std::string& roomId) {
    // Only the latest room is kept, so a card not picked by the time the next room ends can't be
    // picked any more.
    lastRoom_[account] = roomId;
}

void OverRewards::won(DevServer& server, std::int64_t account) {
    // A new win replaces whatever was still pending, with both counters back at 0, so purchases
    // start again from the first price.
    WinReward& reward = pending_[account] = WinReward{rules_.reward(kWinReward), 0, 0};
    // The first draw is free: an entry drawn at random is paid at once and leads the received ones;
    // the bought draws take the others in order.
    const auto state = states_.get(account);
    if (state && state->user() && !reward.entries.empty()) {
        // Gives an index from 0 to size - 1; the check above keeps an empty list out.
        const auto drawn = randombytes_uniform(static_cast<std::uint32_t>(reward.entries.size()));
        // The received entries are always the first ones in the list, so the drawn one has to move
        // to the front. Drawing index 2 of a, b, c leaves c, b, a, and the next purchase pays b.
        std::swap(reward.entries.front(), reward.entries[drawn]);
        const RewardEntry& first = reward.entries.front();
        User& user = *state->user();
        // Read before the grant, since the log line shows the figure on both sides of it.
        const std::int64_t before = figure(user, first.kind);
        grant(user, first);
        logLine("battle-win draw for " + std::to_string(account) + ": " + first.kind + " " +
                std::to_string(first.count) + " free, " + first.kind + " " + std::to_string(before) + " -> " +
                std::to_string(figure(user, first.kind)));
        states_.save(account);
        reward.received = 1;
    }
    BattleWinRewardNotice notice;
    notice.set_reward(record(reward));
    // A player without a logic session misses the notice, but the pending reward stays and can
    // still be bought from.
    const std::int64_t netId = logins_.logicSessionOf(account);
    if (const Session* session = netId ? server.session(netId) : nullptr)
        sendTo(server, *session, Commands::MSG_BATTLE_WIN_REWARD, notice);
}

std::int64_t OverRewards::figure(const User& user, const std::string& kind) {
    if (kind == "exp") return user.exp();
    if (kind == "dollar") return user.dollar();
    if (kind == "crystal") return user.crystal();
    return 0;
}

void OverRewards::grant(User& user, const RewardEntry& entry) {
    if (entry.kind == "exp") user.set_exp(user.exp() + entry.count);
    if (entry.kind == "dollar") user.set_dollar(user.dollar() + entry.count);
    if (entry.kind == "crystal") user.set_crystal(user.crystal() + entry.count);
}

// Lists only the received part of the entries, so what is still to be won isn't revealed. A
// received entry of 5 crystals becomes "crystal_5_0_0".
std::shared_ptr<BattleWinReward> OverRewards::record(const WinReward& reward) {
    auto out = std::make_shared<BattleWinReward>();
    out->set_id(std::string(kWinReward));
    // "{kind}_{amount}_{unused}_{duration}"; exp and currencies last for ever.
    for (std::size_t i = 0; i < reward.received && i < reward.entries.size(); ++i)
        out->receives().push_back(reward.entries[i].kind + "_" + std::to_string(reward.entries[i].count) +
                                  "_0_0");
    out->set_timeout(0);
    return out;
}

void OverRewards::pick(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomOverRewardRequest>(frame);
    const std::int64_t me = logins_.accountOf(session.netId);
    const auto room = lastRoom_.find(me);
    const std::int32_t index = request->index();
    // Without the setting the card costs nothing.
    const std::int64_t cost = rules_.setting("battle.over.cost", 0);
    const auto state = states_.get(me);
    const std::vector<RewardEntry> cards = rules_.reward(kCardReward);
    RoomOverRewardResponse response;
    // The order matters: the state and the room are tested before the later conditions read
    // through them. A refusal is answered with a response that carries no change.
    if (!state || room == lastRoom_.end() || index < kFirstCard || index > kLastCard || cards.empty() ||
        picked_.count({room->second, me}) || state->user()->crystal() < cost) {
        logLine("no room-over card for " + std::to_string(me) + " at index " + std::to_string(index));
        reply(server, session, frame, response);
        return;
    }
    // The key includes the room, so one pick uses up this room's card and the next ended room
    // allows another.
    picked_.insert({room->second, me});
    const RewardEntry card = cards[randombytes_uniform(static_cast<std::uint32_t>(cards.size()))];
    User& user = *state->user();
    // The cost goes off before the card is paid, so crystals won can't help to afford it. With 30
    // held, a cost of 10 and a card of 5 crystals, the player ends at 25.
    user.set_crystal(user.crystal() - cost);
    grant(user, card);
    states_.save(me);
    auto change = std::make_shared<ChangeData>();
    // A copy taken after both the charge and the grant, so the client receives the final figures.
    change->set_user(std::make_shared<User>(user));
    response.set_change(change);
    reply(server, session, frame, response);
    RoomOverRewardBroadcast shown;
    shown.set_itemno(card.kind + "_0");
    shown.set_count(card.count);
    shown.set_guid(me);
    shown.set_index(index);
    // Sent to the room after the player's own reply, to show which card was picked and what it
    // held.
    rooms_.broadcast(server, room->second, Commands::MSG_ROOM_GET_OVER_REWARD_BROADCAST,
                     ProtocolSerializerTable::SerializeData(shown));
}

void OverRewards::buy(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<GetBattleWinRewardRequest>(frame);
    const std::int64_t me = logins_.accountOf(session.netId);
    const auto it = pending_.find(me);
    const auto state = states_.get(me);
    // A request without params becomes -1, which matches neither type and is refused below.
    const std::int32_t type = request->params() ? request->params()->type() : -1;
    // An unknown type reads the draw-again prices here, without effect, because the type is
    // checked before a price is used.
    const std::vector<std::int64_t> prices =
        rules_.settingList(type == kTakeAll ? "battle.win.cost2" : "battle.win.cost1");
    std::int32_t code = kOk;
    std::int64_t price = 0;
    if (!state || it == pending_.end()) {
        code = kNothingPending;
    } else if (type != kDrawAgain && type != kTakeAll) {
        code = kBadType;
    } else if (it->second.received >= it->second.entries.size() || it->second.purchases >= prices.size()) {
        // Also reached when the price list runs out: with two prices, a third purchase is refused
        // even if entries remain. This check keeps the price index below within range.
        code = kNothingLeft;
    } else if (state->user()->crystal() < (price = prices[it->second.purchases])) {
        // The price is set inside the comparison, so it holds the real amount only once the
        // earlier checks have passed.
        code = kTooFewCrystals;
    }
    if (code != kOk) {
        replyCode<GetBattleWinRewardResponse>(server, session, frame, code);
        return;
    }
    WinReward& reward = it->second;
    // With 5 entries and 1 received, drawing again stops at 2 and pays one entry, while taking all
    // stops at 5 and pays four.
    const std::size_t until = type == kTakeAll ? reward.entries.size() : reward.received + 1;
    User& user = *state->user();
    user.set_crystal(user.crystal() - price);
    for (std::size_t i = reward.received; i < until; ++i) grant(user, reward.entries[i]);
    states_.save(me);
    reward.received = until;
    // Both types share this counter, so after one single draw, taking all costs the second price
    // of its own list.
    ++reward.purchases;
    GetBattleWinRewardResponse response;
    auto base = envelope(frame, kOk);
    auto change = std::make_shared<ChangeData>();
    change->set_user(std::make_shared<User>(user));
    base->set_change(change);
    response.set_responseBase(base);
    auto data = std::make_shared<GetBattleWinRewardResponse::Data>();
    // Built after received has moved on, so it lists the free draw, earlier purchases and the
    // entries just paid.
    data->set_reward(record(reward));
    response.set_data(data);
    reply(server, session, frame, response);
}

}  // namespace devserver
