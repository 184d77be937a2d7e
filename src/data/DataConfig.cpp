/*
 * Turns rows of dotted keys and JSON values into typed answers. jsdInit stores the rows, and most
 * getters look one up on each call, through value for text or valueJson for structure, and convert
 * it with the small helpers at the top. Larger records, such as rank rewards and the level table,
 * are parsed on first use and kept in members that later calls share. Strict readers throw on text
 * that is not an integer, while lenient ones leave the conversion to HelperConversions.
 */
#include "data/DataConfig.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/ResourceService.h"
#include "data/ActivityService.h"
#include "data/HelperFormulas.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"
#include "engine/Debug.h"
#include "engine/Random.h"

namespace json = boost::json;

namespace game {

namespace {

using H = HelperConversions;

using jsonparse::arrayOf;
using jsonparse::objectOf;

// Passes the configuration key along as context, as the four helpers below do, so that an error
// can say which row it came from.
json::value parseJson(std::string_view text, std::string_view key) {
    return jsonparse::parse(text, fmt::format("configuration '{}'", key));
}
// Returns a reference into v, so v must be a named value that outlives the result. For a temporary
// use asArrayValue, which takes the value over and returns an array of its own.
const json::array& asArray(const json::value& v, std::string_view key) {
    return arrayOf(v, fmt::format("configuration '{}'", key));
}
const json::object& asObject(const json::value& v, std::string_view key) {
    return objectOf(v, fmt::format("configuration '{}'", key));
}
json::array asArrayValue(json::value v, std::string_view key) {
    return jsonparse::arrayValue(std::move(v), fmt::format("configuration '{}'", key));
}
// The owning counterpart of asObject; needed wherever the argument is the temporary returned by
// valueJson or reparse.
json::object asObjectValue(json::value v, std::string_view key) {
    return jsonparse::objectValue(std::move(v), fmt::format("configuration '{}'", key));
}

// Null is rejected here instead of becoming some text, so a null element or member fails its whole
// list or map.
std::string textOf(const json::value& v, std::string_view key) {
    if (v.is_null()) throw DataLoadError(fmt::format("configuration '{}': a null value has no text", key));
    return H::hlpTextForm(v);
}

// A value's text read again as JSON (an element or member may hold JSON directly or as a string).
json::value reparse(const json::value& v, std::string_view key) {
    // Arrays and objects are copied as they are; anything else is parsed from its text, so a
    // string holding [1,2] becomes an array.
    if (v.is_array() || v.is_object()) return v;
    return parseJson(textOf(v, key), key);
}

std::vector<std::string> elementTexts(const json::array& a, std::string_view key) {
    std::vector<std::string> out;
    out.reserve(a.size());
    for (const auto& e : a) out.push_back(textOf(e, key));
    return out;
}

// Throws on bad text instead of choosing a default, for numbers where a wrong value must not pass
// unnoticed.
std::int32_t strictIntOfText(std::string_view text, std::string_view key) {
    auto n = H::parseInt(text);
    if (!n) throw FormatError(fmt::format("configuration '{}': '{}' is not a 32-bit integer", key, text));
    return *n;
}

// Works in 64 bits so that callers can pass star - 1LL and a signed size without overflow. For an
// empty list hi is -1 and so is the result, which is why callers reject empty lists first.
std::int32_t clampIndex(std::int64_t x, std::int64_t lo, std::int64_t hi) {
    return static_cast<std::int32_t>(std::min(hi, std::max(lo, x)));
}

// Record reader: members named as the fields; a missing member leaves the field empty.
const json::value* member(const json::object& o, std::string_view name) {
    // A member set to null counts as missing, so callers have one case to handle.
    const json::value* v = o.if_contains(name);
    return v && !v->is_null() ? v : nullptr;
}
// A missing member and an empty string give the same result; use optionalTextMember where the two
// must differ.
std::string textMember(const json::object& o, std::string_view name) {
    const json::value* v = member(o, name);
    return v ? H::hlpTextForm(*v) : std::string();
}
std::optional<std::string> optionalTextMember(const json::object& o, std::string_view name) {
    const json::value* v = member(o, name);
    return v ? std::optional(H::hlpTextForm(*v)) : std::nullopt;
}
// A missing member means no calls of f. One that is present must be an array made up of objects.
template <class F>
void forEachObject(const json::object& o, std::string_view name, std::string_view key, F f) {
    const json::value* v = member(o, name);
    if (!v) return;
    for (const auto& e : asArray(*v, key)) f(asObject(e, key));
}

// The bounds stay as text here and are converted in findBand, so a malformed bound shows up only
// when a lookup reaches its band.
std::vector<RankRward> bands(const json::object& o, std::string_view name, std::string_view key) {
    std::vector<RankRward> out;
    forEachObject(o, name, key, [&](const json::object& b) {
        out.push_back({textMember(b, "start"), textMember(b, "end"), textMember(b, "reward")});
    });
    return out;
}

std::optional<RankRewardType> bandType(const json::object& o, std::string_view name, std::string_view key) {
    const json::value* v = member(o, name);
    if (!v) return std::nullopt;
    const auto& t = asObject(*v, key);
    return RankRewardType{bands(t, "basis", key), bands(t, "extr", key)};
}

// Both ends are inclusive and the first fitting band wins. With bands 1 to 1 and 2 to 10, rank 10
// gets the second reward and rank 11 an empty text. An absent section gives an empty text too.
std::string findBand(const std::optional<RankRewardType>& type, bool base, std::int32_t rank,
                     std::string_view key) {
    if (!type) return {};
    for (const auto& band : base ? type->basis : type->extr) {
        if (strictIntOfText(band.start, key) <= rank && rank <= strictIntOfText(band.end, key))
            return band.reward;
    }
    return {};
}

}  // namespace

// Only keeps the two JSON values; their text forms are made when first asked for.
ConfigInfo::ConfigInfo(const JsonRow& row) : id_(row.keep("id")), value_(row.keep("value")) {}

const std::string& ConfigInfo::configId() const {
    if (!idText_) idText_ = JsonRow::textForm(*id_, true);
    return *idText_;
}

// The text is built on the first call and stored in the row, so the returned reference stays valid
// as long as the row does.
const std::string& ConfigInfo::configValue() const {
    if (!valueText_) valueText_ = JsonRow::textForm(*value_, true);
    return *valueText_;
}

// Returns the row's own value when it is an array or object, which saves a copy; otherwise the
// row's text is parsed into `parsed`. The result may therefore refer to either, and `parsed` must
// live as long as the result is used.
const json::value& DataConfig::valueJson(std::string_view key, json::value& parsed) const {
    const ConfigInfo& info = dataConfig_.at(key);
    const json::value& v = *info.configValueObject();
    if (v.is_array() || v.is_object()) return v;
    parsed = parseJson(info.configValue(), key);
    return parsed;
}

// Copies the result, because the local it may refer to ends with this call.
json::value DataConfig::valueJson(std::string_view key) const {
    json::value parsed;
    return valueJson(key, parsed);
}

// The rows go in first, since the checks after them look up their keys in dataConfig_.
void DataConfig::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<ConfigInfo>(dataConfig_, "config", jsd);
    // Names the row being read, so that the handler at the end can put it into its message.
    std::string_view reading = "user.lvupexp";
    try {
        // The result is dropped: the call is made so that the level table is parsed during the
        // load and a problem with it or with level 1 fails the load.
        dtcGetUserLevelUpExp(1);
        reading = "gameplay.config";
        json::value parsed;
        const auto& o = asObject(valueJson(reading, parsed), reading);
        auto config = std::make_shared<GameplayConfig>();
        // A missing list is allowed and leaves no legion rooms.
        if (const json::value* ids = member(o, "legionBattleRoomIds"))
            config->legionBattleRoomIds = elementTexts(asArray(*ids, reading), reading);
        // Set only once the record is complete, so an exception above keeps the former one.
        gpConfig = std::move(config);
    } catch (const DataLoadError&) {
        // Passed on unchanged. This handler must stay ahead of the one for GameError, which would
        // otherwise wrap load errors a second time.
        throw;
    } catch (const GameError& e) {
        throw DataLoadError(fmt::format("game data table 'config', row '{}': {}", reading, e.what()));
    }
}

