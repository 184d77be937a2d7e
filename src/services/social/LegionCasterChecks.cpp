/*
 * Checks the legion screens' requests on the client before the senarate send methods of
 * LegionCaster transmit them. Each method takes the own legion from pushTarget, so the checks hold
 * even while another legion is on screen, and compares it with configuration limits and
 * LegionRights. The checks run in order and stop at the first refusal, so the player sees one
 * text. allowed and allowedWith log and show that text and return false, which the methods pass on
 * as their own result.
 */
#include <fmt/args.h>

#include <algorithm>
#include <limits>

#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataLegion.h"
#include "data/DataMilitary.h"
#include "data/Localization.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "services/ModuleServices.h"
#include "services/social/LegionCaster.h"
#include "services/social/LegionRights.h"
#include "services/social/SocialNet.h"

namespace game {
namespace {

using protocol::Legion;
using protocol::LegionMember;

// A number of the game's configuration; 0 when it is missing or not a number.
std::int64_t config(std::string_view key) {
    // A missing key reads as 0, so a missing minimum in legionJoin bars nobody whose level or rank
    // number is 0 or more.
    const auto row = DataAccessor::instance().configGetData()->rows().find(key);
    return row ? social::idOf(row->configValue()) : 0;
}

// Without services the balance reads as 0, so any positive cost is refused.
std::int64_t coins() {
    const ModuleServices* services = ModuleServices::current();
    return services ? services->eccHandle.eccGetValue("dollar") : 0;
}

const protocol::User* user() {
    const Player* player = Player::current();
    return player && player->user ? player->user.get() : nullptr;
}

// Shows the refusal, when there is one; true when there is none.
bool allowed(const LegionRights::Refusal& refusal, std::string_view what) {
    // A call with a bare text key holds a refusal from the start, so "return allowed(key, what)"
    // logs it, shows it and returns false in one step.
    if (!refusal) return true;
    Logger::Log(std::string(what) + " refused: " + *refusal, "white");
    social::toast(*refusal);
    return false;
}

// The same with a text of one number.
bool allowedWith(bool ok, std::string_view key, std::int64_t number, std::string_view what) {
    if (ok) return true;
    Logger::Log(std::string(what) + " refused: " + std::string(key), "white");
    // The format text is only known at run time, so the number goes through a dynamic argument
    // store and vformat. Example: a text "Level {0} needed" with 10 becomes "Level 10 needed". If
    // vformat throws, the assignment does not happen and text keeps its unformatted value.
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.push_back(number);
    std::string text = Localization::Get(key);
    try {
        text = fmt::vformat(text, args);
    } catch (const fmt::format_error&) {
        // A text without its placeholder is shown as it stands.
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), text, false);
    return false;
}

// The military rank reached: how many ranks start at or below the points.
std::int64_t militaryNumber(std::int64_t points) {
    const auto& ranks = DataAccessor::instance().mltGetData()->GetALLMilitary();
    return std::count_if(ranks.begin(), ranks.end(),
                         [&](const auto& r) { return r && r->militaryMin <= points; });
}

LegionRights::Refusal nameRefusal(const std::string& name) {
    return LegionRights::checkText(name, config("legion.name.length.limit"), LegionRights::kNameEmpty);
}

LegionRights::Refusal signRefusal(const std::string& sign) {
    return LegionRights::checkText(sign, config("legion.sign.length.limit"), nullptr);
}

// Accepts null lists, so the lists of an empty push target can be passed in directly.
std::shared_ptr<LegionMember> memberOf(const Legion* lists, std::int64_t id) {
    if (!lists) return nullptr;
    for (const auto& m : lists->member())
        if (m && m->id() == id) return m;
    return nullptr;
}

}  // namespace

