#include "InventoryServer.h"

#include <algorithm>

#include "GameDataFile.h"
#include "Replies.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/reports.h"
#include "protocol/account_items/skin_messages.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;

// The kind of an equipment number by its range: one worn piece per kind.
int kindOf(const std::string& equipno) {
    const long n = std::strtol(equipno.c_str(), nullptr, 10);
    if (n >= 2500 && n < 3000) return 2;  // a super weapon stands in for the turret
    return static_cast<int>(n / 1000);
}

// Takes the cost in the option's currency (1 dollar, 2 crystal); false, taking nothing, when the
// player holds less.
bool pay(User& user, const InventoryServerPrice& price, std::int64_t cost) {
    const std::int64_t held = price.type == 1 ? user.dollar() : user.crystal();
    if (held < cost) return false;
    if (price.type == 1)
        user.set_dollar(held - cost);
    else
        user.set_crystal(held - cost);
    return true;
}

}  // namespace

InventoryServer::InventoryServer(AccountStore& accounts, PlayerStates& states, const LoginServers& logins,
                                 const std::string& gameDataFile)
    : accounts_(accounts), states_(states), logins_(logins) {
    const json::object root = readGameData(gameDataFile);
    if (const json::value* shop = root.if_contains("shop"); shop && shop->is_object()) {
        for (const auto& [id, value] : shop->as_object()) {
            const json::object& o = value.as_object();
            ShopRow row;
            row.itemid = json::value_to<std::string>(o.at("itemid"));
            row.userlv = static_cast<std::int32_t>(o.at("userlv").to_number<std::int64_t>());
            row.num = static_cast<std::int32_t>(o.at("num").to_number<std::int64_t>());
            for (const json::value& p : o.at("price").as_array()) {
                const json::array& option = p.as_array();
                row.prices.push_back({option.at(0).to_number<std::int64_t>(),
                                      option.at(1).to_number<std::int64_t>(),
                                      static_cast<int>(option.at(2).to_number<std::int64_t>())});
            }
            shop_[std::string(id)] = std::move(row);
        }
    }
    if (const json::value* drivers = root.if_contains("driver"); drivers && drivers->is_object()) {
        for (const auto& [id, value] : drivers->as_object()) {
            const json::object& o = value.as_object();
            const json::value* costs = o.if_contains("lvcost");
            const json::value* times = o.if_contains("lvtime");
            if (!costs || !times || !costs->is_array() || !times->is_array()) continue;
            std::vector<DriverLevel>& levels = driverLevels_[std::string(id)];
            for (std::size_t i = 0; i < costs->as_array().size() && i < times->as_array().size(); ++i) {
                DriverLevel level;
                for (const auto& [key, amount] : costs->as_array()[i].as_object())
                    level.cost[std::string(key)] = amount.is_string()
                                                       ? std::stoll(std::string(amount.as_string()))
                                                       : amount.to_number<std::int64_t>();
                level.seconds = times->as_array()[i].to_number<std::int64_t>();
                levels.push_back(std::move(level));
            }
        }
    }
}

void InventoryServer::install(DevServer& server) {
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_ITEM_BUY, bind(&InventoryServer::buyItem));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_BUY, bind(&InventoryServer::buyEquip));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_USE, bind(&InventoryServer::wearEquip));
    server.setHandler(Role::Logic, Commands::MSG_SKIN_USE, bind(&InventoryServer::useSkin));
    server.setHandler(Role::Logic, Commands::MSG_DRIVER_LVUP, bind(&InventoryServer::driverLevelUp));
    server.setHandler(Role::Logic, Commands::MSG_PLATFORM_BUG_UPLOAD, bind(&InventoryServer::problemReport));
    server.setHandler(Role::Logic, Commands::MSG_LOGIC_USER_REPORT, bind(&InventoryServer::report));
    // The relays of the operators' tools never come from a client.
    for (const Commands relay : {Commands::MSG_GM_USER_DATA_CHANGE_DEAL, Commands::MSG_GM_USER_DATA_RESULT,
                                 Commands::MSG_PLATFORM_BUG_DEAL, Commands::MSG_GM_KICKOUT_DEAL})
        server.setHandler(Role::Logic, relay,
                          [](DevServer& s, const Session& session, const DecodedFrame& frame) {
                              logLine("refused the relay " + std::to_string(static_cast<int>(frame.cmd)) +
                                      " from client " + session.address);
                              s.replyCode(session, frame, kBadInput);
                          });
}

