/*
 * Loads the activity table and derives from it what the rest of the game asks for: sorted lists,
 * icons, item and scene ids, banner widgets and reward steps. Many activities carry their settings
 * as JSON text in the extr column, often with more JSON text nested inside, so the getters decode
 * it on each call with the helpers at the top. Table-wide getters filter the rows by their
 * columns, while special activities are looked up by fixed ids and give an empty result when their
 * row is absent.
 */
#include "data/DataActive.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataReward.h"
#include "data/DataRewardBase.h"
#include "data/HelperService.h"
#include "data/JsonParse.h"
#include "data/JsonRow.h"

namespace json = boost::json;

namespace game {

namespace {

using H = HelperConversions;

using jsonparse::arrayOf;
using jsonparse::arrayValue;
using jsonparse::objectOf;

// The second argument only labels the payload for error messages; it does not affect the parsing.
json::value parsePayload(std::string_view text, std::string_view what) {
    return jsonparse::parse(text, what);
}

// The result refers into the given object, so the parsed document must be kept in a named variable
// while it is used.
const json::value& memberOf(const json::object& o, std::string_view name, std::string_view what) {
    if (const auto* v = o.if_contains(name)) return *v;
    throw KeyNotFoundError(fmt::format("{}: no member '{}'", what, name));
}

// A member's text form read again as JSON.
json::value reparsed(const json::value& v, std::string_view what) {
    // Needed because payloads nest JSON as text: a member holding the string "[1,2]" must be
    // parsed once more before it can be walked as an array. The result is a new value, independent
    // of its source.
    return parsePayload(H::hlpTextForm(v), what);
}

const json::value& at(const json::array& a, std::size_t i, std::string_view what) {
    // Indexing a JSON array with [] is unchecked, so a short list is turned into a load error here
    // that names the missing element.
    if (i >= a.size()) throw DataLoadError(fmt::format("{}: element {} is missing", what, i));
    return a[i];
}

// Takes the first three elements as x, y and z; fewer is an error, more are ignored.
glm::vec3 vec3Of(const json::value& v, std::string_view what) {
    const auto& a = arrayOf(v, what);
    return {H::hlpObjectToFloat(at(a, 0, what)), H::hlpObjectToFloat(at(a, 1, what)),
            H::hlpObjectToFloat(at(a, 2, what))};
}

// The optional flag excuses only an absent member, which gives four zeros. A member that is
// present must still be an array with at least four elements.
glm::vec4 colorOf(const json::object& o, std::string_view name, bool optional, std::string_view what) {
    const json::value* v = o.if_contains(name);
    if (!v) {
        if (optional) return glm::vec4(0.0f);
        throw KeyNotFoundError(fmt::format("{}: no member '{}'", what, name));
    }
    const auto& a = arrayOf(*v, what);
    return {H::hlpObjectToFloat(at(a, 0, what)), H::hlpObjectToFloat(at(a, 1, what)),
            H::hlpObjectToFloat(at(a, 2, what)), H::hlpObjectToFloat(at(a, 3, what))};
}

// Shared walk for buttons and texts: fill receives one fresh Info and its JSON object per list
// element, and the results keep the list's order. A null component or a missing list means no
// widgets, not an error.
template <class Info, class Fill>
std::vector<Info> descriptors(const JsonValuePtr& component, std::string_view member, Fill fill) {
    std::vector<Info> out;
    if (!component) return out;
    const json::value* list = objectOf(*component, "banner layout").if_contains(member);
    if (!list) return out;
    for (const auto& element : arrayOf(*list, "banner layout")) {
        const auto& o = objectOf(element, "banner layout");
        Info info;
        fill(info, o);
        out.push_back(std::move(info));
    }
    return out;
}

using Letter = std::pair<std::string, std::vector<float>>;

// Decodes the letters in three steps: the target member to a list of groups, each group to an
// object, and each of its values to a list of numbers. A group with A as [2,5] and B as [1]
// becomes the pairs (A, {2, 5}) and (B, {1}). Both letter getters build on this.
std::vector<std::vector<Letter>> letterGroups(const ActiveInfo& row) {
    constexpr std::string_view what = "collectletters payload";
    const auto payload = parsePayload(row.extr, what);
    const auto target = reparsed(memberOf(objectOf(payload, what), "target", what), what);
    std::vector<std::vector<Letter>> groups;
    for (const auto& element : arrayOf(target, what)) {
        const auto group = reparsed(element, what);
        std::vector<Letter> letters;
        for (const auto& m : objectOf(group, what)) {
            std::vector<float> numbers;
            // The reparsed value is a temporary, so the loop needs an array that owns its
            // elements; before C++23, a reference into the temporary would dangle.
            for (const auto& n : arrayValue(reparsed(m.value(), what), what))
                numbers.push_back(H::hlpObjectToFloat(n));
            letters.emplace_back(std::string(m.key()), std::move(numbers));
        }
        groups.push_back(std::move(letters));
    }
    return groups;
}

}  // namespace

// A string in this column means there is no layout and gives null, which the descriptor getters
// accept. An object is kept as JSON for them; other kinds of value are reported as a failure of
// the row.
JsonValuePtr readBannerLayout(const JsonRow& row) {
    const json::value& v = row.get("component");
    if (v.is_string()) return nullptr;
    if (!v.is_object()) row.fail("component", "neither a JSON object nor a string");
    return row.keep("component");
}

// Some JSON keys differ from the fields they fill, such as "onlyclintad", "isshowbigad", "start"
// and "last". They must match the data, so renaming a field must not change its key.
ActiveInfo::ActiveInfo(const JsonRow& row)
    : id(row.text("id")),
      name(row.text("name")),
      desp(row.text("desp")),
      type(row.text("type")),
      targettype(row.text("targettype")),
      target(row.text("target")),
      reward(row.text("reward")),
      num(row.strictInt("num")),
      extr(row.text("extr")),
      showsad(row.strictInt("showsad")),
      window(row.text("window")),
      starttime(row.lenientLong("start")),
      endtime(row.lenientLong("last")),
      smallicon(row.text("smallicon")),
      bigicon(row.text("bigicon")),
      bigiconad(row.text("bigiconad")),
      changeicon(row.text("changeicon")),
      component(readBannerLayout(row)),
      componentad(row.text("componentad")),
      isonlyclientad(row.strictInt("onlyclintad")),
      onlyclientadtargetmap(row.text("onlyclintadtargetmap")),
      isshowinadwindow(row.strictInt("isshowbigad")),
      order(row.strictInt("order")),
      index(row.strictInt("index")),
      uitype(row.text("uitype")),
      showtime(row.strictInt("showtime")) {
    // The payload is kept both as text and as JSON; with empty text, extrJson is left at its
    // default.
    if (!extr.empty()) extrJson = row.keep("extr");
}

void DataActive::jsdInit(std::string_view, const json::object& jsd) {
    fillRows<ActiveInfo>(dataActives, "active", jsd);
}

// Sorts a local list of row pointers, so the table keeps its own order. The stable sort leaves
// rows with equal order values as the table gave them: orders 3, 1, 1 become 1, 1, 3 with the two
// 1s unswapped.
std::vector<std::shared_ptr<ActiveInfo>> DataActive::actGetAllActiveInfo() const {
    auto rows = dataActives.values();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return rows;
}

// The returned reference points into the row, so it must not outlive it.
const std::string& DataActive::getActIcon(std::string_view ActNo, bool isbig) const {
    const auto& row = dataActives.at(ActNo);
    return isbig ? row.bigicon : row.smallicon;
}

std::vector<std::string> DataActive::getActChangeIcon(std::string_view ActNo) const {
    const auto& row = dataActives.at(ActNo);
    return H::hlpGetArrayByJsonData(row.changeicon);
}

// Follows each recharge activity's reward to its reward lines and keeps the item numbers of
// chassis, turrets, coatings and appliques. An item that several rewards contain is listed once
// for each. The helper service and the reward data must be available before the call.
std::vector<std::string> DataActive::getActRechargeRewardEquipNos() const {
    auto& helpers = Services::current().get<HelperService>();
    std::vector<std::string> out;
    for (const auto& [key, row] : dataActives) {
        if (row->type != "recharge" || row->reward.empty()) continue;
        for (const auto& line : DataAccessor::instance().rwdGetData()->drbGetReward(row->reward)) {
            const std::string& itemNo = line.type;
            // A reward line's type holds the item number as text; the helper maps the number to
            // the kind tested below.
            auto kind = helpers.itemKindOf(H::hlpObjectToInt(itemNo));
            if (kind == "itm_type_pd_chassis" || kind == "itm_type_pd_turret" || kind == "itm_type_coating" ||
                kind == "itm_type_applique")
                out.push_back(itemNo);
        }
    }
    return out;
}

std::vector<std::string> DataActive::getActLimitIds() const {
    std::vector<std::string> out;
    // Returns the targets, not the activity ids, of rows with a positive num. Duplicates are kept.
    for (const auto& [key, row] : dataActives)
        if (row->num > 0 && !row->target.empty() && row->id != "newbag") out.push_back(row->target);
    return out;
}

// The ids are the keys of the payload object; its values are not read here. A key that occurs in
// several battle rows is returned several times.
std::vector<std::string> DataActive::getActScenceIds() const {
    std::vector<std::string> out;
    for (const auto& [key, row] : dataActives) {
        if (row->type != "battle" || row->targettype != "rewardadd") continue;
        const auto payload = parsePayload(row->extr, "battle reward payload");
        for (const auto& m : objectOf(payload, "battle reward payload")) out.emplace_back(m.key());
    }
    return out;
}

// Only outline and shadow may be left out of a button. Another missing member throws, so one
// incomplete button fails the whole list.
std::vector<DataActive::buttonInfo> DataActive::getActInitButtons(const JsonValuePtr& component) {
    return descriptors<buttonInfo>(component, "button", [](buttonInfo& b, const json::object& o) {
        constexpr std::string_view what = "button descriptor";
        b.buttontextkey = H::hlpTextForm(memberOf(o, "key", what));
        b.localposition = vec3Of(memberOf(o, "point", what), what);
        b.btntextsize = H::hlpObjectToInt(memberOf(o, "textsize", what));
        b.buttonwidth = H::hlpObjectToFloat(memberOf(o, "width", what));
        b.buttonhigh = H::hlpObjectToFloat(memberOf(o, "high", what));
        b.textfont = H::hlpTextForm(memberOf(o, "font", what));
        b.textcolor = colorOf(o, "color", false, what);
        b.outline = colorOf(o, "outline", true, what);
        b.shadow = colorOf(o, "shadow", true, what);
    });
}

// Same rules as for the buttons, with a required align member in addition.
std::vector<DataActive::textInfo> DataActive::getActInitTexts(const JsonValuePtr& component) {
    return descriptors<textInfo>(component, "text", [](textInfo& t, const json::object& o) {
        constexpr std::string_view what = "text descriptor";
        t.textkey = H::hlpTextForm(memberOf(o, "key", what));
        t.localposition = vec3Of(memberOf(o, "point", what), what);
        t.textsize = H::hlpObjectToInt(memberOf(o, "textsize", what));
        t.width = H::hlpObjectToFloat(memberOf(o, "width", what));
        t.high = H::hlpObjectToFloat(memberOf(o, "high", what));
        t.align = H::hlpTextForm(memberOf(o, "align", what));
        t.font = H::hlpTextForm(memberOf(o, "font", what));
        t.color = colorOf(o, "color", false, what);
        t.outline = colorOf(o, "outline", true, what);
        t.shadow = colorOf(o, "shadow", true, what);
    });
}

std::map<std::int32_t, std::string> DataActive::getGoldActiveRewards() const {
    std::map<std::int32_t, std::string> out;
    auto row = dataActives.find("goldfactory");
    if (!row) return out;
    const auto payload = parsePayload(row->extr, "goldfactory payload");
    // Steps are numbered from 1, not from the array index: a payload of ["a","b"] gives 1 to a and
    // 2 to b.
    std::int32_t step = 1;
    for (const auto& e : arrayOf(payload, "goldfactory payload")) out[step++] = H::hlpTextForm(e);
    return out;
}

std::vector<std::int32_t> DataActive::getDayOnlineRewardtime() const {
    constexpr std::string_view what = "dayonline payload";
    std::vector<std::int32_t> out;
    auto row = dataActives.find("dayonline");
    if (!row) return out;
    const auto payload = parsePayload(row->extr, what);
    const auto times = reparsed(memberOf(objectOf(payload, what), "time", what), what);
    for (const auto& e : arrayOf(times, what)) out.push_back(H::hlpObjectToInt(e));
    // Callers get the times in ascending order however the payload lists them: 30, 10, 20 comes
    // out as 10, 20, 30.
    std::sort(out.begin(), out.end());
    return out;
}

// Flattens the groups into one list, in group order and then in the order within each group.
std::vector<std::pair<std::string, std::vector<float>>> DataActive::getLettersActive() const {
    std::vector<Letter> out;
    auto row = dataActives.find("collectletters");
    if (!row) return out;
    for (auto& group : letterGroups(*row)) {
        for (auto& letter : group) {
            // Keys are already unique within a group's object, so a repeat can only come from
            // another group. Rejecting it keeps lookup by letter unambiguous.
            if (std::any_of(out.begin(), out.end(), [&](const Letter& l) { return l.first == letter.first; }))
                throw ArgumentError(fmt::format("letter '{}' stands in two groups", letter.first));
            out.push_back(std::move(letter));
        }
    }
    return out;
}

// Maps each group's index, from 0, to its letters, repeated as often as they are needed.
std::map<std::int32_t, std::vector<std::string>> DataActive::getLettersActiveGroup() const {
    std::map<std::int32_t, std::vector<std::string>> out;
    auto row = dataActives.find("collectletters");
    if (!row) return out;
    // This call also rejects a letter that stands in two groups, so the search below finds the
    // entry of the group being expanded.
    const auto letters = getLettersActive();
    const auto groups = letterGroups(*row);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // Creates the entry before the letters are read, so a group without letters still appears,
        // with an empty list.
        auto& list = out[static_cast<std::int32_t>(g)];
        for (const auto& entry : groups[g]) {
            const auto& letterId = entry.first;
            auto it = std::find_if(letters.begin(), letters.end(),
                                   [&](const Letter& l) { return l.first == letterId; });
            if (it == letters.end() || it->second.empty())
                throw DataLoadError(fmt::format("letter '{}' has no count", letterId));
            // The first number of a letter is its count: A with {2, 5} adds A twice. A count of
            // zero or less adds nothing.
            const auto count = H::hlpObjectToInt(static_cast<double>(it->second.front()));
            for (std::int32_t i = 0; i < count; ++i) list.push_back(letterId);
        }
    }
    return out;
}

