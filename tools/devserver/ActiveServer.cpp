/*
 * Answers the schedule, sign-in, daily, gift-code, invite and quest requests. Each handler runs
 * its rule inside serve, which hands it the request, the player's ledger and the response, and
 * takes back a result code. Paying handlers check the input, repeats and progress first, then pay,
 * and write the changed record afterwards, since a refused request gives back what it granted. A
 * repeat is stopped either by a claim in states_, keyed by a name and a day, level or constant, or
 * by a field of the player's own data. battleEnded works without a request and saves the player's
 * state itself.
 */
#include "ActiveServer.h"
#include "ActiveClaimKit.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <boost/json.hpp>

#include "InventoryAnswer.h"
#include "Replies.h"
#include "SocialSeeds.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/commands.h"
#include "protocol/social_activity/SocialRecordTexts.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/activity_sign_in.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

using namespace activeclaims;

namespace json = boost::json;
using namespace game::protocol;
using codes::kBadInput;
using codes::kCannotPay;
using codes::kForbidden;
using codes::kOk;
using codes::kUnmet;

// Seconds in a day; questTime turns a day number into a time with it.
constexpr std::int64_t kDay = 86400;
// The codes the stand-in gift-code service knows; each pays once per player, by mail.
constexpr const char* kGiftCodes[] = {"WELCOME100"};

// The calendar is read in UTC, so the day and month of the sign-in do not depend on the time zone
// of the host.
std::tm utcNow() {
    const std::time_t now = static_cast<std::time_t>(nowSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc;
}

// This must give the same form as the month that ActiveSeeds writes into a new record, for example
// "203103" for March 2031, because monthSignOf compares the two as text.
std::string monthKey(const std::tm& utc) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d", utc.tm_year + 1900, utc.tm_mon + 1);
    return text;
}

std::vector<std::int64_t> numbers(const json::value* value) {
    std::vector<std::int64_t> out;
    for (const auto& v : listOf(value)) out.push_back(number(&v));
    return out;
}

// The month sign-in state of the record; a record of another month reads as a fresh month.
struct MonthSign {
    // The month the lists belong to, in the form of monthKey.
    std::string month;
    // The signed days hold re-signed ones too; the milestones are the keys signExtra has paid.
    std::vector<std::int64_t> days, milestones;
    std::int64_t resigned = 0;
};
// Because a record of another month gives empty lists, no job has to reset it when the month
// turns: a record of "203103" read in April counts no day, and the next sign-in overwrites it with
// the new month.
MonthSign monthSignOf(const Active& record, const std::string& month) {
    MonthSign sign{month, {}, {}, 0};
    json::error_code error;
    // The error code form of parse does not throw on malformed text, so an empty or broken option
    // also reads as a fresh month.
    const json::value value = json::parse(record.optioninfo(), error);
    if (error || !value.is_object()) return sign;
    const json::object& o = value.as_object();
    if (!field(&o, "month") || textOf(*field(&o, "month")) != month) return sign;
    sign.days = numbers(field(&o, "days"));
    sign.milestones = numbers(field(&o, "extra"));
    sign.resigned = number(field(&o, "resign"));
    return sign;
}

bool holds(const std::vector<std::int64_t>& list, std::int64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A reward key of the configuration: the text of a key, or an element of a list.
std::string configText(const InventoryData& data, const std::string& key) {
    // A missing key gives an empty text.
    const json::value* value = data.config(key);
    return value ? textOf(*value) : std::string();
}

// The reward of a day of the month: the day's entry of the list (one per day), or the one reward of all.
std::string dayReward(const InventoryData& data, std::int64_t day) {
    // Days count from 1 and the list from 0, so day 3 takes element 2. A day beyond the list gives
    // an empty text, while a value that is not a list serves for each day alike.
    const json::value* value = data.config("user.sign.reward");
    if (!value || !value->is_array()) return configText(data, "user.sign.reward");
    const auto& days = value->as_array();
    return day >= 1 && day <= static_cast<std::int64_t>(days.size()) ? textOf(days[day - 1]) : std::string();
}

}  // namespace

