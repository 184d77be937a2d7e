/*
 * Answers the logic server's shop, wardrobe and report commands, after binding each command to its
 * handler. Purchases run inside serve: the handler's lambda checks the request, prices it from the
 * game data, takes payment from the ledger, then grants the goods and returns a reply code.
 * Wearing decodes its own frame, flips the used flags on the account's records in place, and saves
 * only when the code is kOk. In both paths the refusals come before the first change, so a refused
 * request leaves the records as they were.
 */
#include "InventoryServer.h"

#include <boost/json.hpp>

#include "DeviceShopRules.h"
#include "InventoryAnswer.h"
#include "Replies.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/reports.h"
#include "protocol/account_items/skin_messages.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"

namespace devserver {
namespace {

using namespace game::protocol;

// One worn piece per kind; a super weapon is worn beside the turret it replaces.
EquipKind kindOf(const Equip& equip) {
    return EquipRules::kindOf(equip.equipno().value_or(""));
}

}  // namespace

// All three arguments are kept as references, so they must outlive this object.
InventoryServer::InventoryServer(PlayerStates& states, const LoginServers& logins, const InventoryData& data)
    : states_(states), logins_(logins), data_(data) {}

// The handlers hold a pointer to this object, which must therefore stay alive and in place for as
// long as the server dispatches to them.
void InventoryServer::install(DevServer& server) {
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_ITEM_BUY, bind(&InventoryServer::buyItem));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_BUY, bind(&InventoryServer::buyEquip));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_USE, bind(&InventoryServer::wearEquip));
    server.setHandler(Role::Logic, Commands::MSG_SKIN_USE, bind(&InventoryServer::useSkin));
    server.setHandler(Role::Logic, Commands::MSG_SKIN_BUY, bind(&InventoryServer::buySkin));
    server.setHandler(Role::Logic, Commands::MSG_PLATFORM_BUG_UPLOAD, bind(&InventoryServer::problemReport));
    server.setHandler(Role::Logic, Commands::MSG_LOGIC_USER_REPORT, bind(&InventoryServer::report));
    // The relays of the operators' tools never come from a client.
    for (const Commands relay : {Commands::MSG_GM_USER_DATA_CHANGE_DEAL, Commands::MSG_GM_USER_DATA_RESULT,
                                 Commands::MSG_PLATFORM_BUG_DEAL, Commands::MSG_GM_KICKOUT_DEAL})
        server.setHandler(Role::Logic, relay,
                          [](DevServer& s, const Session& session, const DecodedFrame& frame) {
                              // The four relays share this one handler, so frame.cmd is what tells
                              // them apart in the log.
                              logLine("refused the relay " + std::to_string(static_cast<int>(frame.cmd)) +
                                      " from client " + session.address);
                              s.replyCode(session, frame, kBadInput);
                          });
}

