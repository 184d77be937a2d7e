/*
 * Answers the logic server's requests about chests, prizes, item upgrades and limited offers, and
 * gives an account a chest outside any request of its own. Each handler passes serve a lambda that
 * works on the player's ledger and returns a result code. The lambdas share one order: check the
 * request and the records, take the price if there is one, and only then change records, so a
 * refusal leaves levels, counts and offers as they were. Changed records are also reported to the
 * ledger, through changed() or change().
 */
#include "ChestServer.h"

#include <algorithm>

#include "GameDataFile.h"
#include "InventoryAnswer.h"
#include "ShopPrices.h"
#include "protocol/account_items/chest_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/prize.h"
#include "protocol/codec/commands.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;
using namespace codes;

// The player's item by record id, or else by item number; the code why not otherwise.
std::shared_ptr<Item> ownItem(PlayerLedger& ledger, PlayerStates& states, const std::string& id,
                              std::int32_t& code) {
    // One pass tests both the id and the number, so the first record in list order that fits
    // either wins. On a hit, code keeps the value the caller gave it.
    for (const auto& i : ledger.data().item())
        if (i->id() == id || i->itemno() == id) return i;
    // Nothing matched, so ownRecord settles the outcome and fills in code; callers return that
    // code when they get a null item.
    return ownRecord(ledger.data().item(), id, states, PlayerStates::Record::Item, code);
}

// Builds a new object on each call. The player's stored record and the one sent as a change must
// be separate, or a later purchase would alter both.
std::shared_ptr<Active> offerRecord(const std::string& limitid, std::int32_t bought) {
    auto active = std::make_shared<Active>();
    active->set_activeno(limitid);
    active->set_rewardnum(bought);
    return active;
}

}  // namespace

ChestServer::ChestServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins)
    : data_(data), states_(states), logins_(logins) {}

void ChestServer::install(DevServer& server) {
    // The handlers are bound to this object, so it has to stay alive and in place for as long as
    // the server may call them.
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_PRIZE_GET, bind(&ChestServer::prize));
    server.setHandler(Role::Logic, Commands::MSG_OPEN_CHEST, bind(&ChestServer::openChest));
    server.setHandler(Role::Logic, Commands::MSG_ITEM_LVUP, bind(&ChestServer::itemLevelUp));
    server.setHandler(Role::Logic, Commands::MSG_ITEM_USE_LOGIC, bind(&ChestServer::useItem));
    server.setHandler(Role::Logic, Commands::MSG_TACTICS_LVUP, bind(&ChestServer::tacticsLevelUp));
    server.setHandler(Role::Logic, Commands::MSG_ACTIVE_BUYLIMIT, bind(&ChestServer::buyLimit));
    server.setHandler(Role::Logic, Commands::MSG_ACTIVE_BUYLIMIT_REFRESH, bind(&ChestServer::refreshLimit));
}

// Adds an unopened chest to the account's state and returns its id, or an empty string when the
// account has no state. opensAt is in seconds, because openChest compares it with nowSeconds().
std::string ChestServer::grantChest(DevServer& server, std::int64_t accountId, const std::string& chestno,
                                    std::int64_t opensAt) {
    const auto state = states_.get(accountId);
    if (!state) return {};
    auto chest = std::make_shared<Chest>();
    // The running counter keeps two chests made in the same millisecond apart, and the clock sets
    // them apart from chests made when the counter stood at the same value in an earlier run. The
    // third chest of a run, given to account 7, gets "7-chest-3-" followed by the time.
    chest->set_id(std::to_string(accountId) + "-chest-" + std::to_string(++chests_) + "-" +
                  std::to_string(wallClockMs()));
    chest->set_chestno(chestno);
    chest->set_time(static_cast<std::int32_t>(opensAt));
    chest->set_used(0);
    state->chest().push_back(chest);
    // Saved before the notice goes out, so the client doesn't hear of a chest that is yet to be
    // stored.
    states_.save(accountId);
    // A player without a logic session gets no notice, but the chest is already in their state.
    if (const Session* session = server.session(logins_.logicSessionOf(accountId))) {
        ChestNotice notice;
        notice.set_id(chest->id());
        notice.set_serverid("1");
        sendTo(server, *session, Commands::MSG_CHEST_NOTICE, notice);
    }
    return chest->id().value_or("");
}

