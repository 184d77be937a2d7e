/*
 * Answers the social requests of the logic server: friends, mails, notices, ranks, profile edits,
 * chat and links to an outside network. install ties commands to methods; most of them run a
 * lambda through serve, which hands over the decoded request and the caller's PlayerLedger and
 * takes back a result code. The lambda checks first, then changes the live state and puts copies
 * into ledger.change(). Messages to other players go out after serve. Chat and chat reports decode
 * their frames themselves. Posted notices, network bindings, applications to seeds and chat times
 * are kept in members of this object.
 */
#include "SocialServer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <boost/json.hpp>

#include "ActiveClaimKit.h"
#include "GameDataFile.h"
#include "InventoryAnswer.h"
#include "LegionServer.h"
#include "ProfileRules.h"
#include "RankBoards.h"
#include "Replies.h"
#include "SocialSeeds.h"
#include "TeamServer.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/platform.h"
#include "protocol/account_items/profile.h"
#include "protocol/account_items/reports.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/commands.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/SocialRecordTexts.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_friends.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_notice.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "protocol/social_activity/social_ranking.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;
using codes::kBadInput;
using codes::kCannotPay;
using codes::kForbidden;
using codes::kOk;
using codes::kUnmet;

// The same number is written out as "once:g_17" in noticeList and as "g_17" in rewardOnce. A new
// id has to be changed in those places too, or the welcome notice can no longer be paid or shown
// as taken.
constexpr std::int32_t kWelcomeNoticeId = 17;
constexpr int kFocusPage = 10;
constexpr int kRankPage = 20;
constexpr std::size_t kSomeUsersMax = 100;

// Returns the relation held by the state itself, made on first use with an empty application list.
// What a caller changes through the pointer is changed in the player's state at once, which is why
// the answers carry copies of it.
std::shared_ptr<Relation> relationOf(PlayerStates::Data& state, std::int64_t id) {
    if (!state.relation()) {
        auto relation = std::make_shared<Relation>();
        relation->set_id(id);
        relation->set_apply("{}");
        state.set_relation(relation);
    }
    return state.relation();
}

// Friend and gift lists keep ids as decimal text, so the number is turned into text before the
// comparison; 800002 matches "800002" and not "0800002".
bool holds(const std::vector<std::string>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), std::to_string(id)) != ids.end();
}

// The applicants of a relation, without the given one.
std::vector<SocialRecordTexts::Application> applicants(const Relation& relation) {
    // A text that can't be parsed reads as a list without applicants, so that a handler can go on
    // instead of failing on a damaged record.
    try {
        return SocialRecordTexts::applications(relation.apply());
    } catch (const std::exception&) {
        return {};
    }
}

// Writes the list back in the form that applications() reads: an object from applicant id to time,
// both as strings, such as {"800003":"1700000000"}. An empty list gives {}. A size above 1 means
// that an entry already follows the brace, so a comma is due.
std::string applyText(const std::vector<SocialRecordTexts::Application>& list) {
    std::string text = "{";
    for (const auto& a : list)
        text +=
            (text.size() > 1 ? "," : "") + ("\"" + a.applicantId + "\":\"" + std::to_string(a.time) + "\"");
    return text + "}";
}

// Wraps a copy of the relation, so the message keeps the state of this moment even if the live
// relation changes afterwards.
std::shared_ptr<ChangeData> relationChange(const std::shared_ptr<Relation>& relation) {
    auto change = std::make_shared<ChangeData>();
    change->set_relation(std::make_shared<Relation>(*relation));
    return change;
}

}  // namespace

SocialServer::SocialServer(PlayerStates& states, const LoginServers& logins, const InventoryData& data,
                           const TeamServer& teams)
    : states_(states), logins_(logins), data_(data), teams_(teams) {
    // The seeds' network ids count as bound from the start. No player can therefore bind one of
    // them, and networkFriendUpdate can map them back to their seeds.
    for (const auto& seed : kSocialSeeds) bindings_[seedNetworkId(seed.id)] = seed.id;
}

void SocialServer::install(DevServer& server) {
    const std::pair<Commands, Handler> table[] = {
        {Commands::MSG_FRIEND_APPLY, &SocialServer::apply},
        {Commands::MSG_FRIEND_EXAMINE, &SocialServer::examine},
        {Commands::MSG_FRIEND_REMOVE, &SocialServer::remove},
        {Commands::MSG_FRIEND_GIFT, &SocialServer::gift},
        {Commands::MSG_FOCUS_LIST, &SocialServer::focusList},
        {Commands::MSG_SOME_USER_LIST, &SocialServer::someUsers},
        {Commands::MSG_WATCH_USER, &SocialServer::watchUser},
        {Commands::MSG_GET_MAIL_LIST, &SocialServer::mailList},
        {Commands::MSG_GET_MAIL_EXTR, &SocialServer::mailClaim},
        {Commands::MSG_CLEANUP_MAIL, &SocialServer::mailCleanup},
        {Commands::MSG_READ_MAIL, &SocialServer::mailRead},
        {Commands::MSG_PLATFORM_NOTICE_GET, &SocialServer::noticeList},
        {Commands::MSG_REWARD_JUST_ONCE, &SocialServer::rewardOnce},
        {Commands::MSG_GET_VIP_REWARD, &SocialServer::vipGift},
        {Commands::MSG_GET_RANK_SCORE_LIST, &SocialServer::scoreRank},
        {Commands::MSG_FRIEND_RANK, &SocialServer::friendRank},
        {Commands::MSG_CHANGE_NICKNAME, &SocialServer::changeName},
        {Commands::MSG_CHANGE_PHOTO, &SocialServer::changePhoto},
        {Commands::MSG_CHANGE_SIGNINFO, &SocialServer::changeSign},
        {Commands::MSG_SEND_CHAT_TEAM, &SocialServer::chat},
        {Commands::MSG_CHAT_REPORT, &SocialServer::chatReport},
        {Commands::MSG_CHECK_HAD_BIND, &SocialServer::checkBind},
        {Commands::MSG_BIND_FACEBOOK, &SocialServer::bindNetwork},
        {Commands::MSG_PLATFORM_INVITE, &SocialServer::invite},
        {Commands::MSG_PLATFORM_SHARE, &SocialServer::share},
        {Commands::MSG_PLATFORM_BUG_UPLOAD, &SocialServer::uploadBug},
        {Commands::MSG_PLATFORM_FRIEND_ACCOUNTID_GUID, &SocialServer::networkFriendIds},
        {Commands::MSG_PLATFORM_FRIEND_UPDATE, &SocialServer::networkFriendUpdate},
    };
    // The handlers are registered for the logic role only. A method that isn't listed in the table
    // above is never reached by a request, however complete it is.
    for (const auto& [cmd, method] : table) server.setHandler(Role::Logic, cmd, handlerOf(this, method));
}

// Copies a user record field by field for the eyes of other players. What isn't named here stays
// out of the answer, such as the account name and the crystal balance, so a new field that others
// should see must be added by hand.
std::shared_ptr<User> SocialServer::publicUser(const User& user) {
    auto out = std::make_shared<User>();
    out->set_id(user.id());
    out->set_lv(user.lv());
    out->set_photo(user.photo());
    out->set_nickname(user.nickname());
    out->set_country(user.country());
    out->set_vip(user.vip());
    out->set_termscore(user.termscore());
    // The optional fields are copied only where the record has them, so that a missing rank, tier
    // or motto isn't passed on as a real value.
    if (user.militaryrankSpecified()) out->set_militaryrank(user.militaryrank());
    if (user.termlvSpecified()) out->set_termlv(user.termlv());
    // The best grade of the season: never below the grade the player stands at.
    if (user.termlvSpecified() || user.maxtermlvSpecified())
        out->set_maxtermlv(std::max(user.termlv(), user.maxtermlv()));
    if (user.signSpecified()) out->set_sign(user.sign());
    // The fight statistics a player card shows.
    out->set_join(user.join());
    out->set_record(user.record());
    out->set_help(user.help());
    out->set_die(user.die());
    out->set_nrecord(user.nrecord());
    out->set_ace(user.ace());
    out->set_mvp(user.mvp());
    return out;
}

// Gives a copy of the account ids whose applications wait with this seed. A seed that nobody has
// applied to yields an empty list, and the lookup doesn't add an entry for it.
std::vector<std::int64_t> SocialServer::seedApplications(std::int64_t seed) const {
    const auto found = seedApplications_.find(seed);
    return found == seedApplications_.end()
               ? std::vector<std::int64_t>{}
               : std::vector<std::int64_t>(found->second.begin(), found->second.end());
}