ActiveServer::ActiveServer(PlayerStates& states, LoginServers& logins, const InventoryData& data,
                           const ActiveSeeds& seeds)
    : states_(states), logins_(logins), data_(data), seeds_(seeds) {}

// The table ties each command to the method that answers it; a new claim needs a row here to be
// reached.
void ActiveServer::install(DevServer& server) {
    const std::pair<Commands, Handler> table[] = {
        {Commands::MSG_ACTIVE_CFG_LIST, &ActiveServer::configList},
        {Commands::MSG_DAY_SIGN, &ActiveServer::sign},
        {Commands::MSG_DAY_SIGNEXTRA, &ActiveServer::signExtra},
        {Commands::MSG_GET_CONTINUE_REWARD, &ActiveServer::continueLogin},
        {Commands::MSG_ACTIVE_GET_NEWBAG_REWARD, &ActiveServer::newBag},
        {Commands::MSG_ACTIVE_GET_GOLDFACTORY_REWARD, &ActiveServer::goldFactory},
        {Commands::MSG_ACTIVE_GET_DAYONLINE_REWARD, &ActiveServer::dayOnline},
        {Commands::MSG_ACTIVE_GET_WEEKCARD_REWARD, &ActiveServer::weekCard},
        {Commands::MSG_ACTIVE_GET_COLLECT_REWARD, &ActiveServer::collect},
        {Commands::MSG_ACTIVE_GET_TOTAL_COST_REWARD, &ActiveServer::totalCost},
        {Commands::MSG_ACTIVE_GET_TERMSCORE_REWARD, &ActiveServer::termScore},
        {Commands::MSG_ACTIVE_GET_COMMON_ACTIVE_REWARD, &ActiveServer::common},
        {Commands::MSG_PLATFORM_CODE_REWARD_GET, &ActiveServer::giftCode},
        {Commands::MSG_GET_INVITE_REWARD, &ActiveServer::invite},
        {Commands::MSG_QUEST_TIME, &ActiveServer::questTime},
        {Commands::MSG_QUEST_GET_REWARD, &ActiveServer::questReward},
    };
    // All of these commands are registered for the Logic role.
    for (const auto& [cmd, method] : table) server.setHandler(Role::Logic, cmd, handlerOf(this, method));
}

// ------------------------------------------------------------------ schedule

void ActiveServer::configList(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // The schedule is copied twice, once for the reply and once for the player's own data, so the
    // two share no entries and the player's data matches what the client was told.
    serve<ActiveCfgListRequest, ActiveCfgListResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ActiveCfgListRequest&, PlayerLedger& ledger, ActiveCfgListResponse& response) {
            auto data = std::make_shared<ActiveCfgListResponse::Data>();
            data->activecfgs() = seeds_.scheduleCopy();
            ledger.data().activecfgs() = seeds_.scheduleCopy();
            response.set_data(std::move(data));
            return kOk;
        });
}

// ------------------------------------------------------------------ sign-in