std::int32_t DataConfig::lenientInt(std::string_view key) const {
    return H::hlpObjectToInt(value(key));
}
std::int64_t DataConfig::lenientLong(std::string_view key) const {
    return H::hlpObjectToLong(value(key));
}
float DataConfig::lenientFloat(std::string_view key) const {
    return H::hlpObjectToFloat(value(key));
}
// Throws FormatError where lenientInt would hand the text to hlpObjectToInt.
std::int32_t DataConfig::strictInt(std::string_view key) const {
    return strictIntOfText(value(key), key);
}
std::int64_t DataConfig::strictLong(std::string_view key) const {
    auto n = H::parseLong(value(key));
    if (!n)
        throw FormatError(fmt::format("configuration '{}': '{}' is not a 64-bit integer", key, value(key)));
    return *n;
}

// Tests for the row first, so a table without it gives 15 instead of a failed lookup.
float DataConfig::dtcGetWaitResponseTime() const {
    constexpr std::string_view key = "client.waitresponse.time";
    return dataConfig_.contains(key) ? lenientFloat(key) : 15.0f;
}

// Elements may be numbers or strings, since each is turned into its text; a null element throws.
std::vector<std::string> DataConfig::texts(std::string_view key) const {
    return elementTexts(asArrayValue(valueJson(key), key), key);
}

std::optional<std::vector<std::string>> DataConfig::dtcGetRepeatRequestLimitCmds() const {
    return H::hlpGetStringArrayFromJson(value("client.net.repeatrequest.limit.cmds"));
}