std::int32_t SocialServer::termLevelOf(std::int64_t score) const {
    // The season tier is the score row whose range holds the points: its id less 10000.
    if (const auto* rows = data_.table("score"))
        for (const auto& [id, row] : *rows) {
            // Both ends of the range belong to the row. With a row 10005 from 800 to 999, a score
            // of 800 or 999 gives tier 5. Rows that aren't objects are passed over, and a score
            // outside the ranges, like a missing table, falls back to tier 1.
            const auto* o = row.if_object();
            if (o && number(field(o, "min")) <= score && score <= number(field(o, "max")))
                return static_cast<std::int32_t>(std::strtol(std::string(id).c_str(), nullptr, 10) - 10000);
        }
    return 1;
}

std::vector<std::shared_ptr<Equip>> SocialServer::seedTanks(const SocialSeed& seed) const {
    // A seed drives the tables' first tank; from level 10 on it owns the second, from 25 the third,
    // and sits in the newest. Its stars and part levels grow with its level.
    std::vector<std::shared_ptr<Equip>> equips;
    // Pieces are added two at a time, and the newest pair stays last, because the code below marks
    // the last two as used. A seed of level 12 owns four pieces and sits in 1002 and 2002; one of
    // level 30 owns six and sits in 1005 and 2005.
    std::vector<const char*> pieces{"1001", "2001"};
    if (seed.lv >= 10) pieces.insert(pieces.end(), {"1002", "2002"});
    if (seed.lv >= 25) pieces.insert(pieces.end(), {"1005", "2005"});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto* row = data_.row("equip", pieces[i]);
        if (!row) continue;
        auto e = std::make_shared<Equip>();
        e->set_id(std::to_string(seed.id) + "00" + std::to_string(i + 1));
        e->set_guid(seed.id);
        e->set_equipno(std::string(pieces[i]));
        // Whole divisions set the growth: level 12 gives piece level 3 (1 + 12 / 5) and star 2 (1
        // + 12 / 10). The star stops at the row's maxstar, which counts as 1 where the row lacks
        // it or names less.
        e->set_lv(1 + seed.lv / 5);
        const std::int64_t maxStar = std::max<std::int64_t>(number(field(row, "maxstar"), 1), 1);
        e->set_star(static_cast<std::int32_t>(std::min<std::int64_t>(1 + seed.lv / 10, maxStar)));
        e->set_used(i + 2 >= pieces.size() ? 1 : 0);
        e->set_lefttime(-1);
        const json::value parts = unwrapRow(field(row, "parts"));
        if (parts.is_array())
            for (const auto& partno : parts.as_array()) {
                if (!partno.is_string()) continue;
                auto part = std::make_shared<EquipPart>();
                part->set_id(std::string(partno.as_string()));
                // Part levels run from 0 to 2: a seed of level 8 has parts at 0, level 12 at 1,
                // level 20 at 2, and level 30 stays at 2 instead of reaching 3.
                part->set_lv(std::min(seed.lv / 10, 2));
                part->set_uptime(-1);
                part->set_actived(1);
                e->part().push_back(part);
            }
        equips.push_back(e);
    }
    // The tank it sits in wears its turret's own paint, as a visit dresses the garage tank in it.
    for (const auto& e : equips) {
        if (e->used() != 1 || EquipRules::kindOf(*e->equipno()) != EquipKind::Turret) continue;
        const auto* turret = data_.row("equip", *e->equipno());
        const json::value* paintNo = turret ? field(turret, "tank_no") : nullptr;
        // The number must be a row of the equip table itself. A turret without such a paint ends
        // the search, and the tank is shown without one.
        if (!paintNo || !paintNo->is_string() || !data_.row("equip", std::string(paintNo->as_string())))
            break;
        auto paint = std::make_shared<Equip>();
        paint->set_id(std::to_string(seed.id) + "00" + std::to_string(equips.size() + 1));
        paint->set_guid(seed.id);
        paint->set_equipno(std::string(paintNo->as_string()));
        paint->set_lv(1);
        paint->set_star(1);
        paint->set_used(1);
        paint->set_lefttime(-1);
        // push_back may move the vector's storage while the loop above still walks it, so the
        // break has to follow at once. Going on to the next element would use an iterator that is
        // no longer valid.
        equips.push_back(paint);
        break;
    }
    return equips;
}

std::vector<std::shared_ptr<Driver>> SocialServer::seedDrivers(const SocialSeed& seed) const {
    // A seed fills every driver slot its level and VIP open, in the table's order.
    std::vector<std::shared_ptr<Driver>> drivers;
    const auto* slotsLv = data_.config("driver.userlv.limit");
    const auto* slotsVip = data_.config("driver.viplv.limit");
    const auto* rows = data_.table("driver");
    // Without the level limits or the driver table there are no slots to fill, and the seed simply
    // has no drivers. The VIP limits may be missing or shorter than the level limits; the slot
    // then has a null VIP entry.
    if (!slotsLv || !slotsLv->is_array() || !rows) return drivers;
    auto row = rows->begin();
    for (std::size_t slot = 0; slot < slotsLv->as_array().size() && row != rows->end(); ++slot) {
        const auto* vip = slotsVip && slotsVip->is_array() && slot < slotsVip->as_array().size()
                              ? &slotsVip->as_array()[slot]
                              : nullptr;
        // The first slot that the seed can't open ends the loop, and later slots aren't tried even
        // if their limits are lower. The limits are thus taken to rise from slot to slot.
        if (seed.lv < number(&slotsLv->as_array()[slot]) || seed.vip < number(vip)) break;
        auto d = std::make_shared<Driver>();
        d->set_id(std::to_string(seed.id) + "-" + std::string(row->key()));
        d->set_guid(seed.id);
        d->set_driverno(std::string(row->key()));
        d->set_lv(1 + seed.lv / 10);
        // The used field holds the slot number counted from 1, so slot index 0 is stored as 1. The
        // table row advances together with the slot, which gives each driver one slot and no
        // driver two.
        d->set_used(static_cast<std::int32_t>(slot + 1));
        d->set_lefttime(-1);
        d->set_lvtime(0);
        drivers.push_back(d);
        ++row;
    }
    return drivers;
}

SocialServer::TankTally SocialServer::tankTally(const std::vector<std::shared_ptr<Equip>>& equips) const {
    // As the sample scripts' "GetTankAttackCount" rates the owner's pieces, summed over every chassis and
    // turret as the owner's profile sums them: a piece's attack at its star plus its parts' attack at
    // their levels, half again, rounded down piece by piece. The scripts keep the latest record of a
    // number, so that record rates every piece of that number.
    const auto levelValue = [](const json::value* list, std::int64_t level) {
        // Levels count from 1 and are held within the list: with five entries, level 0 reads the
        // first and level 9 the last. A missing or empty list adds nothing, so an unknown piece or
        // part doesn't spoil the sum.
        const json::value values = unwrapRow(list);
        if (!values.is_array() || values.as_array().empty()) return 0.0;
        const auto& entries = values.as_array();
        const auto last = static_cast<std::int64_t>(entries.size());
        return rowReal(entries[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 1, last) - 1)]);
    };
    const auto attackOf = [&](const char* table, const std::string& id, std::int64_t level) {
        const auto* row = data_.row(table, id);
        return levelValue(row ? field(row, "attack") : nullptr, level);
    };
    // counted keeps a number as often as it occurs, while latest keeps one record for it, the last
    // in the list. Two records of one turret number at stars 1 and 3 are therefore both rated at
    // star 3.
    std::vector<std::string> counted;
    std::map<std::string, const Equip*> latest;
    for (const auto& equip : equips) {
        if (!equip || !equip->equipno()) continue;
        const EquipKind kind = EquipRules::kindOf(*equip->equipno());
        // Paints and other kinds are passed over here, so they add neither to the rating nor to
        // the number of tanks worked out at the end.
        if (kind != EquipKind::Chassis && kind != EquipKind::Turret) continue;
        counted.push_back(*equip->equipno());
        latest[*equip->equipno()] = equip.get();
    }
    std::int64_t total = 0;
    for (const std::string& number : counted) {
        const Equip& piece = *latest.at(number);
        double attack = attackOf("equip", number, piece.star());
        // Part lists start at level 0.
        for (const auto& part : piece.part())
            if (part) attack += attackOf("equippart", part->id().value_or(""), std::int64_t{part->lv()} + 1);
        // The client reads the script's figure to 15 digits before it rounds down.
        total += static_cast<std::int64_t>(std::floor(attack * 1.5 + 1e-9));
    }
    // A tank is a chassis and a turret, so four pieces make two tanks and five pieces still two.
    // The sum is kept in 64 bits and held to INT32_MAX before it is narrowed.
    return {static_cast<std::int32_t>(counted.size() / 2),
            static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX))};
}