void ActiveServer::sign(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<SignRequest, SignResponse>({data_, states_, logins_}, server, session, frame,
                                     [&](const SignRequest& request, PlayerLedger& ledger, SignResponse&) {
                                         // Signs today when the request's day is 0, and otherwise
                                         // makes up the given day. On the 10th, day 0 signs the
                                         // 10th and day 4 is a re-sign of the 4th, while day 12 is
                                         // refused as unmet. The month is worked on as a local
                                         // copy and reaches the record only after the reward is
                                         // paid.
                                         if (!request.params()) return kBadInput;
                                         const std::int64_t day = request.params()->day();
                                         const std::tm utc = utcNow();
                                         const std::int64_t dayOfMonth = utc.tm_mday;
                                         if (day < 0 || day > 31) return kBadInput;
                                         const std::int64_t signedDay = day == 0 ? dayOfMonth : day;
                                         const std::string reward = dayReward(data_, signedDay);
                                         // A day without reward rows is refused here, before any
                                         // crystals are taken for it.
                                         if (rewardRows(data_, reward).empty()) return kBadInput;
                                         auto record = activeOf(ledger, "monthsign");
                                         MonthSign month = monthSignOf(*record, monthKey(utc));
                                         // This check comes before the re-sign rules, so asking
                                         // again for a signed day is forbidden rather than unmet
                                         // and costs nothing.
                                         if (holds(month.days, signedDay)) return kForbidden;
                                         if (day != 0) {
                                             // A re-sign makes up a missed day of this month, within the
                                             // month's limit, for crystals.
                                             if (day >= dayOfMonth) return kUnmet;
                                             // Without a configured limit the fallback of 0
                                             // refuses every re-sign, as the count is never below
                                             // it.
                                             if (month.resigned >= data_.configInt("user.sign.add.limit", 0))
                                                 return kUnmet;
                                             Cost cost;
                                             cost.add("crystal", data_.configInt("user.sign.add.cost", 0));
                                             // The crystals leave the ledger before the reward is
                                             // paid. If the reward then fails, the request is
                                             // refused and they go back with the rest.
                                             if (!ledger.pay(cost)) return kCannotPay;
                                             ++month.resigned;
                                         }
                                         month.days.push_back(signedDay);
                                         if (!pay(data_, ledger, reward)) return kBadInput;
                                         // The whole text is rebuilt from the month state, so the
                                         // milestones must be passed along even though signing
                                         // does not change them.
                                         record->set_optioninfo(ActiveSeeds::monthSignText(
                                             month.month, month.days, month.resigned, month.milestones));
                                         // The flag tells whether today is signed, not whether
                                         // this request signed something: a re-sign of the 4th on
                                         // the 10th leaves it at 0 as long as the 10th is
                                         // unsigned.
                                         record->set_hasdone(holds(month.days, dayOfMonth) ? 1 : 0);
                                         changed(ledger, record);
                                         return kOk;
                                     });
}

// Pays a milestone for the number of days signed this month. The request's day field carries the
// key of the milestone, which is the count of days it needs, not a date.
void ActiveServer::signExtra(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<SignExtraRequest, SignExtraResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const SignExtraRequest& request, PlayerLedger& ledger, SignExtraResponse&) {
            if (!request.params()) return kBadInput;
            const std::int64_t key = request.params()->day();
            // The configuration holds an object keyed by that count as text, so a request for 7
            // looks up the member "7".
            const json::value milestones = parsed(data_.config("user.sign.reward.extra"));
            const json::value* reward =
                milestones.is_object() ? milestones.as_object().if_contains(std::to_string(key)) : nullptr;
            if (!reward) return kBadInput;
            auto record = activeOf(ledger, "monthsign");
            MonthSign month = monthSignOf(*record, monthKey(utcNow()));
            if (holds(month.milestones, key)) return kForbidden;
            // Re-signed days count like the others: with 6 days in the list milestone 7 is unmet,
            // and a re-sign that makes it 7 opens it.
            if (static_cast<std::int64_t>(month.days.size()) < key) return kUnmet;
            if (!pay(data_, ledger, textOf(*reward))) return kBadInput;
            month.milestones.push_back(key);
            // The signed days and the re-sign count are written back unchanged, since the text is
            // replaced as a whole.
            record->set_optioninfo(
                ActiveSeeds::monthSignText(month.month, month.days, month.resigned, month.milestones));
            changed(ledger, record);
            return kOk;
        });
}

