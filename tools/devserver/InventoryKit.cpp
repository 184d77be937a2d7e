/*
 * Looks up prices, limits and rewards in the game-data JSON and applies them to one player's
 * records. A purchase goes from shopOffer, which yields a cost and a code, to PlayerLedger::pay; a
 * reward goes from rewardRows through grantAll to PlayerLedger::grant. Both end in edits of the
 * player's live records, and copies of the edited ones gather in the ledger's change set. The
 * ledger has no undo of its own: the caller keeps the records beforehand and restores them on
 * refusal, as serve does.
 */
#include "InventoryKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ActiveSeeds.h"
#include "GameDataFile.h"
#include "Replies.h"
#include "ShopPrices.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;

// The currency fields of the user record by key; null for an item number or an unknown key.
struct Currency {
    std::int64_t (*get)(const User&);
    void (*set)(User&, std::int64_t);
};
// Two spellings lead to one field: "coin" is "dollar" and "dd" is "crystal". The lambdas capture
// nothing, so they convert to the plain function pointers of Currency.
std::optional<Currency> currency(const std::string& key) {
    if (key == "dollar" || key == "coin")
        return Currency{[](const User& u) { return u.dollar(); },
                        [](User& u, std::int64_t v) { u.set_dollar(v); }};
    if (key == "crystal" || key == "dd")
        return Currency{[](const User& u) { return u.crystal(); },
                        [](User& u, std::int64_t v) { u.set_crystal(v); }};
    if (key == "medal")
        return Currency{[](const User& u) { return u.medal(); },
                        [](User& u, std::int64_t v) { u.set_medal(v); }};
    if (key == "chestkey")
        return Currency{[](const User& u) { return static_cast<std::int64_t>(u.chestkey()); },
                        [](User& u, std::int64_t v) { u.set_chestkey(static_cast<std::int32_t>(v)); }};
    if (key == "score")
        return Currency{[](const User& u) { return std::int64_t{u.score()}; },
                        [](User& u, std::int64_t v) { u.set_score(static_cast<std::int32_t>(v)); }};
    if (key == "exp")
        return Currency{[](const User& u) { return u.exp(); }, [](User& u, std::int64_t v) { u.set_exp(v); }};
    return std::nullopt;
}