// Finds the user behind an id, seed or player. A seed's record is built anew on each call, so
// changing it has no lasting effect; a player's is the live record of his state, and a change to
// it stays. An id that is neither yields null, which the callers use to refuse or skip it.
std::shared_ptr<User> SocialServer::userOf(std::int64_t id) {
    if (const SocialSeed* seed = socialSeed(id)) {
        auto user = seedUser(*seed);
        user->set_termlv(termLevelOf(user->termscore()));
        // Its best grade of the season is the one it stands at.
        user->set_maxtermlv(user->termlv());
        return user;
    }
    if (auto state = states_.get(id)) return state->user();
    return nullptr;
}

void SocialServer::pushToAccount(DevServer& server, std::int64_t accountId, Commands cmd,
                                 const std::string& body) {
    // Session id 0 means that the account isn't online. The push is then dropped without a word,
    // so whatever it tells must already be in the player's state, as the gift mail and the
    // application are.
    if (const std::int64_t netId = logins_.logicSessionOf(accountId))
        server.send(Session{netId, Role::Logic, {}}, cmd, body);
}

void SocialServer::pushToOnline(DevServer& server, Commands cmd, const std::string& body) {
    // The body is serialized once by the caller and sent unchanged to each player online, so it
    // can't hold anything that differs from one receiver to the next.
    for (const auto& [account, netId] : logins_.online())
        server.send(Session{netId, Role::Logic, {}}, cmd, body);
}

bool SocialServer::postNotice(DevServer& server, const PostedNotice& notice) {
    // An id may be used only once, the welcome notice's included, because the reward claim is
    // stored under "once:g_" and the id. A second notice with the same id would show as already
    // taken to whoever claimed the first.
    const bool taken =
        notice.id == kWelcomeNoticeId ||
        std::any_of(posted_.begin(), posted_.end(), [&](const PostedNotice& p) { return p.id == notice.id; });
    if (taken) return false;
    posted_.push_back(notice);
    // The server's time replaces whatever the given notice carries. The push below has only the
    // sender, the importance and the language; title, content and rewards reach a client when it
    // asks for the list.
    posted_.back().time = static_cast<std::int32_t>(nowSeconds());
    NewGmNoticeBroadcast push;
    push.set_ptfrom(notice.ptfrom);
    push.set_important(notice.important);
    push.set_lang(notice.lang);
    pushToOnline(server, Commands::MSG_PLATFORM_NOTICE_BROADCAST,
                 ProtocolSerializerTable::SerializeData(push));
    return true;
}

void SocialServer::broadcastPlatformNotice(DevServer& server, const std::string& key) {
    PlatformNoticeBroadcast push;
    push.set_time(static_cast<std::int32_t>(nowSeconds()));
    push.set_notice(key);
    pushToOnline(server, Commands::MSG_RECX_PLAT_NOTICE, ProtocolSerializerTable::SerializeData(push));
}

void SocialServer::broadcastGameNotice(DevServer& server, const std::string& noticeId,
                                       std::vector<std::string> args) {
    GameNoticeBroadcast push;
    push.set_noticeid(noticeId);
    // The arguments are moved and not copied, which is why they are taken by value; their order is
    // kept for the notice's format.
    push.notice() = std::move(args);
    pushToOnline(server, Commands::MSG_RECX_GAME_NOTICE, ProtocolSerializerTable::SerializeData(push));
}

// ------------------------------------------------------------------ relations

void SocialServer::apply(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // These are filled inside the handler and read after serve returns. atOnce and applied are set
    // only past the last check, so a refused application leaves them false and null, and nothing
    // more is sent.
    std::int64_t target = 0;
    std::int64_t caller = 0;
    bool atOnce = false;
    std::shared_ptr<Relation> applied;
    serve<FriendApplyRequest, FriendApplyResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const FriendApplyRequest& request, PlayerLedger& ledger, FriendApplyResponse& response) {
            if (!request.params()) return kBadInput;
            target = request.params()->target();
            caller = ledger.accountId();
            if (target == caller) return kForbidden;
            if (!userOf(target)) return kBadInput;
            // The relation is fetched after the target is known to exist. Applying to oneself, to
            // an unknown id or to someone already followed ends above or below without a change to
            // either friend list.
            auto relation = relationOf(ledger.data(), caller);
            if (holds(relation->friend_(), target)) return kForbidden;
            // One application at a time: a second one waits for the first to be answered.
            if (seedApplications_[target].count(caller)) return kForbidden;
            // Waiting applications live in two places: those to a seed in seedApplications_, those
            // to another player in the apply text of his relation. Both are searched, the first by
            // number and this one by text.
            if (auto other = states_.get(target)) {
                const auto list = applicants(*relationOf(*other, target));
                if (std::any_of(list.begin(), list.end(),
                                [&](const auto& a) { return a.applicantId == std::to_string(caller); }))
                    return kForbidden;
            }
            // Only the applicant's own list is measured. At the default limit of 30, a player with
            // 30 friends is refused and one with 29 may still apply, although the friend is added
            // only on acceptance.
            if (static_cast<std::int64_t>(relation->friend_().size()) >=
                data_.configInt("game.friend.limit", 30))
                return kUnmet;
            auto data = std::make_shared<FriendApplyResponse::Data>();
            data->set_target(target);
            response.set_data(data);
            ledger.change()->set_relation(std::make_shared<Relation>(*relation));
            const SocialSeed* seed = socialSeed(target);
            // An accepting seed leaves no entry in seedApplications_, as its answer follows below.
            // For the other seeds the entry stays and blocks a second application by the same
            // player.
            atOnce = seed && seed->acceptsAtOnce;
            if (seed && !atOnce) seedApplications_[target].insert(caller);
            if (auto other = states_.get(target)) {
                // Another account: the application waits in its relation.
                auto theirs = relationOf(*other, target);
                auto list = applicants(*theirs);
                if (std::none_of(list.begin(), list.end(),
                                 [&](const auto& a) { return a.applicantId == std::to_string(caller); }))
                    list.push_back({std::to_string(caller), static_cast<std::int32_t>(nowSeconds())});
                // The whole text is written anew from the list. applied points to the live
                // relation, and the copy for the push is taken from it after serve has answered
                // the applicant.
                theirs->set_apply(applyText(list));
                applied = theirs;
            }
            return kOk;
        });
    if (applied) {
        // The applied-to player learns of the application with his new relation.
        DealFriendApplyResponse notice;
        auto base = std::make_shared<ResponseBase>();
        // The push goes out under the command with which a client is normally answered for dealing
        // with applications, and its envelope is filled by hand since there is no request of the
        // receiver to take it from.
        base->set_act(Commands::MSG_FRIEND_DEAL_APPLY);
        base->set_code(kOk);
        base->set_time(wallClockMs());
        base->set_change(relationChange(applied));
        notice.set_responseBase(base);
        pushToAccount(server, target, Commands::MSG_FRIEND_DEAL_APPLY,
                      ProtocolSerializerTable::SerializeData(notice));
    }
    if (!atOnce) return;
    // The accepting seed answers at once: both follow each other.
    auto state = states_.get(caller);
    if (!state) return;
    auto relation = relationOf(*state, caller);
    // The check keeps the id from standing twice in the list. The seed has no relation of its own,
    // so its side of the friendship is an entry in its set of followed accounts.
    if (!holds(relation->friend_(), target)) relation->friend_().push_back(std::to_string(target));
    seedFollows(target).insert(caller);
    FriendAddResponse added;
    auto base = std::make_shared<ResponseBase>();
    base->set_act(Commands::MSG_FRIEND_ADD);
    base->set_code(kOk);
    base->set_time(wallClockMs());
    base->set_change(relationChange(relation));
    added.set_responseBase(base);
    auto data = std::make_shared<FriendAddResponse::Data>();
    data->set_target(target);
    added.set_data(data);
    // The new relation is sent first and the notice of the acceptance second, so the friend is
    // already in the client's list when it learns who accepted.
    sendTo(server, session, Commands::MSG_FRIEND_ADD, added);
    FriendExamineNotice notice;
    notice.set_guid(target);
    sendTo(server, session, Commands::MSG_FRIEND_EXAMINE_NOTICE, notice);
    logLine("seed " + std::to_string(target) + " accepted " + std::to_string(caller));
}

