/*
 * Builds the starting set of legions in memory. memberOf turns a seat into a member row from the
 * player's social seed, legionOf gathers those rows into a legion, and seedLegions adds events and
 * battle reports before it returns the map keyed by legion id. Most figures are derived from two
 * inputs, a seat's donation and a legion's activity. Times count back from the caller's now.
 */
#include "LegionSeeds.h"

#include <string>
#include <vector>

#include "SocialSeeds.h"
#include "protocol/legion/legion_records.h"

namespace devserver {
namespace {

using namespace game::protocol;

// One place in a seeded legion. The id has to belong to a social seed, because memberOf reads the
// seed's fields without a test; job uses the server's numbers, where 100 is the leader and 8 a
// secretary.
struct Seat {
    std::int64_t id;
    std::int32_t job;
    std::int64_t donate;
};

std::shared_ptr<LegionMember> memberOf(const Seat& seat) {
    const SocialSeed* seed = socialSeed(seat.id);
    auto m = std::make_shared<LegionMember>();
    m->set_id(seat.id);
    m->set_nickname(seed->nickname);
    m->set_country(seed->country);
    m->set_lv(seed->lv);
    m->set_vip(seed->vip);
    m->set_militaryrank(seed->militaryrank);
    m->set_termscore(seed->lv * 100);
    m->set_job(seat.job);
    m->set_state(0);
    // The counters come from the one donation: 3000 gives 1500 for the week, 300 active, 150
    // weekly active, 30 daily active and a week score of 30.
    m->set_donate(seat.donate);
    m->set_weekdonate(seat.donate / 2);
    m->set_active(seat.donate / 10);
    m->set_wactive(seat.donate / 20);
    m->set_dactive(seat.donate / 100);
    m->set_weeklegionscore(seat.donate / 100);
    return m;
}

std::shared_ptr<LegionEvent> event(const std::string& id, std::int64_t guid, const std::string& etype,
                                   std::vector<std::string> cparam, std::int32_t ctime) {
    auto e = std::make_shared<LegionEvent>();
    e->set_id(id);
    e->set_guid(guid);
    e->set_etype(etype);
    e->cparam() = std::move(cparam);
    e->set_ctime(ctime);
    return e;
}

std::shared_ptr<LegionBattle> battle(const std::string& id, const Legion& a, const Legion& b,
                                     std::int32_t akill, std::int32_t bkill, std::int32_t time) {
    auto r = std::make_shared<LegionBattle>();
    r->set_id(id);
    r->set_rtype("legionteamfreebattle");
    r->set_aid(a.id());
    r->set_aname(a.name());
    r->set_aphoto(a.photo());
    r->set_akill(akill);
    // Ten points a kill, so 12 kills against 9 give 120 against 90.
    r->set_ascore(akill * 10);
    r->set_bid(b.id());
    r->set_bname(b.name());
    r->set_bphoto(b.photo());
    r->set_bkill(bkill);
    r->set_bscore(bkill * 10);
    r->set_time(time);
    return r;
}

std::shared_ptr<Legion> legionOf(std::int64_t id, const char* name, const char* photo, const char* country,
                                 const char* sign, std::int32_t jointype, std::int32_t lv,
                                 std::int64_t active, const std::vector<Seat>& seats, std::int32_t created) {
    auto l = std::make_shared<Legion>();
    l->set_id(id);
    l->set_name(name);
    l->set_photo(photo);
    l->set_country(country);
    l->set_sign(sign);
    l->set_ctime(created);
    l->set_lv(lv);
    l->set_jointype(jointype);
    // These follow from active alone: 1500 gives 15000 money, a score of 3000, 750 for the week
    // and a week score of 300.
    l->set_money(active * 10);
    l->set_score(active * 2);
    l->set_active(active);
    l->set_weekactive(active / 2);
    l->set_weeklegionscore(active / 5);
    for (const Seat& seat : seats) {
        l->member().push_back(memberOf(seat));
        // Daily activity is the sum of the rows instead, so 30 and 12 give Iron Wolves 42.
        l->set_dactive(l->dactive() + l->member().back()->dactive());
        if (seat.job == 100) l->set_leader(seat.id);
    }
    l->set_membernum(static_cast<std::int32_t>(seats.size()));
    return l;
}

}  // namespace

std::map<std::int64_t, std::shared_ptr<Legion>> seedLegions(std::int32_t now) {
    const std::int32_t day = 86400;
    const auto& s = kSocialSeeds;
    // Emblem keys of digits: every screen reads them as the emblem's sprite, the rankings' top three as
    // well (they tell an emblem from a country by its first digit). Countries in lower case, as the
    // players' own.
    auto wolves = legionOf(7001, "Iron Wolves", "3", "fr", "Roll out together.", 1, 2, 1500,
                           {{s[1].id, 100, 3000}, {s[0].id, 8, 1200}}, now - 30 * day);
    auto dawn = legionOf(7002, "Red Dawn", "4", "us", "Apply and we answer.", 2, 3, 2600,
                         {{s[3].id, 100, 5000}}, now - 20 * day);
    auto star = legionOf(7003, "North Star", "2", "se", "", 0, 1, 300, {{s[2].id, 100, 400}}, now - 10 * day);
    // Events stand oldest first, as the server appends new ones and trims from the front. Their
    // parameters keep the order of its own pushes, for jobchangeup the member, who did it and the
    // new job.
    wolves->event() = {
        event("7001-1", s[0].id, "join", {s[0].nickname}, now - 2 * day),
        event("7001-2", s[0].id, "jobchangeup", {s[0].nickname, s[1].nickname, "8"}, now - day),
        event("7001-3", s[1].id, "chat",
              {s[1].nickname, "100", s[1].country, "Welcome aboard!", std::to_string(s[1].militaryrank)},
              now - 3600),
    };
    dawn->event() = {
        event(
            "7002-1", s[3].id, "chat",
            {s[3].nickname, "100", s[3].country, "Applications are open.", std::to_string(s[3].militaryrank)},
            now - 7200),
    };
    star->event() = {event("7003-1", s[2].id, "donate", {s[2].nickname, "400"}, now - day)};
    // Both sides list the same two reports. Iron Wolves win b-1 by 12 to 9 and lose b-2 by 6 to
    // 14, and the win and loose counts below repeat that, so change them together.
    wolves->battle() = {battle("b-1", *wolves, *dawn, 12, 9, now - 3 * day),
                        battle("b-2", *dawn, *wolves, 14, 6, now - day)};
    dawn->battle() = {battle("b-1", *wolves, *dawn, 12, 9, now - 3 * day),
                      battle("b-2", *dawn, *wolves, 14, 6, now - day)};
    wolves->set_win(1);
    wolves->set_loose(1);
    dawn->set_win(1);
    dawn->set_loose(1);
    return {{wolves->id(), wolves}, {dawn->id(), dawn}, {star->id(), star}};
}

}  // namespace devserver