// The position in the reward list comes from the record's rewardnum alone, so a day without a
// claim does not set the player back; the next claim pays the next entry.
void ActiveServer::continueLogin(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetContinueRewardRequest, GetContinueRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetContinueRewardRequest&, PlayerLedger& ledger, GetContinueRewardResponse&) {
            const auto rewards = listOf(data_.config("login.continue.reward"));
            if (rewards.empty()) return kBadInput;
            // The claim carries the day number, which holds the player to one entry a day.
            if (states_.claimed(ledger.accountId(), "continuelogin", today())) return kForbidden;
            auto record = activeOf(ledger, "continuelogin");
            // The days are paid in turn, one a day; once the last is paid the streak is over.
            const auto index = static_cast<std::size_t>(std::max(record->rewardnum(), 0));
            // After the last entry rewardnum equals the size of the list, and this refusal also
            // guards the index used below.
            if (index >= rewards.size()) return kForbidden;
            if (!pay(data_, ledger, textOf(rewards[index]))) return kBadInput;
            states_.claim(ledger.accountId(), "continuelogin", today());
            // The text shows one flag per reward, set up to the one just paid: with three rewards
            // the second claim writes [1,1,0].
            std::string days;
            for (std::size_t i = 0; i < rewards.size(); ++i)
                days += std::string(i ? "," : "") + (i <= index ? "1" : "0");
            record->set_optioninfo("[" + days + "]");
            record->set_rewardnum(static_cast<std::int32_t>(index + 1));
            record->set_hasdone(1);
            changed(ledger, record);
            return kOk;
        });
}

// ------------------------------------------------------------------ daily and event claims

void ActiveServer::newBag(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // Pays once for good. No claim is kept in states_: the record's hasdone is the only lock, so
    // anything that clears it opens the reward again.
    serve<GetNewBagRewardRequest, GetNewBagRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetNewBagRewardRequest&, PlayerLedger& ledger, GetNewBagRewardResponse&) {
            const json::object* row = activityRow(data_, "newbag");
            if (!row) return kBadInput;
            auto record = activeOf(ledger, "newbag");
            if (record->hasdone() == 1) return kForbidden;
            // The row's "num" is the count that rewardnum must reach; an equal count is enough.
            if (record->rewardnum() < number(field(row, "num"))) return kUnmet;
            if (!pay(data_, ledger, rowText(row, "reward"))) return kBadInput;
            record->set_hasdone(1);
            changed(ledger, record);
            return kOk;
        });
}

// Pays one entry of the row's list a day and starts over after the last.
void ActiveServer::goldFactory(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetGoldFactoryRewardRequest, GetGoldFactoryRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetGoldFactoryRewardRequest&, PlayerLedger& ledger,
            GetGoldFactoryRewardResponse& response) {
            const json::object* row = activityRow(data_, "goldfactory");
            const auto rewards = listOf(field(row, "extr"));
            if (!row || rewards.empty()) return kBadInput;
            if (states_.claimed(ledger.accountId(), "goldfactory", today())) return kForbidden;
            auto record = activeOf(ledger, "goldfactory");
            // rewardnum is the day of the factory counted from 1. With three rewards, day 1 takes
            // entry 0, day 3 entry 2 and day 4 entry 0 again, as 3 % 3 is 0; a record still at 0
            // also takes entry 0. The list was checked to be non-empty, which the remainder needs.
            const auto index =
                static_cast<std::size_t>(std::max(record->rewardnum() - 1, 0)) % rewards.size();
            const std::string reward = textOf(rewards[index]);
            if (!pay(data_, ledger, reward)) return kBadInput;
            states_.claim(ledger.accountId(), "goldfactory", today());
            // The factory's day count goes on with the claim: the next day's reward comes tomorrow.
            record->set_rewardnum(record->rewardnum() + 1);
            record->set_hasdone(1);
            changed(ledger, record);
            auto data = std::make_shared<GetGoldFactoryRewardResponse::Data>();
            // The reply carries the reward key that was paid. It was read before the count moved
            // on, so it names today's entry and not tomorrow's.
            data->rewards().push_back(reward);
            response.set_data(std::move(data));
            return kOk;
        });
}

void ActiveServer::weekCard(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetWeekCardRewardRequest, GetWeekCardRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetWeekCardRewardRequest& request, PlayerLedger&, GetWeekCardRewardResponse&) {
            // No card activity is on sale here, so no card has a day to claim.
            const json::object* row =
                request.params() ? activityRow(data_, text(request.params()->type())) : nullptr;
            // A card activity answers that its condition is unmet; an id that is unknown or of
            // another type is bad input.
            return row && rowText(row, "type") == "card" ? kUnmet : kBadInput;
        });
}