void SocialServer::examine(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<FriendExamineRequest, FriendExamineResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const FriendExamineRequest& request, PlayerLedger& ledger, FriendExamineResponse&) {
            // Type 1 accepts the listed applicants and type 0 turns them down. Any other type is
            // refused, as is an empty list, so the code below needs to tell only the two cases
            // apart.
            const auto& params = request.params();
            if (!params || params->target().empty() || (params->type() != 0 && params->type() != 1))
                return kBadInput;
            auto relation = relationOf(ledger.data(), ledger.accountId());
            auto list = applicants(*relation);
            // The whole list is checked before anything changes: one id that hasn't applied
            // refuses the request, and the valid applicants in it stay waiting.
            for (const std::int64_t target : params->target())
                if (std::none_of(list.begin(), list.end(),
                                 [&](const auto& a) { return a.applicantId == std::to_string(target); }))
                    return kForbidden;
            // The sum of present friends and accepted applicants must fit: with 28 friends and the
            // default limit of 30, two can be accepted, and three are refused together. Declining
            // is possible even with a full list.
            if (params->type() == 1 &&
                static_cast<std::int64_t>(relation->friend_().size() + params->target().size()) >
                    data_.configInt("game.friend.limit", 30))
                return kUnmet;
            for (const std::int64_t target : params->target()) {
                // The application disappears whichever way it is answered; a declined one needs
                // nothing further. What follows is for an acceptance, which makes the friendship
                // mutual: the applicant is added here, and the caller on the applicant's side.
                std::erase_if(list, [&](const auto& a) { return a.applicantId == std::to_string(target); });
                if (params->type() != 1) continue;
                if (!holds(relation->friend_(), target))
                    relation->friend_().push_back(std::to_string(target));
                if (socialSeed(target)) {
                    seedFollows(target).insert(ledger.accountId());
                } else if (auto other = states_.get(target)) {
                    auto theirs = relationOf(*other, target);
                    // The applicant may already follow the caller, so his list is searched before
                    // the caller is added to it.
                    if (!holds(theirs->friend_(), ledger.accountId()))
                        theirs->friend_().push_back(std::to_string(ledger.accountId()));
                }
            }
            relation->set_apply(applyText(list));
            ledger.change()->set_relation(std::make_shared<Relation>(*relation));
            return kOk;
        });
}

void SocialServer::remove(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<FriendRemoveRequest, FriendRemoveResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const FriendRemoveRequest& request, PlayerLedger& ledger, FriendRemoveResponse&) {
            if (!request.params()) return kBadInput;
            auto relation = relationOf(ledger.data(), ledger.accountId());
            auto& friends = relation->friend_();
            const auto found =
                std::find(friends.begin(), friends.end(), std::to_string(request.params()->target()));
            // Removal is one-sided. Only the caller's list loses the entry, and the other player
            // goes on following him. An id that isn't in the list is refused instead of being
            // passed over.
            if (found == friends.end()) return kForbidden;
            friends.erase(found);
            ledger.change()->set_relation(std::make_shared<Relation>(*relation));
            return kOk;
        });
}

void SocialServer::gift(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // The handler only books the gifts on the sender's side. The names collected here let the loop
    // after serve write to the receivers, and sentTo stays empty when the request is refused, so
    // no mail is made then.
    std::vector<std::int64_t> sentTo;
    std::string senderName;
    serve<FriendGiftRequest, FriendGiftResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const FriendGiftRequest& request, PlayerLedger& ledger, FriendGiftResponse&) {
            const auto& params = request.params();
            if (!params || params->targets().empty()) return kBadInput;
            auto relation = relationOf(ledger.data(), ledger.accountId());
            // The set is used to find repeated targets: three ids of which two are equal shrink to
            // two, the sizes differ, and the request is refused. Without this, one friend could be
            // counted twice in a single request.
            std::set<std::int64_t> unique(params->targets().begin(), params->targets().end());
            if (unique.size() != params->targets().size()) return kBadInput;
            // A gift needs a friend who isn't in hassend yet. One unfit target refuses the whole
            // list before anything is booked.
            for (const std::int64_t target : unique)
                if (!holds(relation->friend_(), target) || holds(relation->hassend(), target))
                    return kForbidden;
            // What remains is the limit less the gifts already counted. With the default of 5 and
            // a sendnum of 3, two targets pass and three are refused; there is no partial sending.
            const std::int64_t left = data_.configInt("friend.gift.send.limit", 5) - relation->sendnum();
            if (static_cast<std::int64_t>(unique.size()) > left) return kUnmet;
            for (const std::int64_t target : unique) relation->hassend().push_back(std::to_string(target));
            relation->set_sendnum(relation->sendnum() + static_cast<std::int32_t>(unique.size()));
            ledger.change()->set_relation(std::make_shared<Relation>(*relation));
            sentTo.assign(unique.begin(), unique.end());
            senderName = text(ledger.user().nickname());
            return kOk;
        });
    const std::int64_t sender = logins_.accountOf(session.netId);
    for (const std::int64_t target : sentTo) {
        auto state = states_.get(target);
        // A target without a state of its own gets no mail, though the gift has been counted and
        // the target stands in hassend.
        if (!state) continue;
        // The gift arrives as a friend mail of the receiver.
        auto mail = std::make_shared<Mail>();
        mail->set_id(freshMailId(*state, "g"));
        mail->set_guid(0);
        mail->set_mtype(2);
        mail->title() = {"mail_title_friend_gift"};
        mail->content() = {"mail_content_friend_gift"};
        mail->set_extr(R"({"dollar":"100_0_0"})");
        mail->set_stime(static_cast<std::int32_t>(nowSeconds()));
        mail->set_senderid(sender);
        mail->set_sendername(senderName);
        mail->set_senderphoto("");
        mail->set_mailstate(0);
        mail->set_extrstate(0);
        state->mail().push_back(mail);
        // serve was given the sender's ledger, so the receiver's state is saved here separately.
        // This comes before the push, and the mail is therefore in place when the receiver's
        // client asks for it.
        states_.save(target);
        NewMailResponse notice;
        notice.set_mailid(text(mail->id()));
        notice.set_mtype(2);
        pushToAccount(server, target, Commands::MSG_NEW_MAIL_NOTICE,
                      ProtocolSerializerTable::SerializeData(notice));
    }
}

void SocialServer::focusList(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<FocusListRequest, FocusListResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const FocusListRequest& request, PlayerLedger& ledger, FocusListResponse& response) {
            if (!request.params() || request.params()->page() < 1) return kBadInput;
            const auto& friends = relationOf(ledger.data(), ledger.accountId())->friend_();
            // Rounds up to whole pages of ten: 10 friends make one page and 11 make two. An empty
            // list still has one page, so that page 1 can be asked for and comes back empty.
            const int total =
                std::max<int>(1, (static_cast<int>(friends.size()) + kFocusPage - 1) / kFocusPage);
            const int page = request.params()->page();
            if (page > total) return kBadInput;
            auto data = std::make_shared<FocusListResponse::Data>();
            data->set_page(page);
            data->set_totalpage(total);
            // Pages count from 1, so page 2 covers the indexes 10 to 19. The first condition cuts
            // the last page short where the list ends.
            for (std::size_t i = (page - 1) * kFocusPage;
                 i < friends.size() && i < std::size_t(page) * kFocusPage; ++i) {
                std::int64_t id = 0;
                try {
                    // An entry that isn't a number, or whose user can't be found, is left out. Its
                    // place isn't filled from the next page, so a page may hold fewer than ten
                    // users and the page borders stay where they are.
                    id = std::stoll(friends[i]);
                } catch (const std::exception&) {
                    continue;
                }
                if (auto user = userOf(id)) data->focus().push_back(publicUser(*user));
            }
            response.set_data(data);
            return kOk;
        });
}

void SocialServer::someUsers(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<SomeUserRequest, SomeUserResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const SomeUserRequest& request, PlayerLedger&, SomeUserResponse& response) {
            const auto& params = request.params();
            // A request for more than 100 ids is refused as a whole and not cut down. An empty
            // list is accepted and gives an empty answer.
            if (!params || params->guids().size() > kSomeUsersMax) return kBadInput;
            auto data = std::make_shared<SomeUserResponse::Data>();
            // Unknown ids are silently missing from the answer, while the others keep the order of
            // the request. A client has to match the users by their ids and not by position.
            for (const std::int64_t id : params->guids())
                if (auto user = userOf(id)) data->users().push_back(publicUser(*user));
            data->set_param(params->param());
            response.set_data(data);
            return kOk;
        });
}

