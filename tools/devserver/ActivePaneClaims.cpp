// The claims of the activity panes: the online-time wheel, the collected letters and the spending
// steps. Each pays once per period from the rows of the game data and answers a repeat with 4. What
// they count grows with the player: the time online from the login, the letters from the wheel and the
// amounts spent from what the requests pay (countSpending).
#include <algorithm>
#include <charconv>
#include <random>

#include <boost/json.hpp>

#include "ActiveClaimKit.h"
#include "ActiveServer.h"
#include "InventoryAnswer.h"
#include "Replies.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/activity_events.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace activeclaims;
using namespace game::protocol;
using codes::kBadInput;
using codes::kForbidden;
using codes::kOk;
using codes::kUnmet;

// One line of a wheel: what it gives and its text as the client compares it ("id_count_star_life",
// life -1 for none).
struct WheelLine {
    std::string type;
    std::int64_t count = 0, star = 0, life = -1;
};

// Each key in the reward row's "rewardbase" names a list in the rewardbase table, and the entries
// of those lists are joined in order into one wheel. A key listed twice puts its lines on the
// wheel twice and so doubles their chance, since dayOnline draws every line with equal weight.
std::vector<WheelLine> wheelLines(const InventoryData& data, const std::string& reward) {
    std::vector<WheelLine> lines;
    const json::object* bases = data.table("rewardbase");
    for (const json::value& base : listOf(field(data.row("reward", reward), "rewardbase")))
        for (const json::value& entry : listOf(bases ? bases->if_contains(textOf(base)) : nullptr)) {
            if (!entry.is_object()) continue;
            const json::object& o = entry.as_object();
            const json::value* life = field(&o, "life");
            // A missing or empty life becomes -1, the mark for none in the won text.
            const std::string lifeText = life ? textOf(*life) : std::string();
            lines.push_back({field(&o, "type") ? textOf(*field(&o, "type")) : "", number(field(&o, "count")),
                             number(field(&o, "star")), lifeText.empty() ? -1 : number(life)});
        }
    return lines;
}

// The id "gold" with count 5, star 0 and no life gives "gold_5_0_-1".
std::string wonText(const std::string& id, const WheelLine& line) {
    return id + "_" + std::to_string(line.count) + "_" + std::to_string(line.star) + "_" +
           std::to_string(line.life);
}

// The letter groups of the layout: letter id to the number of its occurrences, per group.
std::vector<std::vector<std::pair<std::string, std::int64_t>>> letterGroups(const InventoryData& data) {
    // A group that is not an object still adds an empty entry, so callers must skip empty groups.
    // A target of [{"a":[2],"b":[]}] gives one group in which a needs 2 and b needs 0, because
    // just the first number of a letter's list counts.
    std::vector<std::vector<std::pair<std::string, std::int64_t>>> groups;
    const json::value extr = parsed(field(activityRow(data, "collectletters"), "extr"));
    const json::value* target = extr.is_object() ? extr.as_object().if_contains("target") : nullptr;
    for (const json::value& group : listOf(target)) {
        auto& out = groups.emplace_back();
        if (group.is_object())
            for (const auto& letter : group.as_object()) {
                const auto numbers = listOf(&letter.value());
                out.emplace_back(std::string(letter.key()), numbers.empty() ? 0 : number(&numbers.front()));
            }
    }
    return groups;
}

}  // namespace