// The strict flag decides how an element that is no integer is treated: strict throws, otherwise
// hlpObjectToInt decides the number.
std::vector<std::int32_t> DataConfig::ints(std::string_view key, bool strict) const {
    std::vector<std::int32_t> out;
    for (const auto& text : texts(key))
        out.push_back(strict ? strictIntOfText(text, key) : H::hlpObjectToInt(text));
    return out;
}

std::optional<std::vector<std::int32_t>> DataConfig::optionalInts(std::string_view key) const {
    return H::hlpGetIntArrayFromJson(value(key));
}

// An absent row is logged and gives an empty list, so the caller can tell it from an empty
// optional, which can only come from reading the row.
std::optional<std::vector<std::int32_t>> DataConfig::dtcGetLoginFailedLimit() const {
    constexpr std::string_view key = "client.login.failed.limit";
    if (!dataConfig_.contains(key)) {
        engine::Debug::Log("??????? miss config key client.login.failed.limit");
        return std::vector<std::int32_t>{};
    }
    return optionalInts(key);
}

// Returns pairs in the order of the JSON object instead of sorting them by name.
NamedInts DataConfig::intMap(std::string_view key) const {
    NamedInts out;
    // The loop runs over an object returned by value, which lives until the loop ends. With
    // asObject the parsed temporary would be gone before the first step.
    for (const auto& m : asObjectValue(valueJson(key), key))
        out.emplace_back(std::string(m.key()), H::hlpObjectToInt(textOf(m.value(), key)));
    return out;
}

// Takes the JSON text itself, not a configuration key, so its errors can only name "map".
NamedTexts DataConfig::textMap(std::string_view text) const {
    NamedTexts out;
    for (const auto& m : asObjectValue(parseJson(text, "map"), "map"))
        out.emplace_back(std::string(m.key()), textOf(m.value(), "map"));
    return out;
}

std::vector<NamedTexts> DataConfig::textMaps(std::string_view key) const {
    std::vector<NamedTexts> out;
    for (const auto& e : asArrayValue(valueJson(key), key)) {
        NamedTexts map;
        for (const auto& m : asObject(e, key)) map.emplace_back(std::string(m.key()), textOf(m.value(), key));
        out.push_back(std::move(map));
    }
    return out;
}

// The month key is appended to the base key: a month key of "_x" reads "user.sign.reward.extra_x".
// A missing or empty month key reads the base row. Only one row is looked up, with no second try
// at the base key when a month key is set.
NamedTexts DataConfig::dtcGetSigninDayReward() const {
    auto monthKey = Services::current().get<ActivityService>().monthSignInRewardKey();
    std::string key = "user.sign.reward.extra";
    if (monthKey && !monthKey->empty()) key += *monthKey;
    return textMap(value(key));
}

// Parsed on the first call and shared from then on. The record is stored after both fields have
// been read, so a failed attempt leaves nothing behind and the next call tries again.
std::shared_ptr<const TimeoutRequestIntervals> DataConfig::dtcGetTimeoutRequestIntervals() const {
    if (!_timeoutRequestIntervals) {
        constexpr std::string_view key = "client.timeout.request.intervals";
        // Binding the returned object to a const reference keeps it alive to the end of the block.
        const auto& o = asObjectValue(valueJson(key), key);
        auto record = std::make_shared<TimeoutRequestIntervals>();
        record->DistributeInfoRequestAttemptTime =
            H::hlpObjectToFloat(textMember(o, "DistributeInfoRequestAttemptTime"));
        record->DistributeInfoRequestAttemptCount =
            H::hlpObjectToInt(textMember(o, "DistributeInfoRequestAttemptCount"));
        _timeoutRequestIntervals = std::move(record);
    }
    return _timeoutRequestIntervals;
}

// The row is parsed before the type is looked at, so a malformed row throws for any activeType.
// Only "cost_total" has entries; another type, no type or an unknown entryType gives an empty
// text. The first matching entry wins.
std::string DataConfig::dtcGetClientActiveConfig(std::optional<std::string_view> activeType,
                                                 std::string_view entryType) const {
    if (!clientActiveConfig) {
        constexpr std::string_view key = "client.active.config";
        const auto& o = asObjectValue(valueJson(key), key);
        auto record = std::make_shared<ClientActiveConfig>();
        forEachObject(o, "cost_total", key, [&](const json::object& e) {
            record->cost_total.push_back({textMember(e, "type"), textMember(e, "uiKey")});
        });
        clientActiveConfig = std::move(record);
    }
    if (activeType != "cost_total") return {};
    for (const auto& e : clientActiveConfig->cost_total)
        if (e.type == entryType) return e.uiKey;
    return {};
}