void SocialServer::watchUser(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<WatchUserRequest, WatchUserResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const WatchUserRequest& request, PlayerLedger&, WatchUserResponse& response) {
            if (!request.params()) return kBadInput;
            auto user = userOf(request.params()->target());
            if (!user) return kBadInput;
            auto data = std::make_shared<WatchUserResponse::Data>();
            data->set_user(publicUser(*user));
            // A player's own equipment and drivers are taken as they stand. A seed has no stored
            // ones, so they are derived from its level here. Either way the answer's list is
            // complete before tankTally reads it.
            if (auto state = states_.get(request.params()->target())) {
                data->equip() = state->equip();
                data->driver() = state->driver();
            } else if (const SocialSeed* seed = socialSeed(request.params()->target())) {
                data->equip() = seedTanks(*seed);
                data->driver() = seedDrivers(*seed);
            }
            const TankTally tally = tankTally(data->equip());
            data->set_equipnum(tally.tanks);
            data->set_totalfight(tally.rating);
            data->set_skin("");
            // The pointer is unset until useLegions has been called, and a player may have either
            // kind of membership, both or none. What he lacks is left unset.
            if (legions_) {
                auto membership = legions_->membershipOf(request.params()->target());
                if (membership.legion) data->set_legion(membership.legion);
                if (membership.ulegion) data->set_ulegion(membership.ulegion);
            }
            response.set_data(data);
            return kOk;
        });
}

// ------------------------------------------------------------------ mail

void SocialServer::mailList(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<MailListRequest, MailListResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const MailListRequest&, PlayerLedger& ledger, MailListResponse& response) {
            auto data = std::make_shared<MailListResponse::Data>();
            // The list is handed over with taken and read mails included; taken ones disappear
            // only when the player cleans up.
            data->mail() = ledger.data().mail();
            response.set_data(data);
            return kOk;
        });
}

void SocialServer::mailClaim(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetMailExtrRequest, GetMailExtrResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetMailExtrRequest& request, PlayerLedger& ledger, GetMailExtrResponse& response) {
            if (!request.params()) return kBadInput;
            const auto& ids = request.params()->mailids();
            auto& mails = ledger.data().mail();
            std::vector<std::shared_ptr<Mail>> taking;
            // A request without ids means all mails still pending. It is refused only if there are
            // none, while a request with ids is refused as soon as one of them doesn't fit.
            if (ids.empty()) {
                // Take-all: the caller's pending mails only.
                for (const auto& mail : mails)
                    if (mail->extrstate() == 0) taking.push_back(mail);
                if (taking.empty()) return kUnmet;
            } else {
                for (const auto& id : ids) {
                    const auto found = std::find_if(mails.begin(), mails.end(),
                                                    [&](const auto& m) { return text(m->id()) == id; });
                    // An unknown or another player's id, or a mail already taken.
                    if (found == mails.end() || (*found)->extrstate() != 0) return kForbidden;
                    // The same mail named twice would pay its attachment twice, since it isn't
                    // marked as taken until the grants are done.
                    if (std::find(taking.begin(), taking.end(), *found) != taking.end()) return kBadInput;
                    taking.push_back(*found);
                }
            }
            // The attachments of the chosen mails are read in full before the first grant, so a
            // text that can't be parsed refuses the claim while the player's goods are still
            // untouched.
            std::vector<std::pair<std::string, std::int64_t>> grants;
            try {
                for (const auto& mail : taking)
                    for (const auto& a : SocialRecordTexts::attachments(text(mail->extr())))
                        grants.emplace_back(a.rewardId, a.count);
            } catch (const std::exception&) {
                return kBadInput;
            }
            for (const auto& [id, count] : grants)
                if (!ledger.grant(id, count, 0, nowSeconds())) return kBadInput;
            auto change = ledger.change();
            // A mail counts as taken only after its goods were granted. The live record gets the
            // mark, and a copy of it goes into the change so the client can update its own list.
            for (const auto& mail : taking) {
                mail->set_extrstate(1);
                change->mail().push_back(std::make_shared<Mail>(*mail));
            }
            auto data = std::make_shared<GetMailExtrResponse::Data>();
            // Only a claim that named a single mail gets that id back. After a take-all or a claim
            // of several, the client learns from the changed mails which ones were taken.
            data->set_mailid(ids.size() == 1 ? ids[0] : std::string());
            response.set_data(data);
            logLine("mail claim of " + std::to_string(taking.size()) + " by " +
                    std::to_string(ledger.accountId()));
            return kOk;
        });
}

void SocialServer::mailCleanup(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<CleanupMailRequest, CleanupMailResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const CleanupMailRequest&, PlayerLedger& ledger, CleanupMailResponse&) {
            // The claim decides, not the reading: a mail that was opened but never claimed stays,
            // and so does its attachment.
            std::erase_if(ledger.data().mail(), [](const auto& m) { return m->extrstate() == 1; });
            return kOk;
        });
}

void SocialServer::mailRead(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ReadMailRequest, ReadMailResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ReadMailRequest&, PlayerLedger& ledger, ReadMailResponse&) {
            // The request names no mail; opening the mailbox marks whatever is unread. Only mails
            // that changed are reported, so a second request of this kind adds nothing to the
            // change.
            for (const auto& mail : ledger.data().mail())
                if (mail->mailstate() != 1) {
                    mail->set_mailstate(1);
                    ledger.change()->mail().push_back(std::make_shared<Mail>(*mail));
                }
            return kOk;
        });
}

// ------------------------------------------------------------------ notices, once-only rewards, VIP

namespace {

// The one notice of the server: a welcome with a reward of 20 dollar. Its body is two paragraphs of
// text and icon lines, as the operator's tool writes them.
std::shared_ptr<GmNotice> welcomeNotice(bool taken, std::int64_t posted) {
    auto notice = std::make_shared<GmNotice>();
    notice->set_id(kWelcomeNoticeId);
    notice->set_title("notice_title_welcome");
    // The two raw strings are joined into one JSON text, an array of two paragraphs. The split
    // must not fall inside a token, and the comma between the paragraphs ends the first piece.
    notice->set_content(
        R"json([["Welcome, commander!","Your tank is fuelled and the front awaits.","Log in every day for more."],)json"
        R"json(["Starter gifts","(((dollar*20*0)))","Take them below before they expire."]])json");
    notice->set_time(static_cast<std::int32_t>(posted));
    // rewardOnce pays from its own copy of this text, so an amount changed here alone would show
    // one reward and pay another.
    notice->set_rewards(R"({"dollar":"20_0_0"})");
    notice->set_hasdone(taken ? 1 : 0);
    return notice;
}

}  // namespace

void SocialServer::noticeList(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetGmNoticeListRequest, GetGmNoticeListResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetGmNoticeListRequest& request, PlayerLedger& ledger, GetGmNoticeListResponse& response) {
            if (!request.params() || text(request.params()->language()).empty()) return kBadInput;
            auto data = std::make_shared<GetGmNoticeListResponse::Data>();
            // The welcome notice comes first and in whatever language was asked for. Posted
            // notices follow in the order of posting, and only those whose language equals the
            // requested one.
            data->notice().push_back(
                welcomeNotice(states_.claimed(ledger.accountId(), "once:g_17", 0), welcomePosted_));
            for (const PostedNotice& posted : posted_) {
                if (posted.lang != text(request.params()->language())) continue;
                auto notice = std::make_shared<GmNotice>();
                notice->set_id(posted.id);
                notice->set_title(posted.title);
                notice->set_content(posted.content);
                notice->set_time(posted.time);
                notice->set_rewards(posted.rewards);
                // This is the key that rewardOnce claims, "once:" and then "g_" with the id,
                // always with period 0. If the two spellings differed, a paid notice would still
                // look open.
                notice->set_hasdone(
                    states_.claimed(ledger.accountId(), "once:g_" + std::to_string(posted.id), 0));
                data->notice().push_back(notice);
            }
            response.set_data(data);
            return kOk;
        });
}

void SocialServer::rewardOnce(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetRewardJustOnceRequest, GetRewardJustOnceResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetRewardJustOnceRequest& request, PlayerLedger& ledger,
            GetRewardJustOnceResponse& response) {
            if (!request.params()) return kBadInput;
            // The type names the notice: "g_42" stands for the posted notice with id 42. The match
            // is by the full text, so the player's language plays no part in what he can claim.
            const std::string type = text(request.params()->type());
            // The welcome notice pays 20 dollar; a posted notice pays its own attachment.
            std::string rewards = type == "g_17" ? R"({"dollar":"20_0_0"})" : "";
            for (const PostedNotice& posted : posted_)
                if (type == "g_" + std::to_string(posted.id)) rewards = posted.rewards;
            // An unknown type and a notice without an attachment end the same way, and before a
            // claim is stored.
            if (rewards.empty() || rewards == "{}") return kBadInput;
            std::vector<SocialRecordTexts::Attachment> grants;
            try {
                // Parsing comes before the claim. A reward text that can't be read is refused
                // without using up the player's one chance.
                grants = SocialRecordTexts::attachments(rewards);
            } catch (const std::exception&) {
                return kBadInput;
            }
            // claim both asks and records: it fails if this player already holds the key. With
            // period 0 there is no later day on which it opens again.
            if (!states_.claim(ledger.accountId(), "once:" + type, 0)) return kForbidden;
            for (const auto& a : grants)
                if (!ledger.grant(a.rewardId, a.count, 0, nowSeconds())) return kBadInput;
            auto data = std::make_shared<GetRewardJustOnceResponse::Data>();
            data->set_type(type);
            response.set_data(data);
            return kOk;
        });
}