// Pays the reward of one term level, and the client may claim the levels in whatever order it
// likes.
void ActiveServer::termScore(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetTermScoreRewardRequest, GetTermScoreRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetTermScoreRewardRequest& request, PlayerLedger& ledger, GetTermScoreRewardResponse&) {
            if (!request.params() || request.params()->lv() < 1) return kBadInput;
            const std::int32_t lv = request.params()->lv();
            // A level at or below the player's own can be claimed: at termlv 5, level 5 pays and
            // level 6 is unmet.
            if (lv > ledger.user().termlv()) return kUnmet;
            // The level takes the place of the day in the claim, so each level pays once and stays
            // paid.
            if (states_.claimed(ledger.accountId(), "termscore", lv)) return kForbidden;
            // The reward is the same for each level.
            if (!pay(data_, ledger, "r_exp")) return kBadInput;
            states_.claim(ledger.accountId(), "termscore", lv);
            return kOk;
        });
}

void ActiveServer::common(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetCommonActiveRewardRequest, GetCommonActiveRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetCommonActiveRewardRequest& request, PlayerLedger&, GetCommonActiveRewardResponse&) {
            // An id with a row is answered as unmet and one without as bad input, so the client
            // can tell a known activity from a wrong id.
            const json::object* row =
                request.params() ? activityRow(data_, text(request.params()->id())) : nullptr;
            // No activity here pays through the common claim.
            return row ? kUnmet : kBadInput;
        });
}

// ------------------------------------------------------------------ codes

void ActiveServer::giftCode(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // The mail is handed out of the callback through this pointer. It stays empty when the request
    // is refused, which is how the code after serve knows whether to send the notice.
    std::shared_ptr<Mail> sent;
    serve<GetPlatformCodeRewardRequest, GetPlatformCodeRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetPlatformCodeRewardRequest& request, PlayerLedger& ledger,
            GetPlatformCodeRewardResponse&) {
            const std::string code = request.params() ? text(request.params()->code()) : std::string();
            // Account codes are issued by the channel's own service, never by this one.
            if (code.rfind("BND:", 0) == 0) return kForbidden;
            if (std::find(std::begin(kGiftCodes), std::end(kGiftCodes), code) == std::end(kGiftCodes))
                return kBadInput;
            // Here claim is both the test and the mark, since it returns false when the code was
            // already taken. The constant 0 in place of a day makes it hold for good. It comes
            // before the mail is built because no later step can refuse the request.
            if (!states_.claim(ledger.accountId(), "code:" + code, 0)) return kForbidden;
            auto mail = std::make_shared<Mail>();
            mail->set_id(freshMailId(ledger.data(), "c"));
            mail->set_guid(ledger.accountId());
            mail->set_mtype(0);
            mail->title() = {"mail_title_gift_code"};
            mail->content() = {"mail_content_gift_code"};
            // The reward travels as text in the mail and is not granted to the ledger here.
            mail->set_extr(R"({"exp":"500_0_0"})");
            mail->set_stime(static_cast<std::int32_t>(nowSeconds()));
            mail->set_senderid(0);
            mail->set_sendername("");
            mail->set_senderphoto("");
            mail->set_mailstate(0);
            mail->set_extrstate(0);
            ledger.data().mail().push_back(mail);
            sent = mail;
            return kOk;
        });
    // The notice goes out only after serve has returned, when the mail is already in the player's
    // data, so the id it names can be found there.
    if (!sent) return;
    NewMailResponse notice;
    notice.set_mailid(text(sent->id()));
    notice.set_mtype(0);
    sendTo(server, session, Commands::MSG_NEW_MAIL_NOTICE, notice);
}