// Returns a reference to the stored list, so repeated calls cost no copy. Members are read as
// optionals, which keeps a missing key apart from an empty one.
const std::vector<RankType>& DataConfig::dtcGetRankTypeList() const {
    if (!rankTypesData) {
        constexpr std::string_view key = "rank.type.list";
        const auto& o = asObjectValue(valueJson(key), key);
        auto record = std::make_shared<RankTypes>();
        forEachObject(o, "rankTypes", key, [&](const json::object& e) {
            record->rankTypes.push_back({optionalTextMember(e, "type"), optionalTextMember(e, "uiKey"),
                                         optionalTextMember(e, "uiKey1"), optionalTextMember(e, "uiKey2"),
                                         optionalTextMember(e, "uiKey3")});
        });
        rankTypesData = std::move(record);
    }
    return rankTypesData->rankTypes;
}

// An entry without a type matches nothing, not even an empty rankType. No match gives a RankType
// with its members unset.
RankType DataConfig::dtcGetRankTypeData(std::string_view rankType) const {
    for (const auto& t : dtcGetRankTypeList())
        if (t.type == rankType) return t;
    return {};
}

// The flag legion picks the configuration row and its stored record, base picks the basic or the
// extra bands. The player row answers to "termscore", the legion row to "termactive" and
// "legionweek". An empty text can mean an unanswered type, an absent section or a rank outside all
// bands.
std::string DataConfig::rankBand(bool legion, bool base, std::optional<std::string_view> rankType,
                                 std::int32_t rank) const {
    if (!legion) {
        constexpr std::string_view key = "rank.reward.info";
        // Filled before the type is checked, so the first call parses the row whatever rankType
        // is.
        if (!termScoreData) {
            const auto& o = asObjectValue(valueJson(key), key);
            termScoreData = std::make_shared<RankRwards>(RankRwards{bandType(o, "termscore", key)});
        }
        if (rankType != "termscore") return {};
        return findBand(termScoreData->termscore, base, rank, key);
    }
    constexpr std::string_view key = "legionrank.reward.info";
    if (!weekData) {
        const auto& o = asObjectValue(valueJson(key), key);
        weekData = std::make_shared<LegionRankRwards>(LegionRankRwards{
            bandType(o, "week", key), bandType(o, "termactive", key), bandType(o, "legionweek", key)});
    }
    if (rankType == "termactive") return findBand(weekData->termactive, base, rank, key);
    if (rankType == "legionweek") return findBand(weekData->legionweek, base, rank, key);
    return {};
}

// This and the three getters below differ only in the flags they pass: player or legion row, then
// basic or extra bands.
std::string DataConfig::dtcGetRankBaseRewardData(std::optional<std::string_view> rankType,
                                                 std::int32_t rank) const {
    return rankBand(false, true, rankType, rank);
}
std::string DataConfig::dtcGetRankExtrRewardData(std::optional<std::string_view> rankType,
                                                 std::int32_t rank) const {
    return rankBand(false, false, rankType, rank);
}
std::string DataConfig::dtcGetLegionRankBaseRewardData(std::optional<std::string_view> rankType,
                                                       std::int32_t rank) const {
    return rankBand(true, true, rankType, rank);
}
std::string DataConfig::dtcGetLegionRankExtrRewardData(std::optional<std::string_view> rankType,
                                                       std::int32_t rank) const {
    return rankBand(true, false, rankType, rank);
}

// The one place that reads the room list; the item and model lookups below share the stored
// record.
const GameplayRobConfig& DataConfig::robConfig() const {
    if (!gpRobConfig) {
        constexpr std::string_view key = "gameplay.rob.config";
        const auto& o = asObjectValue(valueJson(key), key);
        auto record = std::make_shared<GameplayRobConfig>();
        forEachObject(o, "gameplayRobConfig", key, [&](const json::object& e) {
            record->gameplayRobConfig.push_back(
                {textMember(e, "roomId"), textMember(e, "itemno"), textMember(e, "model")});
        });
        gpRobConfig = std::move(record);
    }
    return *gpRobConfig;
}

// An entry without "itemno" was read as an empty text, so an empty itemno would match it.
bool DataConfig::dtcIsGamePlayPickItem(std::string_view itemno) const {
    const auto& list = robConfig().gameplayRobConfig;
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.itemno == itemno; });
}

// The first entry for the room decides, so a second item listed for the same room is not returned.
std::string DataConfig::dtcRoomIdToPickItemno(std::string_view roomId) const {
    for (const auto& e : robConfig().gameplayRobConfig)
        if (e.roomId == roomId) return e.itemno;
    return {};
}

std::string DataConfig::dtcGetPickAttachModel(std::string_view roomId) const {
    for (const auto& e : robConfig().gameplayRobConfig)
        if (e.roomId == roomId) return e.model;
    return {};
}

std::string DataConfig::dtcGetJustOnceRewardKey(RewardJustOnceType type) const {
    // An empty facebooklogin marks the record as not read yet. If the row itself leaves that
    // member empty, each call reads the row again.
    if (rewardJustOnce.facebooklogin.empty()) {
        constexpr std::string_view key = "reward.justonce";
        const auto& o = asObjectValue(valueJson(key), key);
        rewardJustOnce = {textMember(o, "facebooklogin"), textMember(o, "appstorejudge")};
    }
    switch (type) {
        case RewardJustOnceType::facebooklogin:
            return rewardJustOnce.facebooklogin;
        case RewardJustOnceType::appstorejudge:
            return rewardJustOnce.appstorejudge;
    }
    // Reached only for a value outside the two named ones, such as a number cast to the enum.
    return {};
}