// Draws num prizes from the rows of "r_chest", grants each one and answers with their texts in the
// order drawn.
void ChestServer::prize(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<PrizeRequest, PrizeResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const PrizeRequest& request, PlayerLedger& ledger, PrizeResponse& response) {
            const auto& params = request.params();
            if (!params || params->type() != 1 || params->num() <= 0 || params->num() > kMaxCount)
                return kBadInput;
            const std::vector<RewardRow> rows = rewardRows(data_, "r_chest");
            // Must come before the distribution is built: with no rows, rows.size() - 1 would wrap
            // around to a huge upper bound.
            if (rows.empty()) return kUnmet;
            auto data = std::make_shared<PrizeResponse::Data>();
            // Every row is equally likely, and a drawn row stays in the pool, so one request can
            // win the same row several times.
            std::uniform_int_distribution<std::size_t> pick(0, rows.size() - 1);
            // Read once, so all prizes of a request are granted with the same time.
            const std::int64_t now = nowSeconds();
            for (std::int32_t i = 0; i < params->num(); ++i) {
                const RewardRow& row = rows[pick(random_)];
                ledger.grant(row.type, row.count, row.life, now);
                data->result().push_back(row.text());
            }
            response.set_data(data);
            return kOk;
        });
}

// Opens one of the player's chests and grants all of its reward rows, where prize picks rows at
// random. The used mark and the rows are checked before payment, so no key goes on a chest that is
// already open or has nothing to give.
void ChestServer::openChest(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<OpenChestRequest, OpenChestResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const OpenChestRequest& request, PlayerLedger& ledger, OpenChestResponse& response) {
            const auto& params = request.params();
            if (!params || (params->type() != 0 && params->type() != 1)) return kBadInput;
            std::int32_t code = kOk;
            const auto chest = ownRecord(ledger.data().chest(), params->id().value_or(""), states_,
                                         PlayerStates::Record::Chest, code);
            if (!chest) return code;
            if (chest->used() != 0) return kForbidden;  // opened already
            const std::vector<RewardRow> rows = rewardRows(data_, chest->chestno().value_or(""));
            if (rows.empty()) return kBadInput;
            // Type 1 opens at once for a chest key; type 0 waits for the chest's time.
            Cost key;
            // Type 1 doesn't look at the chest's time at all. With type 0 the cost stays empty,
            // and a chest with time 1000 is refused at 999 and opens from 1000 on.
            if (params->type() == 1)
                key.add("chestkey", 1);
            else if (chest->time() > nowSeconds())
                return kUnmet;
            if (!ledger.pay(key)) return kCannotPay;
            // The record stays in the list, marked as used; a repeated request finds it and is
            // refused above instead of granting the rewards twice.
            chest->set_used(1);
            ledger.changed(chest);
            auto data = std::make_shared<OpenChestResponse::Data>();
            data->set_id(chest->id().value_or(""));
            data->set_reward(grantAll(ledger, rows));
            response.set_data(data);
            return kOk;
        });
}

// Trades one copy of an item for one level: a total of 3 at level 1 becomes 2 at level 2, and a
// total of 1 is refused.
void ChestServer::itemLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ItemLvupRequest, ItemLvupResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ItemLvupRequest& request, PlayerLedger& ledger, ItemLvupResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto item = ownItem(ledger, states_, request.params()->guid().value_or(""), code);
            if (!item) return code;
            // The level-up spends one of the item; the last one is kept.
            if (item->total() < 2) return kCannotPay;
            item->set_total(item->total() - 1);
            item->set_lv(item->lv() + 1);
            ledger.changed(item);
            return kOk;
        });
}

// Spends one copy of an item and grants the rows its table entry names as "reward". Unlike a
// level-up it may spend the last copy, which leaves the record with a total of 0.
void ChestServer::useItem(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<LogicUseItemRequest, LogicUseItemResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const LogicUseItemRequest& request, PlayerLedger& ledger, LogicUseItemResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto item = ownItem(ledger, states_, request.params()->itemid().value_or(""), code);
            if (!item) return code;
            const json::value* reward = field(data_.row("item", item->itemno().value_or("")), "reward");
            const std::vector<RewardRow> rows =
                reward ? rewardRows(data_, textOf(*reward)) : std::vector<RewardRow>{};
            // Comes before the count is touched, so trying to use an item without rewards costs
            // the player nothing.
            if (rows.empty()) return kUnmet;  // the item gives nothing when used
            if (item->total() < 1) return kCannotPay;
            item->set_total(item->total() - 1);
            ledger.changed(item);
            grantAll(ledger, rows);
            return kOk;
        });
}

