/*
 * Checks the configuration table, where each row pairs a key with a value of any JSON type and
 * each getter reads one or more keys by its own rules. configFrom turns a plain key-to-value
 * object into such rows and loads them, adding the two keys without which loading fails. The tests
 * fix the rules that differ between getters: whether a missing key throws, is logged or gives a
 * default, whether indexes start at 0 or 1, and whether an index out of range is clamped. Getters
 * that depend on other services are tried with and without fakes.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataConfig.h"
#include "engine/Debug.h"
#include "support/TestServices.h"

using namespace game;
namespace json = boost::json;

namespace {

// A configuration table from {key: value}; the two rows every load needs are added unless given.
std::shared_ptr<DataConfig> configFrom(std::string_view values, bool addRequired = true) {
    json::object rows;
    json::object given = json::parse(values).as_object();
    // The required rows are filled in only where the caller gave none, so a test can replace
    // either of them. Passing false leaves them out, to test the load failures themselves.
    if (addRequired) {
        if (!given.contains("user.lvupexp")) given["user.lvupexp"] = json::parse(R"({"1":100,"2":250})");
        if (!given.contains("gameplay.config"))
            given["gameplay.config"] = json::parse(R"({"legionBattleRoomIds":["r1","r2"]})");
    }
    // The table expects each row to repeat its key as id, so the short form is expanded here.
    for (const auto& m : given) rows[m.key()] = {{"id", m.key()}, {"value", m.value()}};
    auto table = std::make_shared<DataConfig>();
    table->jsdInit("config", rows);
    return table;
}

}  // namespace

TEST(DataConfigTest, RowsKeepTextAndParsedValue) {
    auto config = configFrom(R"({"a": [1,2], "b": "[1,2]", "c": " padded ", "d": 30.0, "e": true})");
    // A row keeps two views: configValue is the text and configValueObject the JSON as given. An
    // array and a string with the same characters have equal text but different objects.
    EXPECT_EQ(config->GetConfigInfo("a").configValue(), "[1,2]");
    EXPECT_EQ(*config->GetConfigInfo("a").configValueObject(), json::parse("[1,2]"));
    EXPECT_EQ(*config->GetConfigInfo("b").configValueObject(), json::value("[1,2]"));
    EXPECT_EQ(*config->GetConfigInfo("c").configValueObject(), json::value(" padded "));
    EXPECT_EQ(*config->GetConfigInfo("d").configValueObject(), json::value(30.0));
    EXPECT_EQ(*config->GetConfigInfo("e").configValueObject(), json::value(true));
    // Trimming affects the text view alone. Numbers lose an empty fraction, so 30.0 gives "30",
    // and booleans are written with a capital letter.
    EXPECT_EQ(config->GetConfigInfo("c").configValue(), "padded");
    EXPECT_EQ(config->GetConfigInfo("d").configValue(), "30");
    EXPECT_EQ(config->GetConfigInfo("e").configValue(), "True");
    EXPECT_THROW(config->GetConfigInfo("missing"), KeyNotFoundError);
}

TEST(DataConfigTest, ArrayAndStringHoldingItReadAlike) {
    // The getter yields the same list whether the row holds an array or a string containing it,
    // and the number 1 becomes a text.
    for (auto text : {R"({"photo.default.id": [1,"2"]})", R"({"photo.default.id": "[1,\"2\"]"})"}) {
        EXPECT_EQ(configFrom(text)->dtcGetUserIcon(), (std::vector<std::string>{"1", "2"})) << text;
    }
}

TEST(DataConfigTest, FlagsAreTrueOnlyForOne) {
    struct Case {
        const char* value;
        bool expected;
    };
    // These results match a comparison of the row's text with "1": 1.0 is written as "1" and
    // passes, while true is written as "True" and does not.
    for (const Case& c : {Case{"1", true}, Case{"\"1\"", true}, Case{"2", false}, Case{"\"yes\"", false},
                          Case{"true", false}, Case{"\"\"", false}, Case{"1.0", true}}) {
        auto config = configFrom(std::string(R"({"ai.enable": )") + c.value + "}");
        EXPECT_EQ(config->dtcGetAIEnable(), c.expected) << c.value;
    }
}

TEST(DataConfigTest, NumberForms) {
    auto config = configFrom(
        R"({"user.maxlv": 30.0, "born.count.down": 30.5, "view.blood.slider": 30.5, "chat.words.limit": "x",
            "gate.start.time": "9000000000", "app.tank.move.frequency": 250, "room.real.start": "oops"})");
    // A whole number written as 30.0 is accepted as an integer, but 30.5 in an integer field gives
    // 0 and is not cut to 30. The float getter keeps the 30.5.
    EXPECT_EQ(config->dtcGetUserMaxLevel(), 30);
    EXPECT_EQ(config->dtcGetBornTime(), 0);
    EXPECT_FLOAT_EQ(config->dtcGetViewBlood(), 30.5f);
    // Unreadable text throws here, while room.real.start with "oops" gives 0 below. The choice
    // belongs to each getter.
    EXPECT_THROW(config->dtcGetChatWordsLimit(), FormatError);
    // 9000000000 does not fit in 32 bits, so this value has to stay 64-bit all the way.
    EXPECT_EQ(config->dtcGetScoreStart(), 9000000000LL);
    // The row holds thousandths, and 250 becomes 0.25.
    EXPECT_FLOAT_EQ(config->dtcGetMoveFrequency(), 0.25f);
    EXPECT_EQ(config->dtcGetRoomReadyStartTime(), 0);
    EXPECT_THROW(config->dtcGetSuperCD(), KeyNotFoundError);
}

TEST(DataConfigTest, TolerantGettersAndTheirDefaults) {
    engine::LogCapture logs;
    auto empty = configFrom("{}");
    EXPECT_FLOAT_EQ(empty->dtcGetWaitResponseTime(), 15.0f);
    // This getter has three outcomes: a missing key gives an empty list and one log line, an empty
    // text gives no list at all, and a filled row gives its content. Callers must therefore test
    // the result before using it.
    auto failed = empty->dtcGetLoginFailedLimit();
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->empty());
    EXPECT_EQ(logs.count("??????? miss config key client.login.failed.limit"), 1u);
    // Without either legion level key the answer is 1. The join limit of 12 is used when it stands
    // alone, and with a create limit of 10 beside it the answer is 10.
    EXPECT_EQ(empty->dtcGetLockLegionUserLv(), 1);

    auto set = configFrom(R"({"client.waitresponse.time": 7.5, "client.login.failed.limit": "",
        "client.net.repeatrequest.limit.cmds": "", "legion.join.lvlimit": 12})");
    EXPECT_FLOAT_EQ(set->dtcGetWaitResponseTime(), 7.5f);
    EXPECT_FALSE(set->dtcGetLoginFailedLimit());
    EXPECT_FALSE(set->dtcGetRepeatRequestLimitCmds());
    EXPECT_EQ(set->dtcGetLockLegionUserLv(), 12);
    EXPECT_EQ(
        configFrom(R"({"legion.join.lvlimit": 12, "legion.create.lvlimit": 10})")->dtcGetLockLegionUserLv(),
        10);
}

TEST(DataConfigTest, LoadNeedsLevelOneAndGameplayConfig) {
    // The three loads fail in turn because the experience table is missing, because it has no
    // level 1, and because gameplay.config is missing. An empty gameplay.config object is given in
    // the first two so that it cannot be the missing key.
    EXPECT_THROW(configFrom(R"({"gameplay.config": {}})", false), DataLoadError);
    EXPECT_THROW(configFrom(R"({"user.lvupexp": {"2": 5}, "gameplay.config": {}})", false), DataLoadError);
    EXPECT_THROW(configFrom(R"({"user.lvupexp": {"1": 5}})", false), DataLoadError);
    auto config = configFrom("{}");
    EXPECT_EQ(config->dtcGetUserLevelUpExp(2), 250);
    EXPECT_THROW(config->dtcGetUserLevelUpExp(3), KeyNotFoundError);
    EXPECT_TRUE(config->dtcIsLegionBattle("r1"));
    EXPECT_FALSE(config->dtcIsLegionBattle("r2"));  // only the first id counts
}

// Levels may come in any order and as texts; of a level given twice the last one counts.
TEST(DataConfigTest, LevelUpExperienceByLevel) {
    // "01" and "1" are separate JSON keys but the same level, so 7 replaces the earlier 5.
    auto config = configFrom(R"({"user.lvupexp": {"3": 30, "01": 5, "2": "20", "1": 7}})");
    EXPECT_EQ(config->dtcGetUserLevelUpExp(1), 7);
    EXPECT_EQ(config->dtcGetUserLevelUpExp(2), 20);
    EXPECT_EQ(config->dtcGetUserLevelUpExp(3), 30);
    // Levels outside the table throw; there is no clamping to the nearest level.
    EXPECT_THROW(config->dtcGetUserLevelUpExp(0), KeyNotFoundError);
    EXPECT_THROW(config->dtcGetUserLevelUpExp(4), KeyNotFoundError);
}

TEST(DataConfigTest, Colours) {
    auto config = configFrom(R"({"driver.color.step": [0,2,4,6,8], "accessory.color.step": [0,10,20,30]})");
    // The steps are band edges. Star 1 lies between 0 and 2 and is green, 3 is blue, 5 magenta and
    // 7 gold. Star 0 on the first edge is white, and so is 9, beyond the last edge.
    const std::pair<int, Color> drivers[] = {{0, DataConfig::kWhite}, {1, DataConfig::kGreen},
                                             {3, DataConfig::kBlue},  {5, DataConfig::kMagenta},
                                             {7, DataConfig::kGold},  {9, DataConfig::kWhite}};
    for (const auto& [star, colour] : drivers) EXPECT_EQ(config->dtcGetDriverColor(star), colour) << star;

    // Here each step is the first level of its band, so level 10 is already green. The third
    // number is the distance from the band's start: 35 - 30 = 5 and 10 - 10 = 0. A negative level
    // gives white with 0, not a negative distance.
    const std::tuple<int, Color, int> accessories[] = {{35, DataConfig::kMagenta, 5},
                                                       {25, DataConfig::kBlue, 5},
                                                       {10, DataConfig::kGreen, 0},
                                                       {5, DataConfig::kWhite, 5},
                                                       {-1, DataConfig::kWhite, 0}};
    for (const auto& [level, colour, within] : accessories) {
        auto map = config->dtcGetAccessoryColorLv(level);
        ASSERT_EQ(map.size(), 1u);
        EXPECT_EQ(map[0].first, colour) << level;
        EXPECT_EQ(map[0].second, within) << level;
        EXPECT_EQ(config->dtcGetAccessoryColor(level), colour);
    }
}

TEST(DataConfigTest, FormulasGoThroughTheEvaluator) {
    auto config =
        configFrom(R"({"battle.winning.num": "NUM/2", "power.buy.discount": 85, "power.upadd.cost": "C"})");
    std::int32_t discount = 0;
    // NUM is replaced by the argument before evaluation, giving 5/2.
    EXPECT_EQ(config->dtcGetBattleWinningNum(5), 2);  // NUM replaced, 2.5 truncated
    auto fifty = configFrom(R"({"power.buy.discount": 85, "power.upadd.cost": "TIMES*50"})");
    // TIMES*50 with one purchase costs 50, and 85 percent of that is 42.5. The discount itself is
    // returned through the second parameter.
    EXPECT_EQ(fifty->dtcGetBuyPowerPrice(1, discount), 43);  // 42.5 rounded up
    EXPECT_EQ(discount, 85);
    // The unrounded cost must already be whole: 12.5 becomes 0 before the discount is applied, so
    // the price is 0 and not 11.
    auto fraction = configFrom(R"({"power.buy.discount": 85, "power.upadd.cost": "TIMES*12.5"})");
    EXPECT_EQ(fraction->dtcGetBuyPowerPrice(1, discount), 0);  // a cost with a fraction reads as 0
    auto full = configFrom(R"({"power.buy.discount": 100, "power.upadd.cost": "TIMES*50"})");
    EXPECT_EQ(full->dtcGetBuyPowerPrice(1, discount), 50);
    auto real = configFrom(R"({"power.buy.discount": 85, "power.upadd.cost": "TIMES*10+20"})");
    // Three purchases cost 3*10+20 = 50, which again ends at 43 after the discount.
    EXPECT_EQ(real->dtcGetBuyPowerPrice(3, discount), 43);
}

TEST(DataConfigTest, CachedRecords) {
    auto config = configFrom(R"({
        "rank.reward.info": {"termscore": {"basis": [{"start":"1","end":"3","reward":"top"},{"start":"x","end":"9","reward":"bad"}],
                                           "extr": []}},
        "legionrank.reward.info": {"termactive": {"basis": [{"start":"1","end":"1","reward":"ta"}]},
                                   "legionweek": {"extr": [{"start":"2","end":"4","reward":"lw"}]}},
        "rank.type.list": {"rankTypes": [{"type":"level","uiKey":"k"}]},
        "gameplay.rob.config": {"gameplayRobConfig": [{"roomId":"rob","itemno":"4301","model":"flag"}]},
        "client.active.config": {"cost_total": [{"type":"item","uiKey":"ui_item"}]},
        "reward.justonce": {"appstorejudge": "review"},
        "client.timeout.request.intervals": {"DistributeInfoRequestAttemptTime": 2.5, "DistributeInfoRequestAttemptCount": 4}})");
    // Bands are tried in order and the search stops at the first match. Rank 2 lies in 1 to 3, so
    // the unreadable second band is not touched; rank 5 gets that far and its start "x" throws.
    EXPECT_EQ(config->dtcGetRankBaseRewardData("termscore", 2), "top");
    EXPECT_THROW(config->dtcGetRankBaseRewardData("termscore", 5), FormatError);  // the bad band is reached
    // An unknown ranking, or none at all, gives an empty reward instead of an error.
    EXPECT_EQ(config->dtcGetRankBaseRewardData("other", 2), "");
    EXPECT_EQ(config->dtcGetRankExtrRewardData(std::nullopt, 2), "");
    EXPECT_EQ(config->dtcGetLegionRankBaseRewardData("termactive", 1), "ta");
    EXPECT_EQ(config->dtcGetLegionRankExtrRewardData("legionweek", 3), "lw");
    // The name must match in full: "week" does not find "legionweek".
    EXPECT_EQ(config->dtcGetLegionRankExtrRewardData("week", 3), "");

    EXPECT_EQ(config->dtcGetRankTypeData("level").uiKey, "k");
    // An unknown type still returns a record, recognisable by its unset type.
    EXPECT_FALSE(config->dtcGetRankTypeData("none").type);
    // Equal addresses show that the list is built once and then handed out again, not parsed on
    // each call.
    EXPECT_EQ(&config->dtcGetRankTypeList(), &config->dtcGetRankTypeList());

    EXPECT_TRUE(config->dtcIsGamePlayPickItem("4301"));
    EXPECT_TRUE(config->dtcIsPickGamePlay("rob"));
    EXPECT_FALSE(config->dtcIsPickGamePlay("other"));
    EXPECT_EQ(config->dtcGetPickAttachModel("rob"), "flag");

    EXPECT_EQ(config->dtcGetClientActiveConfig("cost_total", "item"), "ui_item");
    EXPECT_EQ(config->dtcGetClientActiveConfig("other", "item"), "");
    EXPECT_EQ(config->dtcGetJustOnceRewardKey(RewardJustOnceType::appstorejudge), "review");
    EXPECT_EQ(config->dtcGetBindReward(), "");
    EXPECT_FLOAT_EQ(config->dtcGetTimeoutRequestIntervals()->DistributeInfoRequestAttemptTime, 2.5f);
    // Repeated calls must give the same object here too.
    EXPECT_EQ(config->dtcGetTimeoutRequestIntervals(), config->dtcGetTimeoutRequestIntervals());
}

TEST(DataConfigTest, IndexedLookups) {
    auto config = configFrom(R"({
        "room.take.itemnum": "2,3", "driver.starup.neednum": [4,5], "driver.starup.cost": [7,8],
        "accessory.star.maxlv": [10,20,30], "accessory.sell.exp": [[1,2,3],[4,5,6]], "accessory.star.exp": "[[10,20]]",
        "accessory.sell.reward": [[[["1","dollar","100"]],[["1","dollar","200"],["2","4001","1"]]]],
        "ai.target.giveupplayer": [[1,80],[2,"50"]], "tank.hit.percent": [1,2,3],
        "client.preload.map": {"battle": ["fx,boom"]}})");
    // The text "2,3" is split at the comma: true selects the first number and false the second.
    EXPECT_EQ(config->dtcGetFightItemTypeCount(true), 2);
    EXPECT_EQ(config->dtcGetFightItemTypeCount(false), 3);
    // The needed number counts from 1, so 1 gives the first entry and 0 gives 0. The cost right
    // below counts from 0, and an index past its end gives 0.
    EXPECT_EQ(config->dtcGetDriverStarUpDrivercount(0), 0);
    EXPECT_EQ(config->dtcGetDriverStarUpDrivercount(1), 4);
    EXPECT_EQ(config->dtcGetDriverStarUpDDCost(0), 7);
    EXPECT_EQ(config->dtcGetDriverStarUpDDCost(2), 0);
    EXPECT_EQ(config->GetAccessoryMaxLvByStar(0), 10);
    // Star 9 is past the end and takes the last limit, 30, instead of 0.
    EXPECT_EQ(config->GetAccessoryMaxLvByStar(9), 30);
    // Star 2 selects the second list. A level of -3 is raised to the first entry, 4, but level 3
    // is past the three entries and gives 0.
    EXPECT_EQ(config->GetAccessorySaleExp(2, -3), 4);
    EXPECT_EQ(config->GetAccessorySaleExp(2, 3), 0);
    // Level 7 is past the end, and this getter stays at the last entry, 20.
    EXPECT_EQ(config->GetAccessoryLvUpNeedExp(1, 7), 20);
    // Star 1 has two levels of rewards, and level 5 takes the last, which has two entries.
    auto entries = config->GetAccessorySaleRewardMap(1, 5);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1], (std::vector<std::string>{"2", "4001", "1"}));
    // The rows are pairs of a key and a percentage, searched by key and not by position. "50" is
    // read as a number, and an absent key gives 0.
    EXPECT_EQ(config->dtcGetAITargetGiveUpPlayerPercent(2), 50);
    EXPECT_EQ(config->dtcGetAITargetGiveUpPlayerPercent(9), 0);
    EXPECT_EQ(config->dtcGetTankHitPartCount(), 3);
    // The comma inside "fx,boom" does not split the entry.
    EXPECT_EQ(config->dtcGetPreloadMap("battle"), (std::vector<std::string>{"fx,boom"}));
    EXPECT_TRUE(config->dtcGetPreloadMap("garage").empty());

    auto broken =
        configFrom(R"({"room.take.itemnum": "2", "client.preload.map": "{", "ai.target.giveupplayer": ""})");
    // "2" has no second number to return. Of the other two broken values, the unreadable preload
    // map is tolerated as empty, while the empty AI list throws.
    EXPECT_THROW(broken->dtcGetFightItemTypeCount(false), DataLoadError);
    EXPECT_TRUE(broken->dtcGetPreloadMap("battle").empty());
    EXPECT_THROW(broken->dtcGetAITargetGiveUpPlayerPercent(1), DataLoadError);
}

TEST(DataConfigTest, OwnRules) {
    auto config = configFrom(R"({
        "dollar.exchange.cost": [[3,30],[1,10],[3,35]], "localize.language.map": [["en","English"],["fr","French"]],
        "fight.mod.pve.morereward": {"boss": "{\"4001\":2}"}, "room.random.power.cost": {"team": 5},
        "weather.particle": {"snow": {"switch": 1, "support": ["s1"]}, "rain": {"switch": 0, "support": "[]"}},
        "item.init.id": {"4001": 1, "4002": 2}, "user.nickname.last": ["Only"], "room.newuser.protect": 5,
        "user.sign.reward.extra": {"7": "r7"}, "user.sign.reward.extra_5": {"7": "r7b"}})");
    // The result is ordered by amount and keeps one entry per source row. 3 occurs twice, and both
    // entries carry the later price of 35, so neither shows 30.
    auto exchange = config->dtcGetDdtoDollarDatas();
    ASSERT_EQ(exchange.size(), 3u);
    EXPECT_EQ(exchange[0], (std::map<std::int32_t, std::int64_t>{{1, 10}}));
    EXPECT_EQ(exchange[1], (std::map<std::int32_t, std::int64_t>{{3, 35}}));
    EXPECT_EQ(exchange[2], exchange[1]);

    TestServices world;  // every service absent: no loader, no activity service
    // The configured languages are filtered by those the resource service reports. Without the
    // service none remain, and with "en" reported French is left out.
    EXPECT_TRUE(config->dtcGetLangMapDatas().empty());
    world.fake<ResourceService, fakes::Resources>().languages = std::vector<std::string>{"en"};
    EXPECT_EQ(config->dtcGetLangMapDatas(),
              (std::vector<std::pair<std::string, std::string>>{{"en", "English"}}));

    // The reward map is itself a text holding JSON and is parsed into counts.
    EXPECT_EQ(config->dtcGetMatchMoreReward()[0].second, (NamedInts{{"4001", 2}}));
    EXPECT_EQ(config->dtcGetRoomRandomPowerCount("team"), 5);
    EXPECT_EQ(config->dtcGetRoomRandomPowerCount("free"), 0);
    EXPECT_EQ(config->dtcGetWeatherParticleSwitchState("snow"), 1);
    // Unknown weather counts as switched off, and its support list is absent, not empty.
    EXPECT_EQ(config->dtcGetWeatherParticleSwitchState("fog"), 0);
    EXPECT_EQ(config->dtcGetWeatherParticleSupport("snow"), (std::vector<std::string>{"s1"}));
    EXPECT_FALSE(config->dtcGetWeatherParticleSupport("fog"));
    // The item ids are the keys; the values 1 and 2 are not part of the answer.
    EXPECT_EQ(config->dtcGetPlayerInitItems(), (std::vector<std::string>{"4001", "4002"}));
    // A single last name makes the random choice predictable.
    EXPECT_EQ(config->dtcGetRandomName(), "Only");
    // The protection limit includes the level itself.
    EXPECT_TRUE(config->dtcIsNewProtect(5));
    EXPECT_FALSE(config->dtcIsNewProtect(6));

    EXPECT_EQ(config->dtcGetSigninDayReward(), (NamedTexts{{"7", "r7"}}));  // no activity service
    auto& activities = world.fake<ActivityService, fakes::Activities>();
    // The month key is appended to "user.sign.reward.extra". When empty it leaves the base row,
    // and "_5" selects the row ending in "_5". The reference changes the registered fake, so the
    // next call sees the new key and the reward cannot be cached across months.
    activities.monthKey = "";
    EXPECT_EQ(config->dtcGetSigninDayReward(), (NamedTexts{{"7", "r7"}}));
    activities.monthKey = "_5";
    EXPECT_EQ(config->dtcGetSigninDayReward(), (NamedTexts{{"7", "r7b"}}));

    // A known weather without a switch entry throws, although an unknown weather gives 0.
    auto badWeather = configFrom(R"({"weather.particle": {"snow": {"support": []}}})");
    EXPECT_THROW(badWeather->dtcGetWeatherParticleSwitchState("snow"), KeyNotFoundError);
}

TEST(DataConfigTest, SampleDocumentAnswersEveryGetter) {
    auto doc = json::parse(readSampleData());
    // The table is loaded directly from the sample document's config section, without configFrom,
    // so the required rows must come from the sample itself. The expected values below change
    // whenever that data does.
    DataConfig config;
    config.jsdInit("config", doc.at("config").as_object());
    EXPECT_EQ(config.dtcGetUserLevelUpExp(5), 1500);
    EXPECT_EQ(config.dtcGetAccessoryNeedStar(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(config.dtcGetLevelUpFreeMap().size(), 2u);
    EXPECT_EQ(config.dtcGetTermReward().size(), 2u);
    EXPECT_EQ(config.dtcGetCountry()[0][0].first, "Europe");
    EXPECT_EQ(config.GetAccessoryLvUpCostMap(1, 1)[0], (std::vector<std::string>{"1", "dollar", "150"}));
    EXPECT_EQ(config.dtcGetAgainWinReward(), (std::vector<std::int32_t>{10, 20, 40}));
    EXPECT_TRUE(config.isSeasonShowOnetimeADay());
    EXPECT_FALSE(config.isGmNoticeShowOnetimeADay());
}