void InventoryServer::buyItem(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const PlayerAccount* account = accounts_.byId(logins_.accountOf(session.netId));
    const auto request = ProtocolSerializerTable::DeserializeData<BuyItemRequest>(frame.payload);
    const auto& params = request->params();
    if (!account || !params) return replyCode<BuyItemResponse>(server, session, frame, kBadInput);
    const auto row = shop_.find(params->productid().value_or(""));
    const std::int32_t count = params->num();
    if (row == shop_.end() || count <= 0 || count > 999)
        return replyCode<BuyItemResponse>(server, session, frame, kBadInput);
    const Price* price = nullptr;
    for (const Price& p : row->second.prices)
        if (p.validTime == 0) price = &p;
    if (!price || (price->type != 1 && price->type != 2))
        return replyCode<BuyItemResponse>(server, session, frame, kBadInput);
    auto state = states_.get(*account);
    User& user = *state->user();
    if (user.lv() < row->second.userlv) return replyCode<BuyItemResponse>(server, session, frame, kUnmet);
    const std::int64_t cost = price->amount * count;
    if (!pay(user, *price, cost)) return replyCode<BuyItemResponse>(server, session, frame, kCannotPay);
    std::shared_ptr<Item> item;
    for (const auto& i : state->item())
        if (i->itemno() == row->second.itemid) item = i;
    if (!item) {
        item = std::make_shared<Item>();
        item->set_id(std::to_string(account->id) + "-" + row->second.itemid);
        item->set_guid(account->id);
        item->set_itemno(row->second.itemid);
        item->set_lv(1);
        item->set_total(0);
        state->item().push_back(item);
    }
    item->set_total(item->total() + count * row->second.num);
    states_.save(account->id);
    auto change = std::make_shared<ChangeData>();
    change->set_user(std::make_shared<User>(user));
    change->item().push_back(std::make_shared<Item>(*item));
    logLine("buy " + row->first + " x" + std::to_string(count) + " by " + account->name);
    replyCode<BuyItemResponse>(server, session, frame, kOk, change);
}

void InventoryServer::buyEquip(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const PlayerAccount* account = accounts_.byId(logins_.accountOf(session.netId));
    const auto request = ProtocolSerializerTable::DeserializeData<BuyEquipRequest>(frame.payload);
    const auto& params = request->params();
    if (!account || !params) return replyCode<BuyEquipResponse>(server, session, frame, kBadInput);
    const auto row = shop_.find(params->productid().value_or(""));
    if (row == shop_.end()) return replyCode<BuyEquipResponse>(server, session, frame, kBadInput);
    // The option bought is the one whose validity is the buy type; fragments (-1) are not sold here.
    const Price* price = nullptr;
    for (const Price& p : row->second.prices)
        if (p.validTime == params->buytype()) price = &p;
    if (!price || (price->type != 1 && price->type != 2))
        return replyCode<BuyEquipResponse>(server, session, frame, kBadInput);
    auto state = states_.get(*account);
    User& user = *state->user();
    if (user.lv() < row->second.userlv) return replyCode<BuyEquipResponse>(server, session, frame, kUnmet);
    std::shared_ptr<Equip> owned;
    for (const auto& e : state->equip())
        if (e->equipno() == row->second.itemid) owned = e;
    const std::int64_t now = wallClockMs() / 1000;
    const bool timed = price->validTime > 0;
    if (owned && (!timed || owned->lefttime() < 0))
        return replyCode<BuyEquipResponse>(server, session, frame, kForbidden);  // owned for ever
    if (!pay(user, *price, price->amount))
        return replyCode<BuyEquipResponse>(server, session, frame, kCannotPay);
    if (!owned) {
        owned = std::make_shared<Equip>();
        owned->set_id(std::to_string(account->id) + "-" + row->second.itemid);
        owned->set_guid(account->id);
        owned->set_equipno(row->second.itemid);
        owned->set_lv(1);
        owned->set_star(1);
        owned->set_lefttime(timed ? 0 : -1);
        state->equip().push_back(owned);
    }
    // Timed goods run from now, or on from the time still left.
    if (timed)
        owned->set_lefttime(
            static_cast<std::int32_t>(std::max<std::int64_t>(owned->lefttime(), now) + price->validTime));
    states_.save(account->id);
    auto change = std::make_shared<ChangeData>();
    change->set_user(std::make_shared<User>(user));
    change->equip().push_back(std::make_shared<Equip>(*owned));
    logLine("buy " + row->first + " by " + account->name);
    replyCode<BuyEquipResponse>(server, session, frame, kOk, change);
}

namespace {

// Wearing one record of the player's own that has not run out: it becomes the only one in use of its
// group. The reply code; the records that changed go whole into `changed`.
template <class R, class Expired, class Group>
std::int32_t wearAlone(std::vector<std::shared_ptr<R>>& records, const std::string& id, bool anothers,
                       Expired expired, Group group, std::vector<std::shared_ptr<R>>& changed) {
    std::shared_ptr<R> chosen;
    for (const auto& r : records)
        if (r->id() == id) chosen = r;
    if (!chosen) return anothers ? InventoryServer::kForbidden : InventoryServer::kBadInput;
    if (expired(*chosen)) return InventoryServer::kForbidden;
    for (const auto& r : records) {
        const bool use = r == chosen;
        if (group(*r) != group(*chosen) || (r->used() == 1) == use) continue;
        r->set_used(use ? 1 : 0);
        changed.push_back(std::make_shared<R>(*r));
    }
    return InventoryServer::kOk;
}

}  // namespace