bool isNumber(const std::string& key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The -1 for a key that is no number lies outside each of the ranges that grant tests, so
// "crystal" ends up in its last branch as a currency.
long rangeOf(const std::string& key) {
    return isNumber(key) ? std::strtol(key.c_str(), nullptr, 10) : -1;
}

// Recursive descent over + - * / and parentheses.
class FormulaParser {
public:
    // Keeps references, so the text and the parameters must outlive the parser.
    FormulaParser(const std::string& text, const std::map<std::string, double>& params)
        : text_(text), params_(params) {}
    // Succeeds only if the whole text was used: "2 3" stops after the 2 and gives nullopt.
    std::optional<double> parse() {
        auto v = sum();
        skip();
        return v && pos_ == text_.size() ? v : std::nullopt;
    }

private:
    void skip() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    // Precedence comes from the nesting: sum takes whole products, and product takes whole
    // factors. The loop folds to the left, so "10-4-3" is (10-4)-3 = 3.
    std::optional<double> sum() {
        auto left = product();
        for (skip(); left && pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'); skip()) {
            const char op = text_[pos_++];
            const auto right = product();
            if (!right) return std::nullopt;
            left = op == '+' ? *left + *right : *left - *right;
        }
        return left;
    }
    std::optional<double> product() {
        auto left = factor();
        for (skip(); left && pos_ < text_.size() && (text_[pos_] == '*' || text_[pos_] == '/'); skip()) {
            const char op = text_[pos_++];
            const auto right = factor();
            // Division by zero fails the formula, so no infinity reaches a later cast to an
            // integer from here.
            if (!right || (op == '/' && *right == 0)) return std::nullopt;
            left = op == '*' ? *left * *right : *left / *right;
        }
        return left;
    }
    std::optional<double> factor() {
        skip();
        // Each open parenthesis or minus sign takes one level, and the limit of 64 bounds the
        // recursion. Failing returns leave depth_ raised, which does no harm because a failure
        // ends the whole parse.
        if (pos_ >= text_.size() || ++depth_ > 64) return std::nullopt;
        std::optional<double> v;
        if (text_[pos_] == '-') {
            ++pos_;
            v = factor();
            if (v) v = -*v;
        } else if (text_[pos_] == '(') {
            ++pos_;
            v = sum();
            skip();
            if (pos_ >= text_.size() || text_[pos_] != ')') return std::nullopt;
            ++pos_;
        } else if (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.') {
            std::size_t used = 0;
            // stod reports how many characters it used, which is how far to move on. It throws for
            // a lone "." or a number out of range; evaluateFormula turns that into nullopt.
            v = std::stod(text_.substr(pos_), &used);
            pos_ += used;
        } else {
            // A character that starts no factor, such as "*", leaves an empty name here. A name
            // that is not among the parameters leaves v empty, and the formula fails.
            const std::size_t start = pos_;
            while (pos_ < text_.size() &&
                   (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
                ++pos_;
            const auto it = params_.find(text_.substr(start, pos_ - start));
            if (it != params_.end()) v = it->second;
        }
        --depth_;
        return v;
    }

    const std::string& text_;
    const std::map<std::string, double>& params_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<double> evaluateFormula(const std::string& formula,
                                      const std::map<std::string, double>& params) {
    try {
        return FormulaParser(formula, params).parse();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Reads leniently: a fraction is cut towards zero (2.9 gives 2) and text counts by its leading
// digits ("12abc" gives 12). Text without a leading number, and any other kind of value, gives the
// fallback.
std::int64_t number(const json::value* v, std::int64_t fallback) {
    if (!v) return fallback;
    if (v->is_int64()) return v->as_int64();
    if (v->is_uint64()) return static_cast<std::int64_t>(v->as_uint64());
    if (v->is_double()) return static_cast<std::int64_t>(v->as_double());
    if (v->is_string()) {
        const std::string s(v->as_string());
        char* end = nullptr;
        const long long n = std::strtoll(s.c_str(), &end, 10);
        if (end != s.c_str()) return n;
    }
    return fallback;
}

// Accepts a null object, so it can be chained onto a row that may not exist. The result points
// into the object and is not a copy.
const json::value* field(const json::object* o, const char* key) {
    return o ? o->if_contains(key) : nullptr;
}

// Takes an array or the JSON text of one. Missing, unparsable and non-array values all come back
// as an empty list, so callers can loop without checking.
std::vector<json::value> listOf(const json::value* v) {
    if (!v) return {};
    if (v->is_array()) return {v->as_array().begin(), v->as_array().end()};
    if (v->is_string()) {
        boost::system::error_code ec;
        json::value parsed = json::parse(v->as_string(), ec);
        if (!ec && parsed.is_array()) return {parsed.as_array().begin(), parsed.as_array().end()};
    }
    return {};
}

// Makes ids comparable whichever way the data writes them: the string "1001" and the number 1001
// both give 1001 without quotes.
std::string textOf(const json::value& v) {
    return v.is_string() ? std::string(v.as_string()) : json::serialize(v);
}

// The schedule is a plain pointer that the caller owns; it must outlive this object.
InventoryData::InventoryData(const std::string& gameDataFile, const ActiveSeeds* schedule)
    : root_(std::make_unique<json::object>(readGameData(gameDataFile))), schedule_(schedule) {}

// Without a schedule every activity counts as running.
bool InventoryData::activityRuns(const std::string& id) const {
    return !schedule_ || schedule_->runs(id, nowSeconds());
}

// Defined here, where json::object is a complete type, as deleting root_ requires.
InventoryData::~InventoryData() = default;

// The pointers that table, row and config return lead into root_ and are valid only as long as
// this object lives.
const json::object* InventoryData::table(const char* name) const {
    const json::value* t = root_->if_contains(name);
    return t && t->is_object() ? &t->as_object() : nullptr;
}

const json::object* InventoryData::row(const char* tableName, const std::string& id) const {
    const json::object* t = table(tableName);
    const json::value* r = t ? t->if_contains(id) : nullptr;
    return r && r->is_object() ? &r->as_object() : nullptr;
}

const json::value* InventoryData::config(const std::string& key) const {
    return field(row("config", key), "value");
}

std::int64_t InventoryData::configInt(const std::string& key, std::int64_t fallback) const {
    return number(config(key), fallback);
}

std::int64_t InventoryData::speedUpCost(std::int64_t seconds) const {
    if (seconds <= 0) return 0;
    const json::value* formulas = config("time.acceler.formula");
    std::string formula;
    if (formulas && formulas->is_object()) {
        // Keys such as "[0,60)": "(" and ")" exclude their bound, any other bracket includes it.
        for (const auto& [key, value] : formulas->as_object()) {
            // Set before the bounds are checked, so if no range holds the seconds, the formula of
            // the last entry stays in use.
            formula = textOf(value);
            const std::string k(key);
            const auto comma = k.find(',');
            if (comma == std::string::npos || comma == 0 || comma + 1 >= k.size()) continue;
            // For "[0,60)" the comma is at 2 and the length is 6, so low is the text "0" and high
            // the two characters "60". 59 seconds match; 60 do not, because of the ")".
            const std::int64_t low = std::strtoll(k.substr(1, comma - 1).c_str(), nullptr, 10);
            const std::int64_t high =
                std::strtoll(k.substr(comma + 1, k.size() - comma - 2).c_str(), nullptr, 10);
            const bool above = k.front() == '(' ? seconds > low : seconds >= low;
            const bool below = k.back() == ')' ? seconds < high : seconds <= high;
            if (above && below) break;
        }
    } else if (formulas) {
        formula = textOf(*formulas);
    }
    // A formula that is missing or does not evaluate counts as 0.
    const double cost = evaluateFormula(formula, {{"TIME", static_cast<double>(seconds)}}).value_or(0.0);
    const std::int64_t upside = configInt("time.acceler.upside", INT64_MAX);
    // Rounds up to a whole unit, but takes off a tiny amount first so that floating-point noise
    // adds nothing: 3.2 costs 4, while 3.0000000001 costs 3. The configured upper limit is applied
    // last.
    return std::min(upside, static_cast<std::int64_t>(std::ceil(cost - 1e-9)));
}

// A buytype of -1 pays with the row's fragments; any other value picks the price option with that
// validTime. Unknown rows and options give kBadInput. An unmet limit gives kUnmet with the cost
// already filled in, so the caller must check the code before charging.
ShopOffer shopOffer(const InventoryData& data, const User& user, const std::string& shopno,
                    std::int64_t buytype) {
    ShopOffer offer;
    const json::object* row = data.row("shop", shopno);
    if (!row || !field(row, "itemid")) {
        offer.code = codes::kBadInput;
        return offer;
    }
    offer.itemid = textOf(*field(row, "itemid"));
    // At least 1, even if the row gives no count, 0 or less.
    offer.num = std::max<std::int64_t>(number(field(row, "num"), 1), 1);
    bool found = false;
    if (buytype == -1) {
        const json::value* frag = field(row, "frag");
        boost::system::error_code ec;
        // The fragments may be an object or the JSON text of one. Each key is an item number or
        // currency, each value the amount.
        const json::value parts =
            frag && frag->is_string() ? json::parse(frag->as_string(), ec) : (frag ? *frag : json::value());
        if (!ec && parts.is_object())
            for (const auto& [itemno, count] : parts.as_object()) {
                offer.cost.add(std::string(itemno), number(&count));
                found = true;
            }
    } else {
        // Options are [validTime, amount, type]: type 1 "dollar", 2 "crystal".
        for (const json::value& option : listOf(field(row, "price"))) {
            const std::vector<json::value> o = listOf(&option);
            // With a buytype of 7, the option [7, 50, 2] matches and costs 50 crystal before the
            // discount.
            if (o.size() < 3 || number(&o[0], -2) != buytype) continue;
            const std::int64_t type = number(&o[2]);
            // Type 3 is paid in score. Any other type ends the search with nothing found, so the
            // purchase is refused even if a later option has the same time.
            if (type != 1 && type != 2 && type != 3) break;
            // Charged as shown: the discount in force, from the server's own data.
            offer.cost.add(type == 1   ? "dollar"
                           : type == 2 ? "crystal"
                                       : "score",
                           shopprices::discounted(shopprices::discountOf(data, shopno), number(&o[1])));
            offer.validTime = buytype;
            found = true;
            break;
        }
    }
    if (!found) {
        offer.code = codes::kBadInput;
        return offer;
    }
    // "0", an empty text or no field at all means that no military rank is needed.
    const std::string military = field(row, "militaryrank") ? textOf(*field(row, "militaryrank")) : "0";
    const json::object* rank = military == "0" || military.empty() ? nullptr : data.row("military", military);
    // Level, VIP, military and festival limits.
    const bool festivalOnly = number(field(row, "activelimit")) == 1;
    if (user.lv() < number(field(row, "userlv")) || user.vip() < number(field(row, "uservip")) ||
        (rank && user.militaryrank() < number(field(rank, "min"))) ||
        (festivalOnly && !shopprices::festivalSells(data, shopno)))
        offer.code = codes::kUnmet;
    return offer;
}

// Scans the whole table, as shop rows are keyed by their own id and not by item. The first match
// wins; an item that is not on sale gives an empty string.
std::string shopRowOf(const InventoryData& data, const std::string& itemid) {
    if (const json::object* shop = data.table("shop"))
        for (const auto& [id, row] : *shop)
            if (row.is_object() && field(&row.as_object(), "itemid") &&
                textOf(*field(&row.as_object(), "itemid")) == itemid)
                return std::string(id);
    return {};
}

// Holds a reference: edits go straight into the player's state, which must outlive the ledger.
PlayerLedger::PlayerLedger(std::int64_t accountId, Data& data) : accountId_(accountId), data_(data) {}

// Tries the currencies first, then the item records. An item with no record, or with a negative
// total, counts as 0.
std::int64_t PlayerLedger::held(const std::string& key) const {
    if (const auto c = currency(key)) return c->get(*data_.user());
    for (const auto& i : data_.item())
        if (i->itemno() == key) return std::max<std::int64_t>(i->total(), 0);
    return 0;
}

bool PlayerLedger::canPay(const Cost& cost) const {
    for (const auto& [key, amount] : cost.amounts) {
        // A negative amount is refused because paying it would add to the holding. A key that is
        // neither a currency nor an item number cannot be paid.
        if (amount < 0 || (!currency(key) && !isNumber(key))) return false;
        if (held(key) < amount) return false;
    }
    return true;
}

bool PlayerLedger::pay(const Cost& cost) {
    // Every amount is checked before the first one is taken, so a refused cost changes nothing.
    if (!canPay(cost)) return false;
    for (const auto& [key, amount] : cost.amounts)
        if (amount > 0) {
            adjust(key, -amount);
            // Totals what was paid in currencies, with both spellings under one key: 5 "coin"
            // count as 5 "dollar". Items have an empty currency key and are left out.
            if (const std::string own = currencyKey(key); !own.empty()) paid_[own] += amount;
        }
    return true;
}

std::string PlayerLedger::currencyKey(const std::string& key) {
    if (key == "coin") return "dollar";
    if (key == "dd") return "crystal";
    return currency(key) ? key : std::string();
}

// Applies the delta without checking that the holding covers it, so a deduction needs canPay
// first, as in pay. An unknown key returns false and changes nothing.
bool PlayerLedger::adjust(const std::string& key, std::int64_t delta) {
    if (const auto c = currency(key)) {
        c->set(user(), c->get(user()) + delta);
        userChanged();
        return true;
    }
    if (!isNumber(key)) return false;
    const auto record = item(key, true);
    // A negative total is treated as 0 before the delta: a record at -1 that gains 5 ends at 5.
    record->set_total(static_cast<std::int32_t>(std::max<std::int64_t>(record->total(), 0) + delta));
    changed(record);
    return true;
}

std::shared_ptr<Item> PlayerLedger::item(const std::string& itemno, bool create) {
    for (const auto& i : data_.item())
        if (i->itemno() == itemno) return i;
    if (!create) return nullptr;
    auto record = std::make_shared<Item>();
    // Built from account and item number, so account 12 and item 4001 give "12-4001". One record
    // per item number keeps it unique within the player's items.
    record->set_id(std::to_string(accountId_) + "-" + itemno);
    record->set_guid(accountId_);
    record->set_itemno(itemno);
    record->set_lv(1);
    record->set_total(0);
    data_.item().push_back(record);
    return record;
}

// The number range decides the kind of record: 1000-3999 and 7000-7999 equipment, 8000-8999 skins,
// 5000-5999 drivers, the rest items or currencies. The first three ignore count, and drivers
// ignore life too. True also means that the player already owned it.
bool PlayerLedger::grant(const std::string& type, std::int64_t count, std::int64_t life, std::int64_t now) {
    const long n = rangeOf(type);
    const bool equipment = (n >= 1000 && n < 4000) || (n >= 7000 && n < 8000);
    // The stored time is the moment of expiry, with -1 for ever. An extension starts at the
    // current expiry or at now, whichever is later: with now 900 and life 100, an expiry of 1000
    // becomes 1100 and one of 500 becomes 1000.
    const auto timed = [&](std::int32_t left) {
        return static_cast<std::int32_t>(life > 0 ? std::max<std::int64_t>(left, now) + life : -1);
    };
    if (equipment) {
        std::shared_ptr<Equip> owned;
        for (const auto& e : data_.equip())
            if (e->equipno() == type) owned = e;
        // Leaving early also protects a permanent piece: timed would turn its -1 into now plus
        // life, which does expire.
        if (owned && owned->lefttime() == -1) return true;  // owned for ever already
        if (!owned) {
            owned = std::make_shared<Equip>();
            owned->set_id(std::to_string(accountId_) + "-" + type);
            owned->set_guid(accountId_);
            owned->set_equipno(type);
            owned->set_lv(1);
            owned->set_star(1);
            // 0 lies in the past, so timed counts the first life from now.
            owned->set_lefttime(0);
            data_.equip().push_back(owned);
        }
        owned->set_lefttime(timed(owned->lefttime()));
        changed(owned);
        return true;
    }
    // Skins follow the same rules as equipment, in their own list.
    if (n >= 8000 && n < 9000) {
        std::shared_ptr<Skin> owned;
        for (const auto& s : data_.skin())
            if (s->skinno() == type) owned = s;
        if (owned && owned->lefttime() == -1) return true;
        if (!owned) {
            owned = std::make_shared<Skin>();
            owned->set_id(std::to_string(accountId_) + "-" + type);
            owned->set_guid(accountId_);
            owned->set_skinno(type);
            owned->set_lefttime(0);
            data_.skin().push_back(owned);
        }
        owned->set_lefttime(timed(owned->lefttime()));
        changed(owned);
        return true;
    }
    if (n >= 5000 && n < 6000) {
        // A driver is owned or not, so a second grant neither adds nor reports anything.
        for (const auto& d : data_.driver())
            if (d->driverno() == type) return true;
        auto driver = std::make_shared<Driver>();
        driver->set_id(std::to_string(accountId_) + "-" + type);
        driver->set_guid(accountId_);
        driver->set_driverno(type);
        driver->set_lv(1);
        data_.driver().push_back(driver);
        changed(driver);
        return true;
    }
    // Only items and currencies are left. A count of 0 or less is refused, so a grant can never
    // take anything away.
    if (count <= 0) return false;
    return adjust(type, count);
}

namespace {
// Puts a copy into the reply's list, not the live record, so each edit must be followed by another
// call or the reply shows the older state. `listed` remembers live records by address.
template <class R>
void listOnce(std::vector<const void*>& listed, std::vector<std::shared_ptr<R>>& list,
              const std::shared_ptr<R>& r) {
    // The change set holds each record once, in its latest state.
    const auto it = std::find(listed.begin(), listed.end(), r.get());
    if (it == listed.end()) {
        listed.push_back(r.get());
        list.push_back(std::make_shared<R>(*r));
        return;
    }
    // The list holds copies with addresses of their own, so the entry to refresh is found by id.
    for (auto& entry : list)
        if (entry->id() == r->id()) *entry = *r;
}
}  // namespace

// One overload per record type picks the matching list of the change set; they all share listed_.
void PlayerLedger::changed(const std::shared_ptr<Item>& r) {
    listOnce(listed_, change_->item(), r);
}
void PlayerLedger::changed(const std::shared_ptr<Equip>& r) {
    listOnce(listed_, change_->equip(), r);
}
void PlayerLedger::changed(const std::shared_ptr<Driver>& r) {
    listOnce(listed_, change_->driver(), r);
}
void PlayerLedger::changed(const std::shared_ptr<Skin>& r) {
    listOnce(listed_, change_->skin(), r);
}
// Neither adjust nor grant touches accessories or chests, so code that edits one must call changed
// itself.
void PlayerLedger::changed(const std::shared_ptr<Accessory>& r) {
    listOnce(listed_, change_->accessory(), r);
}
void PlayerLedger::changed(const std::shared_ptr<Chest>& r) {
    listOnce(listed_, change_->chest(), r);
}

void PlayerLedger::removeAccessory(const std::string& id) {
    auto& list = data_.accessory();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& a) { return a->id() == id; }),
               list.end());
    // Made on the first removal only. Until then it stays null, and serve sends no delete part.
    if (!deleted_) {
        deleted_ = std::make_shared<DeleteData>();
        deleted_->set_accessoryIds(std::make_shared<DeleteData::DeleteRecord>());
    }
    deleted_->accessoryIds()->ids().push_back(id);
}

Caller callerOf(const LoginServers& logins, PlayerStates& states, const Session& session) {
    Caller caller;
    caller.account = logins.account(logins.accountOf(session.netId));
    // The state is filled in only for a known account, so test the account before using the state.
    if (caller.account) caller.state = states.get(*caller.account);
    return caller;
}

std::int64_t nowSeconds() {
    return wallClockMs() / 1000;
}

// The rows of a reward key: those of each of its reward bases, in order.
std::vector<RewardRow> rewardRows(const InventoryData& data, const std::string& reward) {
    std::vector<RewardRow> rows;
    const json::object* bases = data.table("rewardbase");
    // An unknown reward gives an empty list here and so no rows. A base named twice contributes
    // its rows twice.
    for (const json::value& base : listOf(field(data.row("reward", reward), "rewardbase"))) {
        const json::value* entries = bases ? bases->if_contains(textOf(base)) : nullptr;
        for (const json::value& entry : listOf(entries)) {
            if (!entry.is_object()) continue;
            const json::object& o = entry.as_object();
            RewardRow row{field(&o, "type") ? textOf(*field(&o, "type")) : "", number(field(&o, "count")),
                          number(field(&o, "life"))};
            // An entry without a type is dropped, as there is nothing to grant.
            if (!row.type.empty()) rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Grants the rows; the texts of what was granted, joined by ",".
std::string grantAll(PlayerLedger& ledger, const std::vector<RewardRow>& rows) {
    std::string text;
    // Read once, so that all timed rows of a reward count from the same moment.
    const std::int64_t now = nowSeconds();
    for (const RewardRow& row : rows)
        if (ledger.grant(row.type, row.count, row.life, now)) text += (text.empty() ? "" : ",") + row.text();
    return text;
}

}  // namespace devserver