bool LegionCaster::legionCreate(const std::string& name, const std::string& photo, const std::string& country,
                                std::int32_t jointype, const std::string& sign) {
    if (HadHostLegionId()) return allowed(LegionRights::kNoRight, "legionCreate");
    // The || stops at the first refusal, so a bad name and a bad sign do not show two texts. The
    // cost comes last, and a balance equal to it is enough.
    if (!allowed(nameRefusal(name), "legionCreate") || !allowed(signRefusal(sign), "legionCreate"))
        return false;
    if (!allowed(
            coins() < config("legion.create.cost") ? LegionRights::Refusal("ui_coin_less") : std::nullopt,
            "legionCreate"))
        return false;
    sevLegionCreateRequest(name, photo, country, jointype, sign);
    return true;
}

bool LegionCaster::legionJoin(const Legion& legion) {
    const protocol::User* me = user();
    // A missing user record is refused like an existing membership, which lets the checks below
    // read me without a test.
    if (!me || HadHostLegionId()) return allowed(LegionRights::kNoRight, "legionJoin");
    const std::int64_t lv = config("legion.join.lvlimit"), military = config("legion.join.militarylimit");
    if (!allowedWith(me->lv() >= lv, "ui_legion_create_limit", lv, "legionJoin") ||
        !allowedWith(militaryNumber(me->militaryrank()) >= military, "ui_legion_create_limit3", military,
                     "legionJoin") ||
        !allowed(legion.jointype() == 0 ? LegionRights::Refusal("ui_legion_not_anyone_join") : std::nullopt,
                 "legionJoin"))
        return false;
    // joinUpdate later files this time together with joinLegionId. It is set before the member
    // check, so it also changes when a full legion is refused.
    joinLegionCurTime = legion.ctime();
    const auto& row = DataAccessor::instance().configLegionData()->GetLegionInfo(legion.lv());
    // Full means at or above the maximum for the legion's level: with a maxmember of 30, 29
    // members pass and 30 are refused.
    if (!allowed(legion.membernum() >= row.maxmember ? LegionRights::Refusal("ui_legion_member_hadmax")
                                                     : std::nullopt,
                 "legionJoin"))
        return false;
    sevLegionJoinRequest(legion.id());
    return true;
}

bool LegionCaster::legionLeave() {
    const protocol::User* me = user();
    const PushTarget own = pushTarget();
    if (!me || !own.lists) return allowed(LegionRights::kNoRight, "legionLeave");
    // A leader may leave only as the last member. The player's own row is skipped, so a list
    // holding just that row does not count as others.
    const bool others = std::any_of(own.lists->member().begin(), own.lists->member().end(),
                                    [&](const auto& m) { return m && m->id() != me->id(); });
    if (hostlegionJob == ClientConfig::LEGION_JOB_LEGIONHOST && others)
        return allowed("ui_legion_host_notout", "legionLeave");
    // Leaving and expelling use the same request; here it carries the player's own id, in
    // legionExpel the id of another member.
    sevLegionOutRequest(me->id());
    return true;
}

bool LegionCaster::legionExpel(std::int64_t guid) {
    // The member is looked up in the own legion's lists, so an id that appears only in a looked-at
    // legion is refused.
    const auto member = memberOf(pushTarget().lists, guid);
    if (!member || !LegionRights::mayExpel(hostlegionJob, member->job()))
        return allowed(LegionRights::kNoRight, "legionExpel");
    sevLegionOutRequest(guid);
    return true;
}