// Raises one buff of an item by a level, paid with a copy of that item; as in itemLevelUp, the
// last copy can't be spent.
void ChestServer::tacticsLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<TacticsLvupRequest, TacticsLvupResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const TacticsLvupRequest& request, PlayerLedger& ledger, TacticsLvupResponse&) {
            const auto& params = request.params();
            if (!params) return kBadInput;
            std::int32_t code = kOk;
            const auto item = ownItem(ledger, states_, params->ownerguid().value_or(""), code);
            if (!item) return code;
            const std::string buffno = params->buffno().value_or("");
            // The allowed buffs come from the item's table row, not from the player's record,
            // which holds only buffs that were raised before.
            const auto buffs = listOf(field(data_.row("item", item->itemno().value_or("")), "buffs"));
            if (std::none_of(buffs.begin(), buffs.end(),
                             [&](const json::value& b) { return textOf(b) == buffno; }))
                return kBadInput;  // not a buff of this item
            if (item->total() < 2) return kCannotPay;
            std::shared_ptr<Item::ItemBuff> buff;
            for (const auto& b : item->buffs())
                if (b->buffid() == buffno) buff = b;
            // A buff without a record counts as level 1, so its first upgrade ends at 2. With a
            // total of 5 and no record, the result is buff level 2 and total 4; the next call
            // gives level 3 and total 3.
            if (!buff) {
                buff = std::make_shared<Item::ItemBuff>();
                buff->set_buffid(buffno);
                buff->set_lv(1);
                item->buffs().push_back(buff);
            }
            buff->set_lv(buff->lv() + 1);
            item->set_total(item->total() - 1);
            ledger.changed(item);
            return kOk;
        });
}

// The player's set of limited offers is their offer records (the reward count: times bought). An offer
// outside the set is refused (4), one bought `num` times too (5); the sale price is charged.
void ChestServer::buyLimit(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<BuyLimitRequest, BuyLimitResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const BuyLimitRequest& request, PlayerLedger& ledger, BuyLimitResponse& response) {
            if (!request.params()) return kBadInput;
            const std::string limitid = request.params()->limitid().value_or("");
            const json::object* row = data_.row("buylimit", limitid);
            // Both fields are dereferenced further down without another check, so a row lacking
            // either has to be turned away here.
            if (!row || !field(row, "itemno") || !field(row, "costtype")) return kBadInput;
            std::shared_ptr<Active> offer;
            for (const auto& active : ledger.data().active())
                if (active && active->activeno() == limitid) offer = active;
            if (!offer) return kForbidden;
            // A row without "num" allows one purchase. With num 3, an offer bought twice can be
            // bought once more, which brings the count to 3; the next request is refused.
            if (offer->rewardnum() >= number(field(row, "num"), 1)) return kUnmet;
            Cost cost;
            cost.add(textOf(*field(row, "costtype")),
                     shopprices::discounted(static_cast<std::int32_t>(number(field(row, "sale"), 100)),
                                            number(field(row, "cost"))));
            if (!ledger.pay(cost)) return kCannotPay;
            ledger.grant(textOf(*field(row, "itemno")), 1, 0, nowSeconds());
            // The stored record is counted up first, so that the copy placed in the change carries
            // the new count.
            offer->set_rewardnum(offer->rewardnum() + 1);
            ledger.change()->active().push_back(offerRecord(limitid, offer->rewardnum()));
            auto data = std::make_shared<BuyLimitResponse::Data>();
            data->set_limitid(limitid);
            response.set_data(data);
            return kOk;
        });
}

// A new set: every offer of the table (the client lists those it may show), none bought yet, for the
// configured crystals.
void ChestServer::refreshLimit(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<BuyLimitRefreshRequest, BuyLimitRefreshResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const BuyLimitRefreshRequest&, PlayerLedger& ledger, BuyLimitRefreshResponse&) {
            Cost cost;
            // Without the setting the price is 0.
            cost.add("crystal", data_.configInt("active.buylimit.newcost", 0));
            if (!ledger.pay(cost)) return kCannotPay;
            ledger.userChanged();
            const json::object* offers = data_.table("buylimit");
            auto& records = ledger.data().active();
            // Removes only the records whose number is in the offer table; the player's other
            // active records stay. Each number removed is added again below with a count of 0, so
            // the change needs no word of removals. An offer bought three times can thus be bought
            // afresh.
            std::erase_if(records, [&](const std::shared_ptr<Active>& a) {
                return a && offers && offers->contains(a->activeno().value_or(""));
            });
            // Without the table nothing was removed and nothing is added, so the player's records
            // stay as they are.
            if (offers)
                for (const auto& offer : *offers) {
                    records.push_back(offerRecord(std::string(offer.key()), 0));
                    ledger.change()->active().push_back(offerRecord(std::string(offer.key()), 0));
                }
            return kOk;
        });
}

}  // namespace devserver