// Compares with the first listed id only: with rooms "7" and "8" listed, "8" gives false. Before a
// load there is no record and the answer is false.
bool DataConfig::dtcIsLegionBattle(std::string_view roomId) const {
    if (!gpConfig || gpConfig->legionBattleRoomIds.empty()) return false;
    return gpConfig->legionBattleRoomIds.front() == roomId;
}

// Builds a vector sorted by level on first use and finds the level by binary search. Gaps are not
// filled: with levels 1, 2 and 4 in the table, level 3 throws.
std::int64_t DataConfig::dtcGetUserLevelUpExp(std::int32_t level) const {
    constexpr std::string_view key = "user.lvupexp";
    auto byLevel = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (userLevelUpExp_.empty()) {
        // Must stay in scope while `levels` is used, since the object may live in it.
        json::value parsed;
        const auto& levels = asObject(valueJson(key, parsed), key);
        std::vector<std::pair<std::int32_t, std::int64_t>> table;
        table.reserve(levels.size());
        for (const auto& m : levels) {
            auto lv = strictIntOfText(m.key(), key);
            // Plain JSON integers are taken directly; only other values go through text and the
            // strict parse.
            if (m.value().is_int64()) {
                table.emplace_back(lv, m.value().get_int64());
                continue;
            }
            auto text = textOf(m.value(), key);
            auto exp = H::parseLong(text);
            if (!exp)
                throw FormatError(fmt::format("configuration '{}': '{}' is not a 64-bit integer", key, text));
            table.emplace_back(lv, *exp);
        }
        // By level; of a level given twice the last one counts.
        std::stable_sort(table.begin(), table.end(), byLevel);
        // Running backwards makes unique keep the last of equal levels and gather the kept entries
        // at the end. From (1,10) (2,20) (2,25) (3,40) the last three places become (1,10) (2,25)
        // (3,40), and the erase below removes the one leftover place in front. The sort above must
        // be stable, or "last" would lose its meaning.
        auto kept = std::unique(table.rbegin(), table.rend(),
                                [](const auto& a, const auto& b) { return a.first == b.first; });
        table.erase(table.begin(), kept.base());
        // Assigned only when every entry has been read, so an exception leaves the table empty and
        // the next call starts again.
        userLevelUpExp_ = std::move(table);
    }
    // The 0 is a filler, because byLevel compares levels only.
    auto it = std::lower_bound(userLevelUpExp_.begin(), userLevelUpExp_.end(),
                               std::pair(level, std::int64_t{0}), byLevel);
    if (it == userLevelUpExp_.end() || it->first != level)
        throw KeyNotFoundError(fmt::format("configuration '{}' has no level {}", key, level));
    return it->second;
}

// The level must match exactly: with pairs [5,30] and [10,20], level 5 gives 30 and level 7 gives
// 0. If a level appears twice, the later pair replaces the earlier one.
std::int32_t DataConfig::dtcGetAITargetGiveUpPlayerPercent(std::int32_t playerLevel) const {
    constexpr std::string_view key = "ai.target.giveupplayer";
    if (aiTargetGiveupPlayerPercentMap.empty()) {
        auto pairs = H::hlpGetArrayFromJson(value(key));
        if (!pairs) throw DataLoadError(fmt::format("configuration '{}' is empty", key));
        for (const auto& e : *pairs) {
            const auto& pair = asArray(e, key);
            if (pair.size() < 2) throw DataLoadError(fmt::format("configuration '{}': a pair is short", key));
            aiTargetGiveupPlayerPercentMap[H::hlpObjectToInt(pair[0])] = H::hlpObjectToInt(pair[1]);
        }
    }
    auto it = aiTargetGiveupPlayerPercentMap.find(playerLevel);
    return it == aiTargetGiveupPlayerPercentMap.end() ? 0 : it->second;
}

std::vector<std::string> DataConfig::dtcGetPreloadMap(std::string_view group) const {
    constexpr std::string_view key = "client.preload.map";
    if (!preloadMap) {
        json::error_code ec;
        json::value v = json::parse(value(key), ec);
        // Text that is not a JSON object gives an empty list instead of an exception. Nothing is
        // stored then, so the next call parses the text again.
        if (ec || !v.is_object()) return {};
        std::vector<std::pair<std::string, std::vector<std::string>>> map;
        for (const auto& m : v.get_object())
            map.emplace_back(std::string(m.key()), elementTexts(asArray(m.value(), key), key));
        preloadMap = std::move(map);
    }
    for (const auto& [name, list] : *preloadMap)
        if (name == group) return list;
    return {};
}