void InventoryServer::buyItem(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<BuyItemRequest, BuyItemResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const BuyItemRequest& request, PlayerLedger& ledger, BuyItemResponse&) {
            const auto& params = request.params();
            if (!params) return kBadInput;
            const std::int32_t count = params->num();
            // Checked before any multiplication: a count of 0 or less would make the cost zero or
            // negative, and the upper bound keeps the products below small.
            if (count <= 0 || count > codes::kMaxCount) return kBadInput;
            // A step of the coin exchange: its crystals for its coins.
            if (const boost::json::object* step =
                    data_.row("coinexchange", params->productid().value_or(""))) {
                // A missing or unreadable field comes back as 0, so the test below also refuses an
                // incomplete row instead of selling for nothing or giving nothing.
                const std::int64_t crystals = number(field(step, "dd"));
                const std::int64_t coins = number(field(step, "coin"));
                if (crystals <= 0 || coins <= 0) return kBadInput;
                Cost cost;
                // With a step of 10 crystals for 1000 coins and a count of 3, the player pays 30
                // crystals and receives 3000 coins. The row's numbers are 64 bits wide, and so are
                // the products.
                cost.add("crystal", crystals * count);
                // Payment comes before the grant and takes all or nothing, so a refusal here needs
                // no undoing.
                if (!ledger.pay(cost)) return kCannotPay;
                ledger.grant("dollar", coins * count, 0, nowSeconds());
                logLine("exchange " + params->productid().value_or("") + " x" + std::to_string(count) +
                        " by " + std::to_string(ledger.accountId()));
                return kOk;
            }
            // Buy type 0 selects the option without a time limit, which is why the grant below
            // passes a life of 0.
            ShopOffer offer = shopOffer(data_, ledger.user(), params->productid().value_or(""), 0);
            if (offer.code != kOk) return offer.code;
            // The offer is this request's own copy, so scaling it leaves the game data alone. The
            // count multiplies both sides: an offer of 10 pieces for 5 crystals, bought 3 times,
            // costs 15 and grants 30.
            for (auto& [key, amount] : offer.cost.amounts) amount *= count;
            if (!ledger.pay(offer.cost)) return kCannotPay;
            ledger.grant(offer.itemid, count * offer.num, 0, nowSeconds());
            logLine("buy " + params->productid().value_or("") + " x" + std::to_string(count) + " by " +
                    std::to_string(ledger.accountId()));
            return kOk;
        });
}

// Equipment and skins: the option bought is the one whose validity is the buy type (-1 fragments);
// timed goods run from now, or on from the time still left; goods owned for ever are not sold again
// (`ownedForEverCode`).
template <class Request, class Response, class Record>
void InventoryServer::buyTimed(DevServer& server, const Session& session, const DecodedFrame& frame,
                               std::vector<std::shared_ptr<Record>>& (*records)(PlayerStates::Data&),
                               std::optional<std::string> (*kindOf)(const Record&),
                               std::int32_t ownedForEverCode,
                               std::int32_t (*rules)(const InventoryData&, PlayerLedger&, ShopOffer&,
                                                     const std::string&)) {
    // The record type's differences come in as plain function pointers, so callers can pass only
    // functions or lambdas without captures. Here kindOf is the parameter, which yields a record's
    // item number, and not the file's function that yields an EquipKind.
    serve<Request, Response>(
        {data_, states_, logins_}, server, session, frame,
        [&](const Request& request, PlayerLedger& ledger, Response&) {
            const auto& params = request.params();
            if (!params) return kBadInput;
            const std::string shopno = params->productid().value_or("");
            ShopOffer offer = shopOffer(data_, ledger.user(), shopno, params->buytype());
            if (offer.code != kOk) return offer.code;
            // The rules receive the offer by reference and may alter it, so they must run before
            // the ownership test and the payment that read it.
            if (const std::int32_t code = rules(data_, ledger, offer, shopno); code != kOk) return code;
            const std::int64_t now = nowSeconds();
            // A lefttime of -1 marks goods owned for ever. Finding them before payment keeps the
            // player from paying for time that could add nothing; a timed record of the same
            // number passes and is extended.
            for (const auto& r : records(ledger.data()))
                if (kindOf(*r) == offer.itemid && r->lefttime() == -1) return ownedForEverCode;
            if (!ledger.pay(offer.cost)) return kCannotPay;
            ledger.grant(offer.itemid, 1, offer.validTime, now);
            logLine("buy " + params->productid().value_or("") + " by " + std::to_string(ledger.accountId()));
            return kOk;
        });
}

// The explicit auto& return type is needed: without it the lambda would return a copy of the list
// and no longer convert to the function pointer buyTimed expects.
void InventoryServer::buyEquip(DevServer& server, const Session& session, const DecodedFrame& frame) {
    buyTimed<BuyEquipRequest, BuyEquipResponse, Equip>(
        server, session, frame, [](PlayerStates::Data & d) -> auto& { return d.equip(); },
        [](const Equip& e) { return e.equipno(); }, codes::kUnmet,  // a permanent piece needs no renewal
        &deviceshop::equipRules);
}

