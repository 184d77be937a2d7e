#pragma once
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AccountStore.h"
#include "EnterGameSnapshot.h"
#include "LegionSeeds.h"
#include "SocialSeeds.h"
#include "battle/tanks/TankBattleEntities.h"
#include "battle/tanks/entity/EntityManager.h"
#include "core/ClientConfig.h"
#include "engine/AssetBundle.h"
#include "engine/AssetBundleManifest.h"
#include "engine/SceneDocument.h"
#include "engine/render/TopDownView.h"
#include "engine/ui/Sprite.h"
#include "net/Account.h"
#include "net/Player.h"
#include "protocol/legion/legion_records.h"
#include "protocol/legion/legion_requests.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "resources/AssetBundleManager.h"
#include "resources/LanguageTexts.h"
#include "screens/SocialScreenFixture.h"
#include "services/ModuleServices.h"
#include "startup/CompositionRoot.h"
#include "support/FolderLocator.h"
#include "support/SampleBundleLayout.h"
#include "support/TempDir.h"

namespace game {

// The garage of a player as the dev server makes a new one (money, items, tanks with parts, drivers,
// skins, mail, quests, activities), a member of the dev server's first legion (or its leader, or of none),
// with the seed players as friends, and every picture of the sample where the client finds it: the built-in
// sprites and the sample's picture bundles, loaded as the loader would.
class LookWorld : public SocialScreenTest {
public:
    // The enter-game answer the player logged in with, for the scenes that tell the scripts of it.
    static inline std::shared_ptr<protocol::EnterGameResponse::Data> enterData;
    // The player's place in no legion (else its job there).
    static constexpr int kNoLegion = -1;

protected:
    static constexpr std::int64_t kLegion = 7001;
    // The server's clock of every answer the player gets, in seconds.
    static constexpr std::int64_t kSeedTime = 1767225600;
    // The player's place in the legion: kNoLegion, or its job there (ClientConfig::LEGION_JOB_PEOPLE, a
    // plain member, up to LEGION_JOB_LEGIONHOST, its leader).
    int legionJob = ClientConfig::LEGION_JOB_PEOPLE;
    // The quests as a few battles leave them, not as a new player's.
    bool questsPlayed = false;

    void SetUp() override {
        SocialScreenTest::SetUp();
        const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
        installTexts(sample);
        engine::ui::SpriteLibrary::of(*world).addFolder(sample + "/sprites");
        loadPictureBundles(sample);
        devserver::PlayerAccount account;
        account.id = 100001;
        account.name = account.nickname = "guest100001";
        const devserver::EnterGameSnapshot snapshot(sample + "/data/data.json", 1);
        auto data = snapshot.data(account);
        // A few battles in: the daily quests and the first win part done, the victory chest earned.
        if (questsPlayed && data->quest())
            data->quest()->set_schedule(R"({"q_victory_chest":1,"q_first_win":1,"q_lv3":5,"q_lv5":5,)"
                                        R"("q_daily_fight":2,"q_daily_kill":4,"q_daily_all":1})");
        // The activities' schedule as the dev server sets it at the machine's clock, moved to the server
        // clock the sweep's player holds (the seed time, which the answers carry): the activities bounded
        // in time run for it as they run for a player of the dev server.
        const auto shift = static_cast<std::int32_t>(kSeedTime - std::time(nullptr));
        for (const auto& entry : data->activecfgs()) {
            if (entry->start() != 0) entry->set_start(entry->start() + shift);
            if (entry->endtime() != 0) entry->set_endtime(entry->endtime() + shift);
        }
        enterData = data;
        data->ulegion()->set_legionid(legionJob == kNoLegion ? 0 : kLegion);
        data->ulegion()->set_job(legionJob == kNoLegion ? ClientConfig::LEGION_JOB_PEOPLE : legionJob);
        Account::instance().accLogin(*data);
        frame();
        questTime();
        // The lists as the friends' answers leave them: the windows show them without asking again.
        if (!social().curFocusFriendsId) social().curFocusFriendsId.emplace();
        social().isFocusDirty = social().isAcceptFriendsDirty = false;
        for (const auto& seed : devserver::kSocialSeeds) {
            auto u = makeUser(seed.id, 1000 + seed.lv * 50);
            u->set_nickname(seed.nickname);
            u->set_country(std::string(seed.country));
            u->set_lv(seed.lv);
            u->set_vip(seed.vip);
            u->set_militaryrank(seed.militaryrank);
            social().setCacheUser(u);
            social().cacheUserOnlineStateMap[std::to_string(seed.id)] = {};
            if (seed.id != 800003) social().curFocusFriendsId->push_back(std::to_string(seed.id));
        }
        social().curAccetpFriendsId.push_back("800003");
        if (legionJob != kNoLegion) legionInfo();
    }

    void TearDown() override {
        // What the logout forgets (the profile looked at last) is gone before the next scene's world.
        if (auto* services = ModuleServices::loggedIn()) services->socLogout();
        Localization::Set("", Localization::Dictionary{});
        SocialScreenTest::TearDown();
    }