std::int32_t DataConfig::dtcGetTankHitPartCount() const {
    constexpr std::string_view key = "tank.hit.percent";
    // The value -1 means not counted yet, so a count of 0 from an empty array is remembered as
    // well.
    if (hitPartCount == -1)
        hitPartCount = static_cast<std::int32_t>(asArrayValue(valueJson(key), key).size());
    return hitPartCount;
}

// From "3,2" the weapon count is 3 and the other count is 2; anything after a second comma is
// ignored. Without a comma the whole text is the weapon count, because substr then runs to the
// end, while asking for the other count throws.
std::int32_t DataConfig::dtcGetFightItemTypeCount(bool weapons) const {
    std::string_view text = value("room.take.itemnum");
    auto comma = text.find(',');
    if (weapons) return H::hlpObjectToInt(text.substr(0, comma));
    if (comma == std::string_view::npos)
        throw DataLoadError("configuration 'room.take.itemnum' has no second count");
    auto rest = text.substr(comma + 1);
    return H::hlpObjectToInt(rest.substr(0, rest.find(',')));
}

// An index outside the list, negative ones included, gives 0 rather than the nearest element.
std::int32_t DataConfig::starElement(std::string_view key, std::int32_t index) const {
    auto list = texts(key);
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) return 0;
    return H::hlpObjectToInt(list[index]);
}

// Star 1 reads the first element, so star 0 gives index -1 and a result of 0.
std::int32_t DataConfig::dtcGetDriverStarUpDrivercount(std::int32_t star) const {
    return starElement("driver.starup.neednum", star - 1);
}
std::int32_t DataConfig::dtcGetDriverStarUpDriverStar(std::int32_t star) const {
    return starElement("driver.starup.needstar", star - 1);
}
// Indexed by the star itself, unlike the two getters above: star 1 reads the second element here.
std::int32_t DataConfig::dtcGetDriverStarUpDDCost(std::int32_t star) const {
    return starElement("driver.starup.cost", star);
}

// Stars outside the list take the nearest end: with 10, 20, 30, star 0 gives 10 and star 5 gives
// 30.
std::int32_t DataConfig::GetAccessoryMaxLvByStar(std::int32_t star) const {
    constexpr std::string_view key = "accessory.star.maxlv";
    auto list = texts(key);
    if (list.empty()) throw DataLoadError(fmt::format("configuration '{}' is an empty array", key));
    return H::hlpObjectToInt(list[clampIndex(star - 1LL, 0, list.size() - 1LL)]);
}

// Picks the inner list for a star, held to the first or last one when out of range. That list may
// be an array or a string holding one. Nested arrays come back as their JSON text, which
// accessoryEntries parses again.
std::vector<std::string> DataConfig::accessoryRow(std::string_view key, std::int32_t star) const {
    const auto stars = asArrayValue(valueJson(key), key);
    if (stars.empty()) throw DataLoadError(fmt::format("configuration '{}' is an empty array", key));
    const auto& row = stars[clampIndex(star - 1LL, 0, stars.size() - 1LL)];
    std::vector<std::string> out;
    for (const auto& e : asArrayValue(reparse(row, key), key)) out.push_back(textOf(e, key));
    return out;
}

// A level past the end of the row gives 0, whereas GetAccessoryLvUpNeedExp stays at the last
// element.
std::int32_t DataConfig::GetAccessorySaleExp(std::int32_t star, std::int32_t level) const {
    auto row = accessoryRow("accessory.sell.exp", star);
    if (level >= static_cast<std::int32_t>(row.size())) return 0;
    return H::hlpObjectToInt(row[std::max(0, level)]);
}

// The level is used as the index without subtracting 1: in a row 0, 100, 250, level 1 gives 100
// and level 7 gives 250.
std::int32_t DataConfig::GetAccessoryLvUpNeedExp(std::int32_t star, std::int32_t nextLevel) const {
    constexpr std::string_view key = "accessory.star.exp";
    auto row = accessoryRow(key, star);
    if (row.empty()) throw DataLoadError(fmt::format("configuration '{}' has an empty row", key));
    return H::hlpObjectToInt(row[clampIndex(nextLevel, 0, row.size() - 1LL)]);
}

// The cell for star and level holds a list of entries, each a list itself. A cell
// [["a",2],["b",1]] gives {"a","2"} and {"b","1"}.
std::vector<std::vector<std::string>> DataConfig::accessoryEntries(std::string_view key, std::int32_t star,
                                                                   std::int32_t level) const {
    auto row = accessoryRow(key, star);
    if (row.empty()) throw DataLoadError(fmt::format("configuration '{}' has an empty row", key));
    // Kept in a named value because the loop below walks a reference into it.
    const auto cell = parseJson(row[clampIndex(level, 0, row.size() - 1LL)], key);
    std::vector<std::vector<std::string>> out;
    for (const auto& entry : asArray(cell, key))
        out.push_back(elementTexts(asArrayValue(reparse(entry, key), key), key));
    return out;
}