// Unlike equipment, a skin already owned for ever is answered with 4 instead of 5.
void InventoryServer::buySkin(DevServer& server, const Session& session, const DecodedFrame& frame) {
    buyTimed<BuySkinRequest, BuySkinResponse, Skin>(
        server, session, frame, [](PlayerStates::Data & d) -> auto& { return d.skin(); },
        [](const Skin& k) { return k.skinno(); }, kForbidden, &deviceshop::skinRules);
}

namespace {

// Wearing one record of the player's own that has not run out: it becomes the only one in use of its
// group. The reply code; the records that changed go whole into `changed`.
template <class R, class Expired, class Group, class Toggles>
std::int32_t wearAlone(std::vector<std::shared_ptr<R>>& records, const std::string& id, bool anothers,
                       Expired expired, Group group, Toggles toggles,
                       std::vector<std::shared_ptr<R>>& changed) {
    std::shared_ptr<R> chosen;
    for (const auto& r : records)
        if (r->id() == id) chosen = r;
    // The anothers flag matters only once the player's own list has no such id; it separates 4,
    // held by someone else, from 2, held by nobody.
    if (!chosen) return anothers ? InventoryServer::kForbidden : InventoryServer::kBadInput;
    // Naming a worn record that can be taken off takes it off.
    if (chosen->used() == 1 && toggles(*chosen)) {
        // Taking off comes before the expiry test, so a piece that has run out can still be taken
        // off. The rest of its group stays untouched.
        chosen->set_used(0);
        // The reply gets a copy, so it keeps the state this request produced even if the stored
        // record changes later.
        changed.push_back(std::make_shared<R>(*chosen));
        return InventoryServer::kOk;
    }
    if (expired(*chosen)) return InventoryServer::kForbidden;
    for (const auto& r : records) {
        const bool use = r == chosen;
        // Skips other groups and records already in the wanted state. If A is worn and B is chosen
        // from the same group, A goes to 0 and B to 1 and both are reported, while an unworn C is
        // skipped. Choosing the only worn piece again changes nothing and still answers kOk.
        if (group(*r) != group(*chosen) || (r->used() == 1) == use) continue;
        r->set_used(use ? 1 : 0);
        changed.push_back(std::make_shared<R>(*r));
    }
    return InventoryServer::kOk;
}

}  // namespace

// A coating goes only on the tank it belongs to (its row's "tank_no" names that turret), which must
// be the worn one; anything that is no coating passes.
bool InventoryServer::coatingFitsWornTank(const std::vector<std::shared_ptr<Equip>>& equips,
                                          const std::string& id) const {
    std::shared_ptr<Equip> chosen, turret;
    for (const auto& e : equips) {
        if (e->id() == id) chosen = e;
        if (e->used() == 1 && kindOf(*e) == EquipKind::Turret) turret = e;
    }
    // An id the player does not hold passes too, leaving wearAlone to answer it with the right
    // code.
    if (!chosen || kindOf(*chosen) != EquipKind::Coating) return true;
    const auto* row = data_.row("equip", chosen->equipno().value_or(""));
    const auto* tank = row ? row->if_contains("tank_no") : nullptr;
    const std::string tankno = tank ? textOf(*tank) : "";
    // A coating without a row or a tank_no fits any tank; one that names a tank is refused when no
    // turret is worn.
    return tankno.empty() || (turret && turret->equipno() == tankno);
}

