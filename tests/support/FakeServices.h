/*
 * Stands in for the game's services so that a test can run game code without the real ones and
 * check what it asked for. A test installs a fake through standIn, fills its public fields, runs
 * the code, which reaches the fake through the service interface, and then reads back what was
 * recorded. Simple requests become one line of text in `calls`; arguments that text would lose,
 * such as pointers or whole requests, go into fields of their own, at times without a line in
 * `calls`. Recording does not alter later answers: those change when the test changes the fields.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Services.h"
#include "battle/flow/BattleEntities.h"
#include "core/BattleService.h"
#include "core/BundleService.h"
#include "core/CameraPatrolService.h"
#include "core/LocalRoomService.h"
#include "core/ResourceService.h"
#include "core/ScriptMachine.h"
#include "data/ActivityService.h"
#include "data/HelperService.h"
#include "data/UiService.h"
#include "platform/AdService.h"
#include "platform/GameFlow.h"
#include "platform/NetworkService.h"
#include "platform/SessionService.h"
#include "platform/SocialService.h"
#include "resources/LoaderHost.h"
#include "startup/CompositionRoot.h"
#include "ui/TimeNoticeSource.h"
#include "ui/UiPlayerValues.h"

// Fakes of the services for tests: each answers from its public fields and notes what it was asked in
// `calls`. A fake lives in the Services of the test's own engine, so nothing outlives the test.
namespace fakes {

// Installs a new F as the implementation of I and hands it back.
template <class I, class F>
F& standIn(game::Services& services) {
    // Each call makes a new F, so two calls for two interfaces of one fake give two objects with
    // separate fields and separate `calls`.
    auto fake = std::make_shared<F>();
    services.provide<I>(fake);
    // The reference does not own the fake: it stays valid only while something, normally
    // `services`, still holds the shared pointer.
    return *fake;
}

struct Noted {
    std::vector<std::string> calls;
    // The text is copied, so a caller may pass a temporary string. Entries stay in call order and
    // repeats are kept, but each fake has its own list, so the order between calls to two fakes
    // cannot be read from them. The list has no lock, so calls must come from one thread at a
    // time.
    void note(std::string_view what) { calls.emplace_back(what); }
};

struct Network : game::NetworkService, Noted {
    std::string ping = "-1";
    std::string pingRange() override { return ping; }
};

struct Session : game::SessionService, Noted {
    std::optional<LoggedInUser> user;
    // Empty until the test sets a user. Logging out only leaves a note, so the same user is still
    // reported afterwards.
    std::optional<LoggedInUser> loggedInUser() override { return user; }
    void logout() override { note("accountLogout"); }
    void release() override { note("accountRelease"); }
};

struct Flow : game::GameFlow, Noted {
    std::string frame;
    std::string currentFrameName() override { return frame; }
    void restartGame() override { note("restartGame"); }
    void externalStorageSuccess() override { note("externalStorageSuccess"); }
};

struct Social : game::SocialService, Noted {
    void platformInviteRequest() override { note("invite"); }
    void platformFriendIdsRequest(const std::string& platform) override { note("friendIds:" + platform); }
    std::vector<std::int32_t> noticeIds;
    std::optional<std::int32_t> legionLevel;
    std::set<std::string> finishedQuests;
    std::vector<std::int32_t> systemNoticeIds() override { return noticeIds; }
    std::optional<std::int32_t> currentLegionLevel() override { return legionLevel; }
    bool isQuestFinished(const std::string& questno) override { return finishedQuests.count(questno) > 0; }
};

struct Ads : game::AdService, Noted {
    // Set by the test alone: showing or removing an ad does not touch it.
    bool available = false;
    void showFullScreenAd() override { note("showFull"); }
    void removeFullScreenAd() override { note("removeFull"); }
    void showTopBannerAd() override { note("showTop"); }
    void showBottomBannerAd() override { note("showBottom"); }
    void removeTopBannerAd() override { note("removeTop"); }
    void removeBottomBannerAd() override { note("removeBottom"); }
    bool fullScreenAdAvailable() override { return available; }
};

struct Activities : game::ActivityService, Noted {
    TimeMap starts, finishes;
    std::optional<std::string> monthKey;
    TimeMap nextStartTimes() override { return starts; }
    TimeMap nextFinishTimes() override { return finishes; }
    std::optional<std::string> monthSignInRewardKey() override { return monthKey; }
    DiscountGroups discounts;
    std::map<std::string, float> equipSpeed, driverSpeed, driverLvUp;
    std::set<std::string> festival;
    TimeMap adEnds;
    DiscountGroups discountGroups() override { return discounts; }
    // A key missing from the map counts as 100, so a test lists just the keys that should differ:
    // with {"a": 80}, "a" gives 80 and "b" gives 100. find() is used because the map is const and
    // a lookup must not add entries.
    static float percent(const std::map<std::string, float>& m, const std::string& key) {
        auto it = m.find(key);
        return it == m.end() ? 100.0f : it->second;
    }
    float equipSpeedDiscount(const std::string& key) override { return percent(equipSpeed, key); }
    float driverSpeedDiscount(const std::string& key) override { return percent(driverSpeed, key); }
    float driverLvUpDiscount(const std::string& key) override { return percent(driverLvUp, key); }
    bool canBuyFestivalTime(const std::string& shopno) override { return festival.count(shopno) > 0; }
    TimeMap adEndTimes() override { return adEnds; }
};

struct Helpers : game::HelperService, Noted {
    std::string language = "en";
    std::int32_t discount = 100;
    std::string uiLanguage() override { return language; }
    // The same percentage answers for whatever id is asked.
    std::int32_t discountPercent(const std::string&) override { return discount; }
    std::map<std::string, game::RewardDescription> rewards;
    // Looks up by id alone and ignores both numbers; an unknown id gives a default-constructed
    // description rather than an error.
    game::RewardDescription rewardDescription(const std::string& id, std::int32_t, std::int32_t) override {
        auto it = rewards.find(id);
        return it == rewards.end() ? game::RewardDescription{} : it->second;
    }
    // What each hlpShowGetItem was asked to show, with its title.
    std::vector<std::pair<game::GetItemsType, std::optional<std::string>>> gotItems;
    // The callback and both flags are dropped, so code that waits for the callback to go on will
    // not go on under this fake.
    void showGetItem(const game::GetItemsType& gits, std::function<void()>, bool,
                     const std::optional<std::string>& title, bool) override {
        note("showGetItem");
        gotItems.emplace_back(gits, title);
    }
    // Flags by country, answered at once; VIP badges are "vip_<level>".
    std::map<std::string, std::string> flags;
    void loadFlag(const std::optional<std::string>& country,
                  std::function<void(const std::string&)> done) override {
        // No country and an empty country are treated alike: both note "loadFlag " with the
        // trailing space and look up the key "".
        note("loadFlag " + country.value_or(""));
        auto it = flags.find(country.value_or(""));
        // The callback runs before loadFlag returns, so the caller must have its state ready
        // before the call. An empty callback is skipped, since calling one would throw.
        if (done) done(it == flags.end() ? std::string("UI/UnKnow") : it->second);
    }
    // Icons by bundle and asset, answered at once as "bundle/asset"; the assets of `missingSprites` are none.
    std::set<std::string> missingSprites;
    void loadSprite(const std::string& bundle, const std::string& asset,
                    std::function<void(const std::string&)> done) override {
        note("loadSprite " + bundle + "/" + asset);
        // A missing sprite is matched by asset name alone, whatever its bundle, and is reported as
        // an empty string. Otherwise bundle "b" and asset "x" give "b/x".
        if (done) done(missingSprites.count(asset) ? std::string() : bundle + "/" + asset);
    }
    std::string vipIconSprite(std::int32_t vip) override { return "vip_" + std::to_string(vip); }
};

struct Ui : game::UiService, Noted {
    std::vector<game::InformWindowRequest> informs;
    // Holds the confirm action of the latest reconnect window, for the test to run as if the
    // player had confirmed. It is empty until a window was shown, and calling it then throws
    // std::bad_function_call.
    std::function<void()> reconnectConfirm;
    int reconnectState = -1;
    void showLoading(const std::string& name, const std::map<std::string, std::string>& params) override {
        std::string text = "showLoading:" + name;
        // The map iterates in key order, so the text does not depend on how the caller filled it:
        // name "L" with b=2 and a=1 gives "showLoading:L:a=1:b=2".
        for (const auto& [key, value] : params) text += ":" + key + "=" + value;
        note(text);
    }
    void closeLoading(bool animated) override { note(animated ? "closeLoading(animated)" : "closeLoading"); }
    void closeCurrentPanel() override { note("closeCurrentPanel"); }
    void closeNetWindow(bool) override { note("closeNetWindow"); }
    void showReconnectWindow(int state, std::function<void()> confirm) override {
        note("showReconnectWindow");
        reconnectState = state;
        reconnectConfirm = std::move(confirm);
    }
    void showPanel(const std::string& name, bool top, bool bottom) override {
        // Flags appear only when set and top comes first: "showPanel:P", "showPanel:P:bottom" or
        // "showPanel:P:top:bottom".
        note("showPanel:" + name + (top ? ":top" : "") + (bottom ? ":bottom" : ""));
    }
    // Keeps a copy of the whole request and adds nothing to `calls`, so tests must look in
    // `informs`.
    void showInformWindow(const game::InformWindowRequest& request) override { informs.push_back(request); }
};

struct Resources : game::ResourceService, game::BundleService, Noted {
    std::vector<std::uint32_t> releasedParticles;
    std::optional<std::vector<std::string>> languages;
    // Ids are kept in release order, so an id released twice is listed twice. `calls` gets no
    // entry.
    void releaseParticle(std::uint32_t id) override { releasedParticles.push_back(id); }
    void stopBackgroundAudio() override { note("stopAudio"); }
    void unloadAllBundles() override { note("unloadAllBundles"); }
    void unloadUnusedAssets() override { note("unloadUnusedAssets"); }
    void releaseAtlas() override { note("releaseAtlas"); }
    std::optional<std::vector<std::string>> enabledLanguages() override { return languages; }
};

struct Battle : game::BattleService, Noted {
    // Borrowed pointers, good for comparing addresses; they dangle once the entity is destroyed.
    // An entity reported twice appears twice, and becoming invisible does not take it out of
    // `visible`.
    std::vector<game::Entity*> visible, invisible;
    void releaseEntities() override { note("releaseEntities"); }
    void entityBecameVisible(game::Entity& e) override { visible.push_back(&e); }
    void entityBecameInvisible(game::Entity& e) override { invisible.push_back(&e); }
    void garageTryAllEquip(const std::string& chassis, const std::string& turret,
                           const std::optional<std::string>& coating) override {
        // A missing coating leaves the last part empty, so "c" and "t" without coating give
        // "garageTryAllEquip:c:t:".
        note("garageTryAllEquip:" + chassis + ":" + turret + ":" + coating.value_or(""));
    }
    TryOn tryOn;
    // Answers from the field alone; garageTryAllEquip does not update it.
    TryOn garageTryOn() const override { return tryOn; }
};

struct CameraPatrol : game::CameraPatrolService, Noted {
    void stopCameraPatrol() override { note("stopCameraPatrol"); }
};

// A running script machine whose functions answer through `answer` (no results when unset).
struct Scripts : game::ScriptMachine, Noted {
    bool isRunning = true;
    std::function<game::ScriptValues(std::string_view function, const game::ScriptValues& args)> answer;
    bool running() const override { return isRunning; }
    std::optional<game::ScriptValues> call(std::string_view function,
                                           const game::ScriptValues& args) override {
        // A stopped machine gives no value at all, while a running one without `answer` gives an
        // empty list of results. Callers can tell the two apart. The call is not noted, so a test
        // that needs to see it records it inside `answer`.
        if (!isRunning) return std::nullopt;
        return answer ? answer(function, args) : game::ScriptValues{};
    }
    void registerManagers() override { note("registerScriptManagers"); }
    std::vector<std::string> startedBundles;
    bool startWithAssetBundles(const std::vector<std::string>& bundles, const std::string&) override {
        // Holds only the latest list, as each start replaces it. Starting succeeds whatever the
        // list and leaves `isRunning` as it was.
        startedBundles = bundles;
        note("startScripts");
        return true;
    }
    void collectGarbage() override { note("luaGC"); }
    // The machine still counts as running after this, until the test clears `isRunning`.
    void close() override { note("luaClose"); }
};

// The base needs its namespace here, because inside fakes the bare name means this struct.
struct LoaderHost : game::LoaderHost, Noted {
    std::string lastGameVersion;
    int defaultOperate = -1;
    void setLastGameVersion(const std::string& version) override { lastGameVersion = version; }
    void setDefaultOperate(int mode) override { defaultOperate = mode; }
    void initUiRoot() override { note("UIInit"); }
};

// Entities seen at given places; the garage calls are noted.
struct BattleEntitiesFake : game::BattleEntities, Noted {
    std::map<std::int64_t, glm::vec3> seen;
    engine::Transform* avatarParent = nullptr;
    std::optional<glm::vec3> lastPosition(std::int64_t id) override {
        const auto it = seen.find(id);
        return it == seen.end() ? std::nullopt : std::optional<glm::vec3>(it->second);
    }
    void plyEnterGarage() override { note("plyEnterGarage"); }
    // Keeps the address of the caller's transform without owning it, so it is valid only while
    // that transform lives.
    void placePlayerAvatarUnder(engine::Transform& parent) override { avatarParent = &parent; }
    // Keyed by address, so only the very object the test registered is found, not its parent or
    // child.
    std::map<const engine::GameObject*, std::int64_t> tanksOn;
    void lockPlayer(bool locked) override { note(locked ? "lock" : "unlock"); }
    std::optional<std::int64_t> tankEntityOf(const engine::GameObject& object) override {
        const auto it = tanksOn.find(&object);
        return it == tanksOn.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
    }
    void plyEnterBattle(const std::shared_ptr<game::protocol::RoomTank>&) override { note("plyEnterBattle"); }
    bool createTank(TankKind kind, const std::string& name, std::int64_t) override {
        // Kinds other than Remote and Computer are noted as "scripted". The id is not recorded: a
        // remote tank "T" gives "remote T".
        note(std::string(kind == TankKind::Remote     ? "remote "
                         : kind == TankKind::Computer ? "computer "
                                                      : "scripted ") +
             name);
        return true;
    }
    void activeAI(std::int64_t id, bool agentOn) override {
        note("activeAI " + std::to_string(id) + (agentOn ? " on" : " off"));
    }
    bool createBuilding(bool boss, const std::string& name, std::int64_t) override {
        note((boss ? "boss " : "building ") + name);
        return true;
    }
    void createTrigger(const game::protocol::RoomTrigger&, const std::string& bundle, bool) override {
        note("trigger " + bundle);
    }
    bool fireTarget(std::int64_t id, const std::vector<std::shared_ptr<game::protocol::RoomBullet>>&,
                    const std::string&) override {
        // Only the id is noted, as in "fire 7"; the bullets and the text are ignored, and the shot
        // is reported as done.
        note("fire " + std::to_string(id));
        return true;
    }
};

struct LocalRoom : game::LocalRoomService, Noted {
    void initOfflineModules() override { note("initOffline"); }
    void finiOfflineModules() override { note("finiOffline"); }
};

// Only equips and power can be set by the test; the other lists are empty and no tutorial is
// running, so notices can come from those two alone.
struct TimeNotices : game::TimeNoticeSource, Noted {
    game::Records<game::protocol::Equip> equipList;
    std::optional<Power> powerState;
    game::Records<game::protocol::Equip> equips() override { return equipList; }
    game::Records<game::protocol::Driver> drivers() override { return {}; }
    game::Records<game::protocol::Skin> skins() override { return {}; }
    std::vector<Activity> activities() override { return {}; }
    std::vector<MatchActivity> matchActivities() override { return {}; }
    std::optional<Power> power() override { return powerState; }
    bool tutorialRunning() override { return false; }
    void activeStart(const std::string& id) override { note("start " + id); }
    void activeOver(const std::string& id) override { note("over " + id); }
    void requestAutoPower() override { note("power"); }
    void requestActiveConfigList() override { note("config"); }
};

struct PlayerValues : game::UiPlayerValues, Noted {
    std::map<std::string, std::int64_t> amounts, items;
    // A key that was not set reads as 0, and reading it adds it to the map, so the map's size is
    // not the number of values the test set.
    std::int64_t currency(const std::string& key) override { return amounts[key]; }
    std::int64_t itemCount(const std::string& id) override { return items[id]; }
};

}  // namespace fakes