void SocialServer::vipGift(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetVipRewardRequest, GetVipRewardResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetVipRewardRequest& request, PlayerLedger& ledger, GetVipRewardResponse&) {
            if (!request.params() || request.params()->level() < 1) return kBadInput;
            const std::int32_t level = request.params()->level();
            if (level > ledger.user().vip()) return kForbidden;  // a level not reached
            // The gift is the reward row the level's entry names, as the client previews it.
            const std::vector<json::value> gifts = listOf(data_.config("vip.level.reward"));
            // Level 1 is the entry at index 0. A level beyond the configured list gets no rows and
            // is refused below, even if the player's VIP level reaches it.
            const std::size_t index = static_cast<std::size_t>(level) - 1;
            const std::vector<RewardRow> rows =
                index < gifts.size() ? rewardRows(data_, textOf(gifts[index])) : std::vector<RewardRow>{};
            // This has to stand before the claim, or asking for a level without a gift would mark
            // that level as paid.
            if (rows.empty()) return kBadInput;
            // The level takes the place of the period here, so one key serves them all and each
            // level can be claimed once, in any order.
            if (!states_.claim(ledger.accountId(), "vip", level)) return kUnmet;  // paid once already
            grantAll(ledger, rows);
            // The VIP-level record lists the levels whose gift was taken, for the client's gift rows.
            std::shared_ptr<Active> record;
            for (const auto& a : ledger.data().active())
                if (a && a->activeno() == "viplevel") record = a;
            if (!record) {
                record = std::make_shared<Active>();
                record->set_activeno("viplevel");
                ledger.data().active().push_back(record);
            }
            // optioninfo holds a JSON array as text. After levels 1 and 3 it reads [1,3]. A new
            // record or an unreadable text starts from an empty array; the claim above, and not
            // this list, decides whether a gift was paid.
            boost::system::error_code ec;
            json::value taken = json::parse(record->optioninfo(), ec);
            if (ec || !taken.is_array()) taken = json::array();
            taken.as_array().push_back(level);
            record->set_optioninfo(json::serialize(taken));
            ledger.change()->active().push_back(std::make_shared<Active>(*record));
            return kOk;
        });
}

// ------------------------------------------------------------------ rankings

void SocialServer::scoreRank(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ScoreRankRequest, ScoreRankResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ScoreRankRequest& request, PlayerLedger& ledger, ScoreRankResponse& response) {
            const std::int64_t caller = ledger.accountId();
            // The caller is put in as a copy, and the same copy stands in both lists. The world
            // consists of the seeds and the caller, whereas other players appear only among those
            // he follows.
            auto self = std::make_shared<User>(ledger.user());
            std::vector<std::shared_ptr<User>> world, followed{self};
            for (const auto& seed : kSocialSeeds) world.push_back(userOf(seed.id));
            world.push_back(self);
            // An id that leads to no user is skipped. The caller's own id is skipped as well,
            // because the list already starts with him and he would be ranked twice.
            for (const auto& id : relationOf(ledger.data(), caller)->friend_())
                if (auto user = userOf(std::atoll(id.c_str())); user && user->id() != caller)
                    followed.push_back(user);
            // RankBoards fills the response and decides the result code from the request; here the
            // two groups are only gathered.
            return RankBoards(data_).answer(request, caller, world, followed, response);
        });
}

void SocialServer::friendRank(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<FriendRankRequest, FriendRankResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const FriendRankRequest& request, PlayerLedger& ledger, FriendRankResponse& response) {
            const auto& params = request.params();
            if (!params || params->page() < 1) return kBadInput;
            const auto& friends = relationOf(ledger.data(), ledger.accountId())->friend_();
            // The same rounding up as in focusList, with pages of 20: 21 friends make two pages,
            // and no friends still make one.
            const int total =
                std::max<int>(1, (static_cast<int>(friends.size()) + kRankPage - 1) / kRankPage);
            if (params->page() > total) return kBadInput;
            auto data = std::make_shared<FriendRankResponse::Data>();
            for (std::size_t i = (params->page() - 1) * kRankPage;
                 i < friends.size() && i < std::size_t(params->page()) * kRankPage; ++i) {
                // A friend entry that isn't a number must not end the request, so the exception is
                // dropped and the loop goes on with the next entry.
                try {
                    if (auto user = userOf(std::stoll(friends[i]))) data->user().push_back(publicUser(*user));
                } catch (const std::exception&) {
                }
            }
            data->set_name(text(params->name()));
            data->set_totalpage(total);
            response.set_data(data);
            return kOk;
        });
}

// ------------------------------------------------------------------ profile edits

void SocialServer::changeName(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ChangeNameRequest, ChangeNameResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ChangeNameRequest& request, PlayerLedger& ledger, ChangeNameResponse&) {
            // The log line is written after the attempt, so for a refusal it shows the nickname
            // and crystal that are still in force, and for a success the new ones.
            const std::int32_t code = rename(request, ledger);
            logLine("rename by " + std::to_string(ledger.accountId()) + ": code " + std::to_string(code) +
                    ", nickname " + text(ledger.user().nickname()) + ", crystal " +
                    std::to_string(ledger.user().crystal()));
            return code;
        });
}

std::int32_t SocialServer::rename(const ChangeNameRequest& request, PlayerLedger& ledger) {
    const auto& params = request.params();
    if (!params) return kBadInput;
    const std::string name = text(params->name());
    const std::string country = text(params->country());
    // A country of the configured areas, or the player's own (as its login found it) kept.
    const bool countryKept = country == text(ledger.user().country());
    // A player's present country passes even if it isn't among the configured ones. Otherwise
    // someone whose login found another country couldn't change his name without changing his
    // country too.
    if (!validText(name, data_.configInt("nickname.length.limit", 14)) ||
        (!knownCountry(data_, country) && !countryKept))
        return kBadInput;
    // A repeated request (a second confirm) changes nothing and costs nothing.
    if (name == text(ledger.user().nickname()) && country == text(ledger.user().country())) return kUnmet;
    // The player's own name isn't in the list, so a change of country alone isn't mistaken for a
    // name in use. This and the repeated request give the same code.
    if (nameTaken(name, otherNames(ledger.accountId()))) return kUnmet;
    // The first name of an account without an account name is free; later ones cost crystal. A change
    // of country under the same name (the profile's country pick) is free.
    if (!text(ledger.user().name()).empty() && name != text(ledger.user().nickname())) {
        Cost cost;
        cost.amounts["crystal"] = data_.configInt("user.changename.cost", 100);
        // Paying is the last step that can refuse. A name that is too long, taken or unchanged has
        // ended above, so crystal is spent only on a rename that goes through. At the default
        // price a player with 99 crystal gets kCannotPay and keeps both name and crystal.
        if (!ledger.pay(cost)) return kCannotPay;
    }
    ledger.user().set_nickname(name);
    ledger.user().set_country(country);
    ledger.userChanged();
    return kOk;
}

// Collects the names that a new one must not clash with: those of the seeds and of the known
// accounts except the given one. Accounts without a state or a user record add nothing.
std::vector<std::string> SocialServer::otherNames(std::int64_t self) {
    std::vector<std::string> names;
    for (const auto& seed : kSocialSeeds) names.emplace_back(seed.nickname);
    for (const auto& [id, account] : logins_.accounts())
        if (auto state = id == self ? nullptr : states_.get(id); state && state->user())
            names.push_back(text(state->user()->nickname()));
    return names;
}

void SocialServer::changePhoto(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ChangePhotoRequest, ChangePhotoResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ChangePhotoRequest& request, PlayerLedger& ledger, ChangePhotoResponse&) {
            if (!request.params()) return kBadInput;
            const std::string photo = text(request.params()->photo());
            // Only photos in the configured list can be chosen. If the setting is missing or isn't
            // an array, known stays false and each choice is refused.
            const auto* allowed = data_.config("photo.default.id");
            bool known = false;
            if (allowed && allowed->is_array())
                for (const auto& v : allowed->as_array())
                    known = known || (v.is_string() && v.as_string() == photo);
            if (!known) return kForbidden;
            ledger.user().set_photo(photo);
            ledger.userChanged();
            return kOk;
        });
}