void InventoryServer::wearEquip(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const PlayerAccount* account = accounts_.byId(logins_.accountOf(session.netId));
    const auto request = ProtocolSerializerTable::DeserializeData<WareEquipRequest>(frame.payload);
    const auto& params = request->params();
    if (!account || !params) return replyCode<WareEquipResponse>(server, session, frame, kBadInput);
    const std::string id = params->equipid().value_or("");
    const std::int64_t now = wallClockMs() / 1000;
    auto change = std::make_shared<ChangeData>();
    const std::int32_t code = wearAlone(
        states_.get(*account)->equip(), id, states_.owner(PlayerStates::Record::Equip, id) != 0,
        [now](const Equip& e) { return e.lefttime() > 0 && e.lefttime() <= now; },
        [](const Equip& e) { return kindOf(e.equipno().value_or("")); }, change->equip());
    if (code == kOk) states_.save(account->id);
    replyCode<WareEquipResponse>(server, session, frame, code, code == kOk ? change : nullptr);
}

void InventoryServer::useSkin(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const PlayerAccount* account = accounts_.byId(logins_.accountOf(session.netId));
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
        [](const Skin&) { return 0; }, change->skin());
    if (code == kOk) states_.save(account->id);
    replyCode<UseSkinResponse>(server, session, frame, code, code == kOk ? change : nullptr);
}

void InventoryServer::driverLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const PlayerAccount* account = accounts_.byId(logins_.accountOf(session.netId));
    const auto request = ProtocolSerializerTable::DeserializeData<DriverLvUpRequest>(frame.payload);
    const auto& params = request->params();
    if (!account || !params) return replyCode<DriverLvUpResponse>(server, session, frame, kBadInput);
    auto state = states_.get(*account);
    const std::string id = params->driverid().value_or("");
    std::shared_ptr<Driver> driver;
    for (const auto& d : state->driver())
        if (d->id() == id) driver = d;
    if (!driver) return replyCode<DriverLvUpResponse>(server, session, frame, kForbidden);
    const std::int64_t now = wallClockMs() / 1000;
    // One level-up runs at a time.
    for (const auto& d : state->driver())
        if (d->lvtime() > now) return replyCode<DriverLvUpResponse>(server, session, frame, kUnmet);
    const auto levels = driverLevels_.find(driver->driverno().value_or(""));
    const std::size_t index = static_cast<std::size_t>(std::max(driver->lv(), 1) - 1);
    if (levels == driverLevels_.end() || index >= levels->second.size())
        return replyCode<DriverLvUpResponse>(server, session, frame, kForbidden);  // at the cap
    const DriverLevel& level = levels->second[index];
    User& user = *state->user();
    std::int64_t dollars = 0, crystals = 0;
    for (const auto& [key, amount] : level.cost)
        (key == "dd" || key == "crystal" ? crystals : dollars) += amount;
    if (user.dollar() < dollars || user.crystal() < crystals)
        return replyCode<DriverLvUpResponse>(server, session, frame, kCannotPay);
    user.set_dollar(user.dollar() - dollars);
    user.set_crystal(user.crystal() - crystals);
    driver->set_lv(driver->lv() + 1);
    driver->set_lvtime(static_cast<std::int32_t>(now + level.seconds));
    states_.save(account->id);
    auto change = std::make_shared<ChangeData>();
    change->set_user(std::make_shared<User>(user));
    change->driver().push_back(std::make_shared<Driver>(*driver));
    replyCode<DriverLvUpResponse>(server, session, frame, kOk, change);
}

void InventoryServer::problemReport(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const std::int64_t accountId = logins_.accountOf(session.netId);
    const auto request = ProtocolSerializerTable::DeserializeData<UploadBugRequest>(frame.payload);
    if (!accountId || !request->params())
        return replyCode<UploadBugResponse>(server, session, frame, kBadInput);
    std::string text = request->params()->content().value_or("");
    // Counted in characters of UTF-8 text, not bytes; a cut never splits one.
    std::size_t chars = 0, end = 0;
    while (end < text.size() && chars < kReportChars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    text.resize(end);
    problemReports_.emplace_back(accountId, text);
    logLine("problem report from " + std::to_string(accountId) + ", " + std::to_string(chars) +
            " characters");
    replyCode<UploadBugResponse>(server, session, frame, kOk);
}

void InventoryServer::report(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = ProtocolSerializerTable::DeserializeData<UserReportRequest>(frame.payload);
    UserReportResponse response;
    // The reporter is the session's player, whatever the request says.
    response.set_guid(logins_.accountOf(session.netId));
    response.set_targetguid(request->targetguid());
    response.set_reportType(request->reportType());
    response.set_code(kOk);
    response.set_ext(request->reportExt());
    server.send(session, frame.cmd, ProtocolSerializerTable::SerializeData(response));
}

}  // namespace devserver