std::vector<std::vector<std::string>> DataConfig::GetAccessorySaleRewardMap(std::int32_t star,
                                                                            std::int32_t level) const {
    return accessoryEntries("accessory.sell.reward", star, level);
}
std::vector<std::vector<std::string>> DataConfig::GetAccessoryLvUpCostMap(std::int32_t star,
                                                                          std::int32_t level) const {
    return accessoryEntries("accessory.lvup.cost", star, level);
}

// Counts the leading steps below the star and maps the count to a colour. With steps 1, 3, 5, 7,
// star 4 passes two of them and is blue; star 3 passes only one, as an equal step is not passed,
// and is green. A count of 0 or above 4 gives white.
Color DataConfig::dtcGetDriverColor(std::int32_t star) const {
    auto steps = ints("driver.color.step", false);
    std::size_t i = 0;
    while (i < steps.size() && steps[i] < star) ++i;
    switch (i) {
        case 1:
            return kGreen;
        case 2:
            return kBlue;
        case 3:
            return kMagenta;
        case 4:
            return kGold;
        default:
            return kWhite;
    }
}

// Finds the highest step that the level has reached and returns its colour with the levels gained
// since. With steps 0, 5, 10, 15, level 12 gives blue and 2, and level 15 gives magenta and 0. A
// level below every step gives white and 0.
std::vector<std::pair<Color, std::int32_t>> DataConfig::dtcGetAccessoryColorLv(std::int32_t level) const {
    auto steps = ints("accessory.color.step", false);
    // Reversed so that the first step not above the level is the highest one; this relies on the
    // row listing steps in ascending order. Colours are therefore counted from the top step down.
    std::reverse(steps.begin(), steps.end());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] <= level) {
            static const Color byBand[] = {kMagenta, kBlue, kGreen, kWhite};
            return {{i < 4 ? byBand[i] : kWhite, level - steps[i]}};
        }
    }
    return {{kWhite, 0}};
}

Color DataConfig::dtcGetAccessoryColor(std::int32_t level) const {
    auto map = dtcGetAccessoryColorLv(level);
    return map.empty() ? kWhite : map.front().first;
}

std::string DataConfig::evaluate(std::string_view formula, const FormulaParams* params) const {
    return HelperFormulas::evaluateDataFormula(formula, params);
}

// The player count is written into the formula as digits: "NUM/2+1" with 7 players becomes
// "7/2+1". The fraction of the result is cut off toward zero, so 4.5 would give 4.
std::int32_t DataConfig::dtcGetBattleWinningNum(std::int32_t players) const {
    std::string formula = value("battle.winning.num");
    const std::string num = std::to_string(players);
    // The search goes on behind the inserted digits. Each occurrence of the letters is replaced,
    // even inside a longer word.
    for (auto pos = formula.find("NUM"); pos != std::string::npos;
         pos = formula.find("NUM", pos + num.size()))
        formula.replace(pos, 3, num);
    return static_cast<std::int32_t>(std::trunc(H::hlpObjectToFloat(evaluate(formula, nullptr))));
}

// The discount is a percentage of the price to pay, also handed back to the caller: cost 25 at 90
// gives 22.5, rounded up to 23. At 100 the full cost remains.
std::int32_t DataConfig::dtcGetBuyPowerPrice(std::int32_t times, std::int32_t& discount) const {
    discount = lenientInt("power.buy.discount");
    Logger::Log(discount, "white");
    const FormulaParams params{{"TIMES", std::to_string(times)}};
    const std::int32_t cost = H::hlpObjectToInt(evaluate(value("power.upadd.cost"), &params));
    const float price = static_cast<float>(cost) * (static_cast<float>(discount) / 100.0f);
    // The single-precision product is taken at 7 significant digits before rounding up.
    const double decimal = H::parseDouble(fmt::format("{:.7G}", static_cast<double>(price))).value_or(0.0);
    return static_cast<std::int32_t>(std::ceil(decimal));
}

// The lower of the two limits counts, since either way into a legion is enough: 20 to create and
// 10 to join gives 10. The contains tests come first so that an absent row is not looked up; with
// neither row the level is 1.
std::int32_t DataConfig::dtcGetLockLegionUserLv() const {
    const bool create = dataConfig_.contains("legion.create.lvlimit");
    const bool join = dataConfig_.contains("legion.join.lvlimit");
    if (create && join) return std::min(dtcGetLegionCreatelimitLv(), dtcGetLegionJionLimitLv());
    if (create) return dtcGetLegionCreatelimitLv();
    if (join) return dtcGetLegionJionLimitLv();
    return 1;
}

std::int32_t DataConfig::dtcGetRoomRandomPowerCount(std::string_view bigType) const {
    constexpr std::string_view key = "room.random.power.cost";
    // Named so that the object outlives the member pointer taken from it.
    const auto o = valueJson(key);
    const json::value* v = asObject(o, key).if_contains(bigType);
    return v ? H::hlpObjectToInt(textOf(*v, key)) : 0;
}