// The record's rewardnum is the turn to pay next and picks the threshold. Turn, claim and time are
// checked before the online seconds are taken; then a line is drawn, given and answered in its
// text form. A letter does not go through the ledger's grant: it is counted in the option text of
// the "collectletters" record, where collect looks for it.
void ActiveServer::dayOnline(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetDayOnlineRewardRequest, GetDayOnlineRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetDayOnlineRewardRequest&, PlayerLedger& ledger, GetDayOnlineRewardResponse& response) {
            const json::value extr = parsed(field(activityRow(data_, "dayonline"), "extr"));
            const json::value* times = extr.is_object() ? extr.as_object().if_contains("time") : nullptr;
            std::vector<std::int64_t> thresholds;
            for (const auto& t : listOf(times)) thresholds.push_back(number(&t));
            // Sorting lets the turn number index the thresholds: given 600, 60 and 300, turn 0
            // needs 60 seconds and turn 2 needs 600.
            std::sort(thresholds.begin(), thresholds.end());
            if (thresholds.empty()) return kBadInput;
            auto record = activeOf(ledger, "dayonline");
            const std::int64_t turn = record->rewardnum();
            // Once every threshold is paid the turn equals their count. Refusing it here also
            // keeps the index into thresholds below in range.
            if (turn >= static_cast<std::int64_t>(thresholds.size())) return kForbidden;
            // The claim names both the turn and the day, so a turn cannot pay twice on one day
            // even if the record's count were set back.
            if (states_.claimed(ledger.accountId(), "dayonline:" + std::to_string(turn), today()))
                return kForbidden;
            // The online seconds the record holds and those of this session not yet counted unlock the
            // turn; a paid turn counts them into the record.
            std::int64_t online = 0;
            const std::string& extra = record->extra();
            // from_chars leaves online untouched when the text holds no number, so an empty extra
            // counts as 0.
            std::from_chars(extra.data(), extra.data() + extra.size(), online);
            if (online + logins_.uncountedOnlineSeconds(ledger.accountId()) <
                thresholds[static_cast<std::size_t>(turn)])
                return kUnmet;
            // The seconds are taken only after the threshold check: an unmet request leaves them
            // uncounted, and they still help the next try.
            ActiveSeeds::addOnlineSeconds(ledger.data(), logins_.takeOnlineSeconds(ledger.accountId()));
            const std::string wheel = record->optioninfo().empty() ? "r_turntable" : record->optioninfo();
            const auto lines = wheelLines(data_, wheel);
            if (lines.empty()) return kBadInput;
            // The generator is static, so it is seeded once and its sequence goes on from one
            // request to the next.
            static std::mt19937 random{std::random_device{}()};
            // The distribution includes both bounds, hence size() - 1; the empty check above keeps
            // that from wrapping round to a huge index.
            const WheelLine& line =
                lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)];
            std::string won;
            if (line.type == "collect") {
                // The letter slot gives one of the letters of the collect activity.
                const auto groups = letterGroups(data_);
                std::string letter;
                for (const auto& group : groups)
                    if (!group.empty()) {
                        letter = group.front().first;
                        break;
                    }
                if (letter.empty()) return kBadInput;
                auto letters = activeOf(ledger, "collectletters");
                json::object option = optionOf(*letters);
                json::object held = memberObject(option, "collects");
                // A letter held once and a line of count 2 make 3. Both option and held are
                // copies, so the new count reaches the record only through the assignment and
                // set_optioninfo below.
                held[letter] = number(held.if_contains(letter)) + line.count;
                option["collects"] = held;
                letters->set_optioninfo(json::serialize(option));
                changed(ledger, letters);
                won = wonText(letter, line);
            } else {
                // A life of -1 stands for none in the text but goes to the grant as 0.
                if (!ledger.grant(line.type, line.count, std::max<std::int64_t>(line.life, 0), nowSeconds()))
                    return kBadInput;
                won = wonText(line.type, line);
            }
            // This is reached only when the prize went through, so a refused spin uses up neither
            // the claim nor the turn.
            states_.claim(ledger.accountId(), "dayonline:" + std::to_string(turn), today());
            record->set_rewardnum(record->rewardnum() + 1);
            changed(ledger, record);
            auto data = std::make_shared<GetDayOnlineRewardResponse::Data>();
            data->reward().push_back(won);
            response.set_data(std::move(data));
            return kOk;
        });
}