void SocialServer::changeSign(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ChangeSignInfoRequest, ChangeSignInfoResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ChangeSignInfoRequest& request, PlayerLedger& ledger, ChangeSignInfoResponse&) {
            // The text is looked at only if there are params; the order of the && matters, since
            // the right side goes through the pointer. The default limit is 40.
            const std::int32_t code =
                request.params() && validText(text(request.params()->sign()),
                                              data_.configInt("signinfo.length.limit", 40))
                    ? kOk
                    : kBadInput;
            if (code == kOk) {
                ledger.user().set_sign(text(request.params()->sign()));
                ledger.userChanged();
            }
            logLine("sign by " + std::to_string(ledger.accountId()) + ": code " + std::to_string(code) +
                    ", sign " + ledger.user().sign());
            return code;
        });
}

// ------------------------------------------------------------------ chat

void SocialServer::chat(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // This handler works without serve, because its answer travels as a chat push and not as a
    // reply to the request's own command. It therefore looks up the caller, decodes the frame and
    // builds the envelope itself.
    const Caller caller = callerOf(logins_, states_, session);
    const auto request = tryDecode<ChatChannelRequest>(frame);
    // A refusal comes back on the channel's own push, which the client answers with its error text.
    const auto refuse = [&](std::int32_t code) {
        // A frame that couldn't be decoded has no type to go by, so its refusal takes the team
        // channel. Type 1 is refused on the private channel, and the remaining types share the
        // team one.
        const bool ptp = request && request->params() && request->params()->type() == 1;
        ChatReceiveResponse response;
        auto base = envelope(frame, code);
        base->set_act(ptp ? Commands::MSG_RECX_CHAT_PTP : Commands::MSG_SEND_CHAT_TEAM);
        response.set_responseBase(base);
        sendTo(server, session, ptp ? Commands::MSG_RECX_CHAT_PTP : Commands::MSG_RECX_CHAT_TEAM, response);
    };
    // The caller is checked before anything goes through caller.account or caller.state, which the
    // lines below use without asking again.
    if (!caller.account || !request || !request->params()) return refuse(kBadInput);
    const auto& params = *request->params();
    const std::string message = text(params.message());
    if (!validText(message, data_.configInt("chat.words.limit", 80))) return refuse(kBadInput);
    const std::int64_t own = caller.account->id;
    const User& user = *caller.state->user();
    auto record = std::make_shared<Chat>();
    record->set_type(params.type());
    record->set_guid(own);
    record->set_name(text(user.nickname()));
    record->set_country(text(user.country()));
    record->set_photo(text(user.photo()));
    record->set_vip(user.vip());
    // A player without a military rank is sent as -1, so that the absence can be told from a rank
    // of 0 points.
    record->set_militaryrank(user.militaryrankSpecified() ? user.militaryrank() : -1);
    record->set_message(message);
    record->set_time(static_cast<std::int32_t>(nowSeconds()));
    record->set_extr("");
    if (user.termlvSpecified()) record->set_termlv(user.termlv());
    Commands push = Commands::MSG_RECX_CHAT_TEAM;
    std::int64_t partner = 0;
    std::vector<std::int64_t> members;
    // The type picks the audience: 100 is everyone online, 1 a single partner and 3 the caller's
    // team. The cases only work out the receivers and may still refuse; nothing is sent until the
    // switch is done.
    switch (params.type()) {
        case 100: {
            const std::int64_t now = wallClockMs();
            // The map makes a 0 entry for a player's first world message, and 0 stands for never
            // sent. With the default of 10 seconds, a message 4000 ms after the last one is
            // refused and one after 10000 ms passes.
            auto& last = lastWorldChat_[own];
            if (last != 0 && now - last < data_.configInt("chat.time.limit", 10) * 1000)
                return refuse(kUnmet);
            // The time moves only for an accepted message. A refused one doesn't prolong the wait,
            // however often the player tries.
            last = now;
            break;
        }
        case 1: {
            try {
                // For a private message, extra carries the partner's id as text. stoll throws on
                // text that doesn't start with a number and on one out of range, and both become a
                // refusal.
                partner = std::stoll(params.extra());
            } catch (const std::exception&) {
                return refuse(kBadInput);
            }
            // The partner has to exist but needn't be online. A message to someone offline still
            // comes back to its sender, and the push to the partner is dropped.
            auto other = userOf(partner);
            if (!other || partner == own) return refuse(kForbidden);
            record->set_targetid(partner);
            record->set_targetname(text(other->nickname()));
            push = Commands::MSG_RECX_CHAT_PTP;
            break;
        }
        case 3:
            // Team chat goes to the caller's own team, whoever else is in it.
            members = teams_.membersWith(own, params.extra());
            if (members.empty()) return refuse(kForbidden);
            break;
        default:
            return refuse(kBadInput);
    }
    // One body serves all receivers, the sender included. Its envelope comes from the sender's
    // frame, with the act replaced by the push command that the receivers expect.
    ChatReceiveResponse response;
    auto base = envelope(frame, kOk);
    base->set_act(push);
    response.set_responseBase(base);
    auto data = std::make_shared<ChatReceiveResponse::Data>();
    data->set_chat(record);
    response.set_data(data);
    const std::string body = ProtocolSerializerTable::SerializeData(response);
    if (params.type() == 100) {
        // The sender is normally among those online and gets his own message through this loop, so
        // it isn't sent to him separately as on the other channels.
        for (const auto& [account, netId] : logins_.online())
            server.send(Session{netId, Role::Logic, {}}, push, body);
    } else {
        // Here the sender is served directly on his session. The member loop leaves him out for
        // that reason, or he would see his own line twice. Partner and members are never both
        // filled, since each belongs to a different type.
        server.send(session, push, body);
        if (partner != 0) pushToAccount(server, partner, push, body);
        for (const std::int64_t member : members)
            if (member != own) pushToAccount(server, member, push, body);
    }
}

void SocialServer::chatReport(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const Caller caller = callerOf(logins_, states_, session);
    const auto request = tryDecode<ChatReportRequest>(frame);
    // Without a known account the number is 0, which is used for the log line only: such a report
    // is refused below, so no time is stored under it.
    const std::int64_t own = caller.account ? caller.account->id : 0;
    const std::int64_t now = wallClockMs();
    std::int32_t code = kOk;
    if (!caller.account || !request || !request->params()) {
        code = kBadInput;
    } else {
        const auto& params = *request->params();
        // Reason 0 is a report sent without a reason picked.
        const bool knownReason = params.type() == 0 || data_.row("chatreport", std::to_string(params.type()));
        // No entry means no earlier report. The setting is in seconds and the clock in
        // milliseconds, so the default of 90 becomes 90000; it is widened to 64 bits before the
        // multiplication.
        const auto last = lastChatReport_.find(own);
        if (!knownReason || !validText(text(params.content()), 200))
            code = kBadInput;
        else if (params.target() == own || !userOf(params.target()))
            code = kForbidden;
        else if (last != lastChatReport_.end() &&
                 now - last->second < static_cast<std::int64_t>(data_.configInt("chat.rule.time", 90)) * 1000)
            code = kUnmet;
    }
    // Only an accepted report starts the waiting time. A report with an unknown reason or target
    // can be corrected and sent again at once.
    if (code == kOk) lastChatReport_[own] = now;
    logLine("chat report by " + std::to_string(own) + ": code " + std::to_string(code));
    // The client has no answer for a report; a refusal is still answered.
    if (code != kOk) server.replyCode(session, frame, code);
}

// ------------------------------------------------------------------ the stand-in social network

namespace {

// Builds an object from game id to network id as JSON text, in the order of the pairs. As in
// applyText, a size above 1 tells that a comma is needed, and without pairs the result is {}.
std::string ptfriendsText(const std::vector<std::pair<std::int64_t, std::string>>& pairs) {
    std::string text = "{";
    for (const auto& [game, network] : pairs)
        text += (text.size() > 1 ? "," : "") + ("\"" + std::to_string(game) + "\":\"" + network + "\"");
    return text + "}";
}

}  // namespace

void SocialServer::checkBind(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<CheckHadBindRequest, CheckHadBindResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const CheckHadBindRequest& request, PlayerLedger& ledger, CheckHadBindResponse& response) {
            const auto& params = request.params();
            if (!params || text(params->platform()).empty() || text(params->accountid()).empty())
                return kBadInput;
            // Three cases: an id bound to the caller gives his own account id, an unbound one
            // gives 0, and one bound to somebody else is refused without a name.
            const auto bound = bindings_.find(text(params->accountid()));
            // Another player's binding is not told: the answer names nobody else.
            if (bound != bindings_.end() && bound->second != ledger.accountId()) return kForbidden;
            auto data = std::make_shared<CheckHadBindResponse::Data>();
            data->set_platform(text(params->platform()));
            data->set_bindid(bound == bindings_.end() ? 0 : bound->second);
            response.set_data(data);
            return kOk;
        });
}