// Only the member names are wanted, which are the item ids; the values beside them are not read.
std::vector<std::string> DataConfig::dtcGetPlayerInitItems() const {
    constexpr std::string_view key = "item.init.id";
    std::vector<std::string> out;
    for (const auto& m : asObjectValue(valueJson(key), key)) out.emplace_back(m.key());
    return out;
}

// The inner value may be an object or a string holding one, which reparse evens out. Both levels
// keep the order of the configuration.
std::vector<std::pair<std::string, NamedInts>> DataConfig::dtcGetMatchMoreReward() const {
    constexpr std::string_view key = "fight.mod.pve.morereward";
    std::vector<std::pair<std::string, NamedInts>> out;
    for (const auto& m : asObjectValue(valueJson(key), key)) {
        NamedInts inner;
        for (const auto& i : asObjectValue(reparse(m.value(), key), key))
            inner.emplace_back(std::string(i.key()), H::hlpObjectToInt(textOf(i.value(), key)));
        out.emplace_back(std::string(m.key()), std::move(inner));
    }
    return out;
}

// The loop does not stop at the match, so an entry without "switch" throws whichever weather is
// asked for. An unknown weather gives 0.
std::int32_t DataConfig::dtcGetWeatherParticleSwitchState(std::string_view weather) const {
    constexpr std::string_view key = "weather.particle";
    std::optional<std::int32_t> found;
    for (const auto& m : asObjectValue(valueJson(key), key)) {
        const auto type = reparse(m.value(), key);
        const json::value* sw = asObject(type, key).if_contains("switch");
        if (!sw)
            throw KeyNotFoundError(fmt::format("weather '{}' has no 'switch'", std::string_view(m.key())));
        if (m.key() == weather) found = H::hlpObjectToInt(textOf(*sw, key));
    }
    return found.value_or(0);
}

// Reads all entries like the getter above, so one without "support" throws for any weather. An
// unknown weather gives an empty optional, a known one with no support an empty list.
std::optional<std::vector<std::string>> DataConfig::dtcGetWeatherParticleSupport(
    std::string_view weather) const {
    constexpr std::string_view key = "weather.particle";
    std::optional<std::vector<std::string>> found;
    for (const auto& m : asObjectValue(valueJson(key), key)) {
        const auto type = reparse(m.value(), key);
        const json::value* support = asObject(type, key).if_contains("support");
        if (!support)
            throw KeyNotFoundError(fmt::format("weather '{}' has no 'support'", std::string_view(m.key())));
        auto list = elementTexts(asArrayValue(reparse(*support, key), key), key);
        if (m.key() == weather) found = std::move(list);
    }
    return found;
}

// Returns one single-pair map per configured pair, in ascending key order. A key given twice
// appears twice with its last value: [5,1], [2,3], [5,9] gives 2 to 3, then 5 to 9 two times.
std::vector<std::map<std::int32_t, std::int64_t>> DataConfig::dtcGetDdtoDollarDatas() const {
    constexpr std::string_view key = "dollar.exchange.cost";
    std::map<std::int32_t, std::map<std::int32_t, std::int64_t>> byKey;
    std::vector<std::int32_t> keys;
    for (const auto& e : asArrayValue(valueJson(key), key)) {
        const auto& pair = asArray(e, key);
        if (pair.size() < 2) throw DataLoadError(fmt::format("configuration '{}': a pair is short", key));
        const auto k = H::hlpObjectToInt(pair[0]);
        byKey[k] = {{k, H::hlpObjectToLong(pair[1])}};
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::map<std::int32_t, std::int64_t>> out;
    for (auto k : keys) out.push_back(byKey[k]);
    return out;
}

// Lists the configured languages that the resource service has enabled, in configuration order.
// When the service gives no list, the result is empty rather than complete.
std::vector<std::pair<std::string, std::string>> DataConfig::dtcGetLangMapDatas() const {
    constexpr std::string_view key = "localize.language.map";
    const auto pairs = valueJson(key);
    std::vector<std::pair<std::string, std::string>> out;
    const auto langs = Services::current().get<ResourceService>().enabledLanguages();
    for (const auto& e : asArray(pairs, key)) {
        const auto& pair = asArray(e, key);
        if (pair.size() < 2) throw DataLoadError(fmt::format("configuration '{}': a pair is short", key));
        auto code = textOf(pair[0], key);
        // The label is converted only for an enabled language, so a null label elsewhere does no
        // harm.
        if (langs && std::find(langs->begin(), langs->end(), code) != langs->end())
            out.emplace_back(std::move(code), textOf(pair[1], key));
    }
    return out;
}

std::string DataConfig::dtcGetRandomName() const {
    auto names = texts("user.nickname.last");
    // Checked before the draw, as an empty list has no index to pick.
    if (names.empty()) throw DataLoadError("configuration 'user.nickname.last' holds no names");
    return names[engine::Random::current().below(static_cast<std::int32_t>(names.size()))];
}

}  // namespace game