// The invite code is the account number of the inviting player in decimal. The checks run from the
// form of the code to the player's own state and then to the inviter, and the reward goes to the
// player who enters the code.
void ActiveServer::invite(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetInviteRewardRequest, GetInviteRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetInviteRewardRequest& request, PlayerLedger& ledger, GetInviteRewardResponse&) {
            const std::string code = request.params() ? text(request.params()->code()) : std::string();
            std::int64_t inviter = 0;
            const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), inviter);
            // The number must fill the whole text: "12a" stops at the a and is refused, as are an
            // empty text, a number too large for 64 bits, and zero or less.
            if (code.empty() || error != std::errc() || end != code.data() + code.size() || inviter <= 0)
                return kBadInput;
            if (inviter == ledger.accountId()) return kForbidden;  // one's own code
            // The stored inviter doubles as the mark that an invite was taken. It is set below
            // from a number known to be above 0, so this test holds afterwards.
            if (ledger.user().invite() > 0) return kForbidden;     // an invite is taken once
            // A known player's code: an account's or a seed player's.
            if (!states_.get(inviter) && !socialSeed(inviter)) return kBadInput;
            // The reward is paid before the inviter is stored, so a failed payment does not use up
            // the player's one invite.
            if (!pay(data_, ledger, configText(data_, "invite.reward"))) return kBadInput;
            ledger.user().set_invite(inviter);
            ledger.userChanged();
            return kOk;
        });
}

// ------------------------------------------------------------------ quests

bool ActiveServer::battleEnded(std::int64_t account, bool won, std::int32_t kills) {
    // There is no request and no ledger here: the quest record of the stored state is changed in
    // place. An unknown account or a player without quests counts nothing.
    const auto state = states_.get(account);
    if (!state || !state->quest()) return false;
    // The callback gives the gain for each quest type. A won battle with 3 kills adds 1 to "fight"
    // quests, 1 to "win" quests and 3 to "kill" quests; a lost one adds nothing to "win". Other
    // types gain 0 here, and a negative kill count is taken as 0.
    const bool counted = countQuests(data_, *state->quest(), [&](const std::string& type) {
        if (type == "fight") return 1;
        if (type == "win") return won ? 1 : 0;
        if (type == "kill") return std::max(kills, 0);
        return 0;
    });
    // The state is saved only when a count moved, so a battle that touches no open quest writes
    // nothing.
    if (counted) states_.save(account);
    return counted;
}

void ActiveServer::questTime(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetQuestTimeRequest, GetQuestTimeResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetQuestTimeRequest&, PlayerLedger&, GetQuestTimeResponse& response) {
            auto data = std::make_shared<GetQuestTimeResponse::Data>();
            // This is the moment the next day begins, in seconds: on day 100 it is 101 * 86400 =
            // 8726400. The day number comes from the same today() that keys the daily claims, so
            // the client's countdown ends when those open again.
            data->set_time(static_cast<std::int32_t>((today() + 1) * kDay));
            response.set_data(std::move(data));
            return kOk;
        });
}

void ActiveServer::questReward(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetQuestRewardRequest, GetQuestRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetQuestRewardRequest& request, PlayerLedger& ledger, GetQuestRewardResponse& response) {
            const std::string questNo = request.params() ? text(request.params()->quested()) : std::string();
            // finishQuest does the checking, paying and marking. Called without `reached`, it
            // demands that the quest's own progress meets the target. The switch has no default
            // and an unlisted outcome would run on into the success reply, so a new value of
            // QuestFinish needs its own case here.
            switch (finishQuest(data_, ledger, questNo)) {
                case QuestFinish::Unknown:
                    return kBadInput;
                case QuestFinish::Done:
                    return kForbidden;
                case QuestFinish::Unmet:
                    return kUnmet;
                case QuestFinish::Paid:
                    break;
            }
            auto data = std::make_shared<GetQuestRewardResponse::Data>();
            // The reply names the quest, so the client can match the answer to the one it claimed.
            data->set_quested(questNo);
            response.set_data(std::move(data));
            return kOk;
        });
}

}  // namespace devserver