// Pairs spending steps with rewards by position. Costs of gold 100 and gold 300 with rewards r1
// and r2 give step 0 with gold, 100, r1 and step 1 with gold, 300, r2.
std::vector<DDRewardItemData> DataActive::getConditionReward(std::string_view activeId) const {
    constexpr std::string_view what = "spending payload";
    std::vector<DDRewardItemData> out;
    auto row = dataActives.find(activeId);
    if (!row) return out;
    const auto payload = parsePayload(row->extr, what);
    const auto& o = objectOf(payload, what);
    const auto steps = reparsed(memberOf(o, "cost", what), what);
    const auto rewards = reparsed(memberOf(o, "rewards", what), what);
    // Both references point into the two parsed values above, which must therefore stay in scope
    // through the loop.
    const auto& stepList = arrayOf(steps, what);
    const auto& rewardList = arrayOf(rewards, what);
    for (std::size_t i = 0; i < stepList.size(); ++i) {
        const auto step = reparsed(stepList[i], what);
        std::string costKey;
        std::int32_t amount = 0;
        // Reads the step's key and amount. If a step has several members the last one wins; an
        // empty one leaves an empty key and amount 0.
        for (const auto& m : objectOf(step, what)) {
            costKey = m.key();
            amount = H::hlpObjectToInt(m.value());
        }
        // A step without a reward at the same position throws, while surplus rewards are ignored.
        out.emplace_back(std::string(activeId), static_cast<std::int32_t>(i), costKey, amount,
                         H::hlpTextForm(at(rewardList, i, what)), nullptr);
    }
    return out;
}

}  // namespace game