void InventoryServer::wearEquip(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const PlayerAccount* account = logins_.account(logins_.accountOf(session.netId));
    const auto request = ProtocolSerializerTable::DeserializeData<WareEquipRequest>(frame.payload);
    const auto& params = request->params();
    if (!account || !params) return replyCode<WareEquipResponse>(server, session, frame, kBadInput);
    const std::string id = params->equipid().value_or("");
    // Seconds, the unit in which lefttime is compared.
    const std::int64_t now = wallClockMs() / 1000;
    auto change = std::make_shared<ChangeData>();
    if (!coatingFitsWornTank(states_.get(*account)->equip(), id))
        return replyCode<WareEquipResponse>(server, session, frame, codes::kUnmet);
    // Equipment runs out only with a positive lefttime that has been reached, so 0 and negative
    // values do not expire. Groups are the equipment kinds, so putting on a super weapon leaves
    // the turret worn, and only a super weapon comes off by being named again.
    const std::int32_t code = wearAlone(
        states_.get(*account)->equip(), id, states_.owner(PlayerStates::Record::Equip, id) != 0,
        [now](const Equip& e) { return e.lefttime() > 0 && e.lefttime() <= now; }, kindOf,
        [](const Equip& e) { return kindOf(e) == EquipKind::SuperWeapon; }, change->equip());
    if (code == kOk) states_.save(account->id);
    replyCode<WareEquipResponse>(server, session, frame, code, code == kOk ? change : nullptr);
}

// Every skin falls into the same group, so choosing one takes off the other. Every skin can also
// be toggled, so naming the one in use leaves the player with none. Unlike equipment, a lefttime
// of 0 counts as run out here.
void InventoryServer::useSkin(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const PlayerAccount* account = logins_.account(logins_.accountOf(session.netId));
    const auto request = ProtocolSerializerTable::DeserializeData<UseSkinRequest>(frame.payload);
    const auto& params = request->params();
    if (!account || !params) return replyCode<UseSkinResponse>(server, session, frame, kBadInput);
    const std::string id = params->skinid().value_or("");
    const std::int64_t now = wallClockMs() / 1000;
    auto change = std::make_shared<ChangeData>();
    // A skin's lefttime of -1 is for ever; one skin is in use at a time.
    const std::int32_t code = wearAlone(
        states_.get(*account)->skin(), id, states_.owner(PlayerStates::Record::Skin, id) != 0,
        [now](const Skin& k) { return k.lefttime() >= 0 && k.lefttime() <= now; },
        [](const Skin&) { return 0; }, [](const Skin&) { return true; }, change->skin());
    // A code other than kOk means wearAlone changed nothing, so there is nothing to save or to
    // send.
    if (code == kOk) states_.save(account->id);
    replyCode<UseSkinResponse>(server, session, frame, code, code == kOk ? change : nullptr);
}

void InventoryServer::problemReport(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const std::int64_t accountId = logins_.accountOf(session.netId);
    const auto request = ProtocolSerializerTable::DeserializeData<UploadBugRequest>(frame.payload);
    if (!accountId || !request->params())
        return replyCode<UploadBugResponse>(server, session, frame, kBadInput);
    std::string text = request->params()->content().value_or("");
    // Counted in characters of UTF-8 text, not bytes; a cut never splits one.
    std::size_t chars = 0, end = 0;
    // Each round steps over one lead byte and then its continuation bytes, those of the form
    // 10xxxxxx. For the bytes C3 A9, one character, end moves by 2 and chars by 1.
    while (end < text.size() && chars < kReportChars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    // The loop keeps end within the text, so this can only shorten it.
    text.resize(end);
    problemReports_.emplace_back(accountId, text);
    // The log gets the length only, not the player's text.
    logLine("problem report from " + std::to_string(accountId) + ", " + std::to_string(chars) +
            " characters");
    replyCode<UploadBugResponse>(server, session, frame, kOk);
}

void InventoryServer::report(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = ProtocolSerializerTable::DeserializeData<UserReportRequest>(frame.payload);
    UserReportResponse response;
    // The reporter is the session's player, whatever the request says.
    response.set_guid(logins_.accountOf(session.netId));
    // Target, type and extra text are handed back as the request gave them, the request's
    // reportExt becoming the reply's ext.
    response.set_targetguid(request->targetguid());
    response.set_reportType(request->reportType());
    response.set_code(kOk);
    response.set_ext(request->reportExt());
    server.send(session, frame.cmd, ProtocolSerializerTable::SerializeData(response));
}

}  // namespace devserver