namespace {

// Characters of a UTF-8 text: the bytes that start one.
std::size_t utf8Length(const std::string& text) {
    std::size_t n = 0;
    // A byte of the form 10xxxxxx continues a character and isn't counted. The letter é is C3 A9:
    // C3 & C0 is C0 and counts, A9 & C0 is 80 and doesn't, so two bytes make one character. The
    // comparison yields 0 or 1.
    for (const unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void SocialServer::uploadBug(DevServer& server, const Session& session, const DecodedFrame& frame) {
    constexpr std::size_t kMostChars = 1000;
    serve<UploadBugRequest, UploadBugResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const UploadBugRequest& request, PlayerLedger& ledger, UploadBugResponse&) {
            const std::string content = request.params() ? text(request.params()->content()) : std::string();
            // The limit is in characters, so 1000 letters of two bytes each are accepted although
            // they take 2000 bytes. Missing params have become an empty text above and are refused
            // here.
            if (content.empty() || utf8Length(content) > kMostChars) return kBadInput;
            bugReports_.emplace_back(ledger.accountId(), content);
            // The log gets only the size in bytes; the text itself is kept in bugReports_ beside
            // the account that sent it.
            logLine("bug report of " + std::to_string(ledger.accountId()) + ": " +
                    std::to_string(content.size()) + " bytes kept");
            return kOk;
        });
}

void SocialServer::bindNetwork(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<BindFaceBookRequest, BindFaceBookResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const BindFaceBookRequest& request, PlayerLedger& ledger, BindFaceBookResponse& response) {
            const auto& params = request.params();
            if (!params || text(params->accountid()).empty() || text(params->platform()).empty())
                return kBadInput;
            const std::string id = text(params->accountid());
            // A device player service's id binds only with the token this server issued to the binder.
            if (text(params->platform()) == "gamecenter") {
                // The token must be known and must belong to this very caller; one that was issued
                // to another account is refused just like an unknown one.
                const auto issued = platformTokens_.find(text(params->accesstoken()));
                if (issued == platformTokens_.end() || issued->second != ledger.accountId()) {
                    logLine("refused a player-service bind without its issued token from " +
                            std::to_string(ledger.accountId()));
                    return kForbidden;
                }
            }
            // A network id belongs to one account, and an account to one network id. The map is
            // keyed by network id, so the first rule is a lookup and the second needs the walk
            // below.
            if (const auto bound = bindings_.find(id); bound != bindings_.end())
                return kForbidden;  // bound already, to him or to someone else
            for (const auto& [network, account] : bindings_)
                if (account == ledger.accountId()) return kForbidden;  // one network id per player
            // The entry is made only after both rules have been checked, and there is no step here
            // that replaces an older binding.
            bindings_[id] = ledger.accountId();
            // The token and the password are neither logged nor kept.
            logLine("bound a network id to " + std::to_string(ledger.accountId()));
            auto data = std::make_shared<BindFaceBookResponse::Data>();
            data->set_platform(text(params->platform()));
            response.set_data(data);
            return kOk;
        });
}

namespace {

// A platform reward that each player takes once per period (0: once ever): 50 dollar.
template <class Request, class Response>
void platformRewardOnce(const InventoryContext& ctx, const std::string& kind, DevServer& server,
                        const Session& session, const DecodedFrame& frame, std::int64_t period = 0) {
    // Shared by rewards that ask for nothing but a platform name. The claim is stored under
    // "once:" and the kind, so two kinds don't block each other, and the period decides when the
    // same kind opens again.
    serve<Request, Response>(ctx, server, session, frame,
                             [&](const Request& request, PlayerLedger& ledger, Response&) {
                                 if (!request.params() || text(request.params()->platform()).empty())
                                     return kBadInput;
                                 // The input check stands before this, so a request without a
                                 // platform doesn't use up the reward. The grant follows only on a
                                 // fresh claim.
                                 if (!ctx.states.claim(ledger.accountId(), "once:" + kind, period))
                                     return kForbidden;
                                 ledger.grant("dollar", 50, 0, nowSeconds());
                                 return kOk;
                             });
}

}  // namespace

void SocialServer::invite(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // No period is passed, so the default 0 applies and the invitation pays a player once ever,
    // unlike the daily share below.
    platformRewardOnce<PlatFormInviteRequest, PlatFormInviteResponse>({data_, states_, logins_}, "invite",
                                                                      server, session, frame);
}

void SocialServer::share(DevServer& server, const Session& session, const DecodedFrame& frame) {
    // A share pays once a day, whatever the client's own record of having shared says: the first one
    // finishes the share quest with its reward, later ones pay the plain share reward.
    const InventoryContext ctx{data_, states_, logins_};
    serve<PlatFormShareRequest, PlatFormShareResponse>(
        ctx, server, session, frame,
        [&](const PlatFormShareRequest& request, PlayerLedger& ledger, PlatFormShareResponse&) {
            if (!request.params() || text(request.params()->platform()).empty()) return kBadInput;
            // The day number is the period: seconds divided by 86400 stay the same within one day
            // and rise by one with the next, which opens the claim again. The second share of a
            // day ends here, before quest or reward.
            if (!ctx.states.claim(ledger.accountId(), "once:share", nowSeconds() / 86400)) return kForbidden;
            const json::value* quest = data_.config("fb.share.quest.id");
            const std::string questNo = quest ? textOf(*quest) : std::string();
            // Exactly one of the two rewards is paid. If the quest was paid just now, the plain 50
            // dollar are left out; for any other outcome, such as a quest finished on an earlier
            // day, they are granted.
            if (activeclaims::finishQuest(data_, ledger, questNo, true) != activeclaims::QuestFinish::Paid)
                ledger.grant("dollar", 50, 0, nowSeconds());
            return kOk;
        });
}

void SocialServer::networkFriendIds(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<GetPlayformFriendIdsRequest, GetPlayformFriendIdsResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const GetPlayformFriendIdsRequest& request, PlayerLedger& ledger,
            GetPlayformFriendIdsResponse& response) {
            if (!request.params() || text(request.params()->platform()).empty()) return kBadInput;
            // The caller needs a network id of his own before he can have friends there. The map
            // is searched by its values, as it is keyed by network id.
            if (std::none_of(bindings_.begin(), bindings_.end(),
                             [&](const auto& b) { return b.second == ledger.accountId(); }))
                return kUnmet;
            std::vector<std::pair<std::int64_t, std::string>> pairs;
            // The seeds play the caller's friends on the network, so each bound player gets the
            // same list, whatever platform he names.
            for (const auto& seed : kSocialSeeds) pairs.emplace_back(seed.id, seedNetworkId(seed.id));
            auto data = std::make_shared<GetPlayformFriendIdsResponse::Data>();
            data->set_ptfriends(ptfriendsText(pairs));
            response.set_data(data);
            return kOk;
        });
}

void SocialServer::networkFriendUpdate(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<UpdatePlatformFriendRequest, UpdatePlatformFriendResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const UpdatePlatformFriendRequest& request, PlayerLedger& ledger,
            UpdatePlatformFriendResponse& response) {
            const auto& params = request.params();
            if (!params || text(params->platform()).empty()) return kBadInput;
            // The id in the request must be bound to the caller himself. An unbound id and
            // somebody else's give the same code, so the answer doesn't tell them apart.
            const auto own = bindings_.find(text(params->id()));
            if (own == bindings_.end() || own->second != ledger.accountId()) return kForbidden;
            std::vector<std::pair<std::int64_t, std::string>> pairs;
            for (const auto& network : params->accountid()) {
                // Only the ids the network lists as the caller's friends are mapped.
                const auto bound = bindings_.find(network);
                // Network ids that aren't bound, or that belong to a player and not to a seed, are
                // left out without an error. The answer may thus hold fewer pairs than ids were
                // sent.
                if (bound == bindings_.end() || !socialSeed(bound->second)) continue;
                pairs.emplace_back(bound->second, network);
            }
            // The caller's own pair comes last and is there even if none of the listed ids could
            // be mapped, so the answer is never an empty object.
            pairs.emplace_back(ledger.accountId(), text(params->id()));
            auto data = std::make_shared<UpdatePlatformFriendResponse::Data>();
            data->set_ptfriends(ptfriendsText(pairs));
            response.set_data(data);
            return kOk;
        });
}

}  // namespace devserver