bool LegionCaster::legionChangeJob(std::int64_t guid, std::int32_t jobtype) {
    const PushTarget own = pushTarget();
    const auto member = memberOf(own.lists, guid);
    // Both parts are tested because pushTarget can give lists without a record, and the level
    // below is read from the record. A member found also proves that own.lists is not null, which
    // count relies on.
    if (!member || !own.record) return allowed(LegionRights::kNoRight, "legionChangeJob");
    const auto count = [&](std::int32_t job) {
        return std::count_if(own.lists->member().begin(), own.lists->member().end(),
                             [job](const auto& m) { return m && m->job() == job; });
    };
    const auto& row = DataAccessor::instance().configLegionData()->GetLegionInfo(own.record->lv());
    // Example: with a maxSecretary of 3, two secretaries leave a place free and three do not. The
    // result is used twice, for the text below and for the moves that jobMoves offers.
    const bool secretaryFree = count(ClientConfig::LEGION_JOB_SECRETARY) < row.maxSecretary;
    // The limits come before the rights check, so a full post shows its own text and not the
    // general refusal.
    if (jobtype == ClientConfig::LEGION_JOB_SECRETARY && !secretaryFree)
        return allowed("ui_legion_secretary_max", "legionChangeJob");
    if (jobtype == ClientConfig::LEGION_JOB_ADJUTANT &&
        count(ClientConfig::LEGION_JOB_ADJUTANT) >= row.maxAdjutant)
        return allowed("ui_legion_secondhost_max", "legionChangeJob");
    const auto moves = LegionRights::jobMoves(hostlegionJob, member->job(), secretaryFree);
    if (std::find(moves.begin(), moves.end(), jobtype) == moves.end())
        return allowed(LegionRights::kNoRight, "legionChangeJob");
    sevLegionJobChangeRequest(guid, jobtype);
    return true;
}

bool LegionCaster::legionDonate(std::int32_t units) {
    const PushTarget own = pushTarget();
    if (!own.record) return allowed(LegionRights::kNoRight, "legionDonate");
    const std::int64_t unitCost = config("legion.active.donate");
    // Units and balance are checked before the level, so a legion at its maximum level still shows
    // a refusal of the units first.
    if (!allowed(LegionRights::checkDonateUnits(units, coins(), unitCost), "legionDonate")) return false;
    if (own.record->lv() >= DataAccessor::instance().configLegionData()->getlegionMaxLv())
        return allowed("ui_legion_donate_hadmax", "legionDonate");
    // unitCost is 64 bits wide, so the product is too. Example: 3,000 units at 1,000,000 make
    // 3,000,000,000, above the int32 maximum of 2,147,483,647, and are refused before the cast
    // could change the amount.
    const std::int64_t amount = units * unitCost;
    if (amount > std::numeric_limits<std::int32_t>::max())
        return allowed("ui_legion_donate_notice2", "legionDonate");
    sevLegionDonateRequest(static_cast<std::int32_t>(amount));
    return true;
}

// Shows the refusal itself, so a caller that gets null just returns false. The pointer belongs to
// the caster and is meant for use within the call.
const Legion* LegionCaster::ledLegion(std::string_view what) {
    const Legion* own = pushTarget().record;
    if (own && LegionRights::mayEditSettings(hostlegionJob)) return own;
    allowed(LegionRights::kNoRight, what);
    return nullptr;
}

bool LegionCaster::legionRename(const std::string& name) {
    const Legion* own = ledLegion("legionRename");
    if (!own || !allowed(nameRefusal(name), "legionRename")) return false;
    // Tested before the cost, so an unchanged name shows no text about missing coins.
    if (name == own->name()) return false;  // nothing to change
    if (coins() < config("legion.name.cost")) return allowed("ui_coin_less", "legionRename");
    // Only the name is filled in. jointype is a plain number without an empty form, so it gets -1
    // where the other fields get nullopt.
    sevLegionBaseChangeRequest(name, std::nullopt, std::nullopt, -1, std::nullopt);
    return true;
}

bool LegionCaster::legionChangeSign(const std::string& sign) {
    const Legion* own = ledLegion("legionChangeSign");
    if (!own || !allowed(signRefusal(sign), "legionChangeSign")) return false;
    // An unchanged sign sends nothing and shows no text, although the result is false.
    if (sign == own->sign()) return false;
    sevLegionSignChangeRequest(sign);
    return true;
}

bool LegionCaster::legionChat(const std::string& chat) {
    if (!HadHostLegionId()) return allowed("ui_rank_legion_unhost", "legionChat");
    // Returns without a text, unlike the refusals around it, so an empty line passes silently.
    if (chat.empty()) return false;  // the channel sends no empty line
    if (!allowed(LegionRights::checkText(chat, config("chat.words.limit"), nullptr), "legionChat"))
        return false;
    sevLegionChatRequest(chat);
    return true;
}

}  // namespace game
