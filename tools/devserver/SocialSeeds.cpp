/*
 * Looks up the built-in seed players, turns one into a full user record and fills in a new
 * account's first relation and mails. addSocialSeed picks its seeds by position in kSocialSeeds,
 * while socialSeed finds one by id and returns a pointer into that constant array, or null for any
 * other id.
 */
#include "SocialSeeds.h"

#include "InventoryKit.h"
#include "protocol/account_items/user.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {

const SocialSeed* socialSeed(std::int64_t id) {
    for (const auto& seed : kSocialSeeds)
        if (seed.id == id) return &seed;
    return nullptr;
}

std::shared_ptr<game::protocol::User> seedUser(const SocialSeed& seed) {
    auto user = std::make_shared<game::protocol::User>();
    user->set_id(seed.id);
    user->set_lv(seed.lv);
    user->set_photo("1");
    user->set_nickname(seed.nickname);
    user->set_country(seed.country);
    user->set_sign(seed.sign);
    user->set_vip(seed.vip);
    // Integer arithmetic on the level: level 8 gives 800 season points, 96 battles, 72 kills, 2
    // aces (8 / 3 rounds down) and 4 battles as the best.
    user->set_termscore(seed.lv * 100);
    user->set_militaryrank(seed.militaryrank);
    // Battles, kills (this week's too, for the weekly kill ranking), assists, deaths, aces and the
    // battles it was the best of.
    user->set_join(seed.lv * 12);
    user->set_record(seed.lv * 9);
    user->set_help(seed.lv * 4);
    user->set_die(seed.lv * 6);
    user->set_nrecord(seed.lv);
    user->set_ace(seed.lv / 3);
    user->set_mvp(seed.lv / 2);
    return user;
}

namespace {

std::shared_ptr<game::protocol::Mail> mail(std::string id, std::int32_t mtype, std::string extr,
                                           std::int64_t sender, std::string senderName, std::int64_t sent) {
    auto m = std::make_shared<game::protocol::Mail>();
    m->set_id(std::move(id));
    m->set_guid(0);
    m->set_mtype(mtype);
    // Type 2 takes the friend texts and other types the welcome, until type 1 replaces both below.
    m->title() = {mtype == 2 ? "mail_title_friend_gift" : "mail_title_welcome"};
    m->content() = {mtype == 2 ? "mail_content_friend_gift" : "mail_content_welcome"};
    if (mtype == 1) {
        // The system's news: a letter without attachment, whose text names the season's start.
        m->title() = {"mail_title_season_news"};
        m->content() = {"mail_content_season_news", "2027-03-01"};
    }
    m->set_extr(std::move(extr));
    m->set_stime(static_cast<std::int32_t>(sent));
    m->set_senderid(sender);
    m->set_sendername(std::move(senderName));
    m->set_senderphoto("");
    m->set_mailstate(0);
    m->set_extrstate(0);
    return m;
}

}  // namespace

void addSocialSeed(game::protocol::EnterGameResponse::Data& data, std::int64_t accountId) {
    auto relation = std::make_shared<game::protocol::Relation>();
    relation->set_id(accountId);
    // Positions 1 and 2 are the seeds 800002 and 800003, so reordering the array changes whom a
    // new account follows and who has applied to it.
    relation->friend_() = {std::to_string(kSocialSeeds[1].id)};
    // What a new account finds was sent to it as it was made.
    const std::int64_t now = nowSeconds();
    relation->set_apply("{\"" + std::to_string(kSocialSeeds[2].id) + "\":\"" + std::to_string(now) + "\"}");
    relation->set_sendnum(0);
    data.set_relation(relation);
    // The ids start with the account's own number: account 42 gets 42_1, 42_2 and 42_3, so the
    // first mails of two accounts never share an id.
    const std::string prefix = std::to_string(accountId) + "_";
    data.mail().push_back(mail(prefix + "1", 0, R"({"dollar":"500_0_0"})", 0, "", now));
    data.mail().push_back(
        mail(prefix + "2", 2, R"({"crystal":"10_0_0"})", kSocialSeeds[1].id, kSocialSeeds[1].nickname, now));
    data.mail().push_back(mail(prefix + "3", 1, "", 0, "", now));
}

}  // namespace devserver