// Trades one complete set of letters for the row's reward, once a day for each activity id. The
// counts come from the "collects" object of the record's option text; groups are tried in the
// order of the layout, and the first complete one ends the request.
void ActiveServer::collect(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetCollectRewardRequest, GetCollectRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetCollectRewardRequest& request, PlayerLedger& ledger, GetCollectRewardResponse&) {
            const std::string id = request.params() ? text(request.params()->id()) : std::string();
            const json::object* row = activityRow(data_, id);
            // The id comes from the request, so the type check keeps an activity of another kind
            // from paying its reward through this claim.
            if (!row || rowText(row, "type") != "collect") return kBadInput;
            if (states_.claimed(ledger.accountId(), "collect:" + id, today())) return kForbidden;
            auto record = activeOf(ledger, id);
            json::object option = optionOf(*record);
            json::object held = memberObject(option, "collects");
            // The first group whose every occurrence is held pays; its letters are used up. A group of no
            // letters asks for nothing and pays nothing.
            for (const auto& group : letterGroups(data_)) {
                if (group.empty()) continue;
                // A letter needed twice must be held at least twice. One short letter rules out
                // the whole group, but a later group can still pay.
                const bool complete = std::all_of(group.begin(), group.end(), [&](const auto& letter) {
                    return number(held.if_contains(letter.first)) >= letter.second;
                });
                if (!complete) continue;
                if (!pay(data_, ledger, rowText(row, "reward"))) return kBadInput;
                for (const auto& [letter, n] : group) {
                    // Holding 3 of a letter the group needs 2 of leaves 1; holding exactly 2
                    // removes the member, so no zero counts are stored.
                    const std::int64_t left = number(held.if_contains(letter)) - n;
                    if (left > 0)
                        held[letter] = left;
                    else
                        held.erase(letter);
                }
                option["collects"] = held;
                record->set_optioninfo(json::serialize(option));
                // The day is claimed after the payment, so a reward that could not be granted does
                // not cost the player the day's claim.
                states_.claim(ledger.accountId(), "collect:" + id, today());
                changed(ledger, record);
                return kOk;
            }
            return kUnmet;
        });
}

// The "cost" list of the row's extr holds the steps and its "rewards" list the reward keys at the
// same positions. The amounts spent are read from the record's "cost" object and are not reduced
// by a claim, so one total can meet several steps.
void ActiveServer::totalCost(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetTotalCostRewardRequest, GetTotalCostRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetTotalCostRewardRequest& request, PlayerLedger& ledger,
            GetTotalCostRewardResponse& response) {
            if (!request.params()) return kBadInput;
            const std::string id = text(request.params()->id());
            const json::object* row = activityRow(data_, id);
            if (!row || rowText(row, "type") != "cost") return kBadInput;
            const json::value extr = parsed(field(row, "extr"));
            const json::value* tiers = extr.is_object() ? extr.as_object().if_contains("cost") : nullptr;
            const json::value* rewards = extr.is_object() ? extr.as_object().if_contains("rewards") : nullptr;
            const auto list = listOf(tiers);
            const auto rewardList = listOf(rewards);
            const std::int32_t index = request.params()->index();
            // The index comes from the request and reads both lists, so it must lie within the
            // shorter one: with 4 steps and 3 rewards, index 3 is refused.
            if (index < 0 || index >= static_cast<std::int32_t>(list.size()) ||
                index >= static_cast<std::int32_t>(rewardList.size()) || !list[index].is_object())
                return kBadInput;
            // The step's index stands where the daily claims put the day, so a paid step does not
            // open again the next day.
            if (states_.claimed(ledger.accountId(), "cost:" + id, index)) return kForbidden;
            // The step's threshold is its last pair; the amount spent of that type is the record's.
            std::string type;
            std::int64_t threshold = 0;
            for (const auto& pair : list[index].as_object()) {
                type = std::string(pair.key());
                threshold = number(&pair.value());
            }
            auto record = activeOf(ledger, id);
            json::object option = optionOf(*record);
            const json::object spent = memberObject(option, "cost");
            // For a step of {"crystal":500}, 499 spent is refused and 500 pays.
            if (number(spent.if_contains(type)) < threshold) return kUnmet;
            if (!pay(data_, ledger, textOf(rewardList[index]))) return kBadInput;
            json::array done;
            // The flags of the paid steps may be stored as a list or as the text of one; anything
            // else starts a new list.
            const json::value doneValue = parsed(option.if_contains("rewards"));
            if (doneValue.is_array()) done = doneValue.as_array();
            while (done.size() <= static_cast<std::size_t>(index)) done.emplace_back(0);
            // Claiming index 2 on an empty list gives [0,0,1]; claiming index 0 after it gives
            // [1,0,1].
            done[static_cast<std::size_t>(index)] = 1;
            // Only "rewards" is replaced; the other members of the option, the spent amounts among
            // them, are written back as they were read.
            option["rewards"] = done;
            record->set_optioninfo(json::serialize(option));
            states_.claim(ledger.accountId(), "cost:" + id, index);
            changed(ledger, record);
            auto data = std::make_shared<GetTotalCostRewardResponse::Data>();
            data->set_id(id);
            data->set_index(index);
            response.set_data(std::move(data));
            return kOk;
        });
}

}  // namespace devserver