    // The sample's English texts, as the loader installs them (read once for every scene's world).
    static void installTexts(const std::string& sample) {
        static const auto texts = [&] {
            std::vector<std::string> files;
            for (const char* f :
                 {"/data/lang.json", "/data/lang2.json", "/Lang/lang_login.json", "/Lang/lang_sdk.json"}) {
                std::ifstream in(sample + f);
                files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            auto read = readLanguageTexts({files.begin(), files.end()}, {"en"});
            return read ? std::optional(std::pair(
                              read->first,
                              std::make_shared<const Localization::Dictionary>(std::move(read->second))))
                        : std::nullopt;
        }();
        ASSERT_TRUE(texts);
        Localization::Set(texts->first, texts->second);
    }

    // The end of the quests' day, which the garage asks for as it opens: the next midnight of the
    // server's clock, as the dev server answers.
    void questTime() {
        const Player* player = Player::current();
        ASSERT_TRUE(player);
        constexpr std::int64_t kDay = 86400;
        protocol::GetQuestTimeResponse response;
        response.set_responseBase(base(protocol::Commands::MSG_QUEST_TIME, 1));
        response.set_data(std::make_shared<protocol::GetQuestTimeResponse::Data>());
        response.data()->set_time(
            static_cast<std::int32_t>((player->plyGetCurSeverTime() / 1000 / kDay + 1) * kDay));
        receive(2, protocol::Commands::MSG_QUEST_TIME, response);
    }

    void legionInfo() {
        auto legions = devserver::seedLegions(static_cast<std::int32_t>(kSeedTime));
        auto record = legions.at(kLegion);
        // The player stands in its legion's member list, in its place; a leader's legion has no other.
        for (const auto& member : record->member())
            if (legionJob == ClientConfig::LEGION_JOB_LEGIONHOST && member->job() == legionJob)
                member->set_job(ClientConfig::LEGION_JOB_ADJUTANT);
        auto me = std::make_shared<protocol::LegionMember>();
        me->set_id(100001);
        me->set_nickname("guest100001");
        me->set_job(legionJob);
        me->set_lv(1);
        me->set_country("de");
        me->set_state(1);
        me->set_weekdonate(20);
        record->member().push_back(me);
        protocol::LegionInfoResponse response;
        response.set_responseBase(base(protocol::Commands::MSG_LEGION_INFO, 1));
        response.set_data(std::make_shared<protocol::LegionInfoResponse::Data>());
        response.data()->set_legion(record);
        receive(2, protocol::Commands::MSG_LEGION_INFO, response);
    }

    // The garage behind the windows, as the garage level stands under them on a player's screen: its
    // ground seen from above as the client draws it, and the player's tank on its stand, which the
    // windows' model views show.
    void buildGarage() {
        const std::string file = std::string(GAME_SOURCE_DIR) + "/assets/sample/scenes/" +
                                 ClientConfig::LEVEL_KEY_GARAGE + ".json";
        engine::SceneDocument::loadScene(file)
            .build(nullptr, engine::SceneDocument::Unknown::Placeholder)
            .activate();
        styleTopDownView(engine::TopDownView::of(*world));
        if (!EntityManager::instance()) world->createObject("EntityRoot")->AddComponent<EntityManager>();
        TankBattleEntities entities;
        entities.plyEnterGarage();
        frame();
        if (auto* root = engine::GameObject::Find("TankRoot"))
            entities.placePlayerAvatarUnder(*root->transform());
    }

    // Every bundle of the sample's layout that holds pictures, with all of them, loaded together.
    void loadPictureBundles(const std::string& sample) {
        const PictureBundles& written = pictureBundles(sample);
        auto& manager = world->facility<AssetBundleManager>();
        manager.registerLoader = &locator_;
        std::vector<engine::AssetBundleManifest::Entry> entries;
        for (const auto& name : written.names) entries.push_back({name, {}, ""});
        manager.setManifest(std::make_shared<engine::AssetBundleManifest>(entries));
        for (const auto& name : written.names) manager.LoadAssetBundle(name, false, false);
        const auto allLoaded = [&] {
            return std::all_of(written.names.begin(), written.names.end(),
                               [&](const std::string& name) { return manager.loaded(name) != nullptr; });
        };
        for (int i = 0; i < 20 && !allLoaded(); ++i) frame();
        for (const auto& name : written.names) ASSERT_NE(manager.loaded(name), nullptr) << name;
    }

private:
    // The bundles' files, written once for every scene's world.
    struct PictureBundles {
        TempDir folder;
        std::vector<std::string> names;

        explicit PictureBundles(const std::string& sample) {
            namespace fs = std::filesystem;
            for (const LayoutBundle& bundle : bundleLayout(sample)) {
                if (bundle.listsFiles || !fs::is_directory(bundle.folder)) continue;
                engine::AssetBundle::Contents contents{bundle.name, "", {}, {}};
                for (const auto& entry : fs::recursive_directory_iterator(bundle.folder))
                    if (entry.path().extension() == ".png")
                        contents.assets.emplace_back(fs::relative(entry.path(), bundle.folder).string(),
                                                     fileBytes(entry.path()));
                if (contents.assets.empty()) continue;
                engine::AssetBundle::Write(folder.path() / (contents.name + ".pkg"), contents);
                names.push_back(contents.name);
            }
        }
    };
    static const PictureBundles& pictureBundles(const std::string& sample) {
        static const PictureBundles written(sample);
        return written;
    }

    FolderLocator locator_{pictureBundles(std::string(GAME_SOURCE_DIR) + "/assets/sample").folder.path()};
};

}  // namespace game
