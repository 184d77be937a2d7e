#pragma once
#include <functional>
#include <memory>
#include <string>

#include "InventoryKit.h"
#include "LegionSeeds.h"
#include "RankBoards.h"
#include "SocialSeeds.h"
#include "engine/GameObject.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/legion/legion_requests.h"
#include "protocol/room/room_reward.h"
#include "protocol/room/room_user.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/social_notice.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/activity/TurntableWindow.h"
#include "screens/legion/LegionItem.h"
#include "screens/results/FightingResultWindow.h"
#include "screens/results/RankPanel.h"
#include "services/room_team/RoomTeam.h"
#include "services/social/ActiveCaster.h"
#include "services/social/LegionCaster.h"
#include "services/social/SocialCaster.h"
#include "ui/UIManager.h"
#include "ui/WindowParams.h"

// Windows opened with the data their openers hand them, and after the answers they wait for.
namespace game::look_scenes {

constexpr std::int64_t kSeedTime = 1767225600;

inline std::shared_ptr<protocol::ResponseBase> answered(protocol::Commands cmd) {
    auto base = std::make_shared<protocol::ResponseBase>();
    base->set_act(cmd);
    base->set_code(1);
    base->set_time(kSeedTime * 1000 + 123);
    return base;
}

// A finished team battle of three against three on the desert, won 3 to 1, as the room leaves it for the
// result window: every member with a name, a country, a tank's figures and, for the player, the battle's
// rewards. As a room counts them, each kill is a death on the other side (three and one), and each side's
// kills are its score.
inline void finishBattle() {
    Player* player = Player::current();
    RoomTeam* services = player ? RoomTeam::of(player) : nullptr;
    if (!services) return;
    RoomCaster& room = services->room;
    room.setRoomno("teamfight");
    room.roomId = "look-room";
    room.sceneId = "scene_desert";
    room.usScore = 3;
    room.themScore = 1;
    RoomCaster::roomState = RoomCaster::RoomState::OVER;
    const std::int64_t me = player->user ? player->user->id() : 0;
    const char* names[] = {"", "Hawk", "Ridge", "Viper", "Stone", "Ember"};
    const char* countries[] = {"de", "fr", "us", "se", "gb", "it"};
    const int kills[] = {2, 1, 0, 1, 0, 0}, deaths[] = {0, 1, 0, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        auto u = std::make_shared<protocol::RoomUser>();
        u->set_id(i == 0 ? me : 4300 + i);
        u->set_name(i == 0 ? std::string("guest100001") : std::string(names[i]));
        u->set_teamid(i < 3 ? 1 : 2);
        u->set_lv(4 + i);
        u->set_kill(kills[i]);
        u->set_assist(1 + i % 2);
        u->set_killed(deaths[i]);
        u->set_harm(2400 - 300 * i);
        u->set_hitrate(62 + i);
        u->set_critical(2);
        u->set_score(900 - 100 * i);
        u->set_contribute(0.4f - 0.05f * i);
        u->set_country(countries[i]);
        if (i == 0) {
            auto reward = std::make_shared<protocol::RoomReward>();
            reward->set_guid(me);
            reward->set_tdollar(1000);
            reward->set_texp(180);
            reward->set_tscore(12);
            u->set_reward(reward);
        }
        room.users.set(u->id(), u);
    }
}

// The result window as the battle's end opens it, on its result page or its record page.
inline void openResults(const std::function<void()>& frames, bool record) {
    finishBattle();
    const Player* player = Player::current();
    const std::string me = player && player->user ? std::to_string(player->user->id()) : "0";
    const WindowParams params{{"curExp", std::string("40")},
                              {"mvpId", me},
                              {"lv", std::string("4")},
                              {"teamscore", std::string("12")},
                              {"upRank", std::string("0")}};
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow(FightingResultWindow::kWindowName, &params, request);
    frames();
    if (!record) return;
    auto* go = UIManager::UIMGetOpened(FightingResultWindow::kWindowName);
    if (auto* window = go ? go->GetComponent<FightingResultWindow>() : nullptr) window->ToggleTab("Page1");
}

// The record page's way on: its exits, which it shows once its steps have run.
inline bool exitsShow(const engine::GameObject& window) {
    const auto* exits = window.transform()->Find("Record/Exits");
    if (!exits) return false;
    for (const engine::Transform* exit : exits->children())
        if (exit->gameObject()->activeInHierarchy()) return true;
    return false;
}

// The legion window as a player without a legion finds it: the suggested legions of the dev server's
// answer; `apply` then presses the first one's join button, which waits for the legion's answer.
inline void openLegionSearch(const std::function<void()>& frames, bool apply) {
    UIManager::ShowRequest request;
    const WindowParams params{{"toggleId", std::string("1")}};
    UIManager::UIMShowWindow("LegionMaxWindow", &params, request);
    frames();
    protocol::LegionSuggestResponse reply;
    reply.set_responseBase(answered(protocol::Commands::MSG_LEGION_SUGGEST));
    reply.set_data(std::make_shared<protocol::LegionSuggestResponse::Data>());
    for (const auto& [id, legion] : devserver::seedLegions(static_cast<std::int32_t>(kSeedTime)))
        if (legion && legion->jointype() != 0) reply.data()->legion().push_back(legion);
    const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
    LegionCaster::sevLegionSuggestResponse(Bytes(body.begin(), body.end()));
    frames();
    if (!apply) return;
    // A player of the level a legion takes.
    if (Player* player = Player::current(); player && player->user) player->user->set_lv(20);
    auto* go = UIManager::UIMGetOpened("LegionMaxWindow");
    const auto rows = go ? go->GetComponentsInChildren<LegionItem>() : std::vector<LegionItem*>{};
    if (!rows.empty()) rows.front()->reqAddLegion();
}

// The dev server's welcome notice, its reward not yet taken.
inline std::shared_ptr<protocol::GmNotice> welcomeNotice() {
    auto notice = std::make_shared<protocol::GmNotice>();
    notice->set_id(1);
    notice->set_title("notice_title_welcome");
    notice->set_content(
        R"json([["Welcome, commander!","Your tank is fuelled and the front awaits.","Log in every day for more."],)json"
        R"json(["Starter gifts","(((dollar*20*0)))","Take them below before they expire."]])json");
    notice->set_time(static_cast<std::int32_t>(kSeedTime - 3600));
    notice->set_rewards(R"({"dollar":"20_0_0"})");
    notice->set_hasdone(0);
    return notice;
}

// The welcome notice as the notice list's row (or the garage, for an important one) opens it.
inline void openWelcomeNotice() {
    const WindowParams params{{"GmNotice", welcomeNotice()}};
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("ShowSysNoticeContent", &params, request);
}

// The sign-in hub's notice pane: it asks for the notices as its tab shows it, and the dev server's list
// answers.
inline void openNoticeList(const std::function<void()>& frames) {
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("NoticeMailWindow", nullptr, request);
    frames();
    protocol::GetGmNoticeListResponse reply;
    reply.set_responseBase(answered(protocol::Commands::MSG_PLATFORM_NOTICE_GET));
    reply.set_data(std::make_shared<protocol::GetGmNoticeListResponse::Data>());
    reply.data()->notice().push_back(welcomeNotice());
    const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
    SocialCaster::sevGetGmNoticeListResponse(Bytes(body.begin(), body.end()));
}

// The dev server's answer to a ranking's board (`term` 0 the running week, 1 the last one as it closed):
// its seed players and the player, through the client's handler.
inline void answerRanks(const std::string& sample, const std::string& type, std::int32_t term,
                        std::int32_t place, std::int32_t page) {
    Player* player = Player::current();
    if (!player || !player->user) return;
    protocol::ScoreRankRequest asked;
    auto params = std::make_shared<protocol::ScoreRankRequest::Params>();
    params->set_type(type);
    params->set_term(term);
    params->set_place(place);
    params->set_page(page);
    asked.set_params(params);
    std::vector<std::shared_ptr<protocol::User>> world{player->user}, followed{player->user};
    for (const auto& seed : devserver::kSocialSeeds) {
        auto u = std::make_shared<protocol::User>();
        u->set_id(seed.id);
        u->set_nickname(seed.nickname);
        u->set_country(seed.country);
        u->set_lv(seed.lv);
        u->set_vip(seed.vip);
        u->set_militaryrank(seed.militaryrank);
        u->set_termscore(400 * seed.lv);
        u->set_record(9 * seed.lv);
        u->set_fight(1000 + 90 * seed.lv);
        world.push_back(u);
        if (seed.acceptsAtOnce) followed.push_back(u);
    }
    static const devserver::InventoryData data(sample + "/data/data.json");
    protocol::ScoreRankResponse reply;
    reply.set_responseBase(answered(protocol::Commands::MSG_GET_RANK_SCORE_LIST));
    reply.responseBase()->set_code(
        devserver::RankBoards(data).answer(asked, player->user->id(), world, followed, reply));
    const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
    SocialCaster::sevScoreRankResponse(Bytes(body.begin(), body.end()));
}

// The rankings as their button opens them, after the dev server's answer to the board they ask for.
inline void openRankings(const std::function<void()>& frames, const std::string& sample) {
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow(RankPanel::kName, nullptr, request);
    frames();
    auto* go = UIManager::UIMGetOpened(RankPanel::kName);
    if (auto* panel = go ? go->GetComponent<RankPanel>() : nullptr)
        answerRanks(sample, panel->rankType, panel->rankTerm, panel->rankPlace, panel->defaultpage);
}

// The last term's final list as the ranking panel's button opens it: the board the login asked for.
inline void openLastTerm(const std::string& sample) {
    answerRanks(sample, "termscore", 1, 0, 1);
    const WindowParams params{{"type", std::string("termscore")}, {"place", std::int32_t{0}}};
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("LastRankTermWindow", &params, request);
}

// The weekly kill ranking: the window asks for the running week's board as it opens, and the answer fills
// it.
inline void openWeeklyKills(const std::function<void()>& frames, const std::string& sample) {
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("RankedWindow", nullptr, request);
    frames();
    answerRanks(sample, "weekkillrecord", 0, 0, 1);
}

// The online wheel after a spin: its button pressed, then the dev server's answer (the wheel's coin line,
// as its reward table holds it) through the activity's handler, and the wheel turned to rest on it.
inline void spinWheel(const std::function<void()>& frames) {
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("TurntableWindow", nullptr, request);
    frames();
    auto* go = UIManager::UIMGetOpened("TurntableWindow");
    auto* wheel = go ? go->GetComponent<TurntableWindow>() : nullptr;
    if (!wheel) return;
    wheel->GetReward();
    protocol::GetDayOnlineRewardResponse reply;
    reply.set_responseBase(answered(protocol::Commands::MSG_ACTIVE_GET_DAYONLINE_REWARD));
    reply.set_data(std::make_shared<protocol::GetDayOnlineRewardResponse::Data>());
    reply.data()->reward().push_back("dollar_1000_0_0");
    const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
    ActiveCaster::actGetDayOnlineRewardResponse(Bytes(body.begin(), body.end()));
    // The wheel turns for a few seconds before it shows what it stopped on.
    for (int i = 0; i < 4; ++i) frames();
}

}  // namespace game::look_scenes
