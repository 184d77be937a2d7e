/*
 * Checks weighted emote selection, touch reactions and the rewards of actions. The animation rows
 * live in static state of DataAnimation, so the object returned by tableFrom is dropped and the
 * static methods are asked directly; each successful load therefore affects later calls. Random
 * choices are made repeatable by seeding the engine's generator before each draw. Action rewards
 * need no such setup and are read from the table object.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataAction.h"
#include "data/DataAnimation.h"
#include "engine/Random.h"
#include "support/TestServices.h"

using namespace game;

namespace {

// Seeds the engine's generator so that its next draw of a weight point is `wanted`.
void seedForDraw(engine::Random& random, std::int32_t wanted) {
    // Seeds are tried in turn until the first draw is the wanted one. The value must lie between 1
    // and EmoteBaseWeight, or the loop never ends.
    for (std::uint64_t seed = 0;; ++seed) {
        random.seed(seed);
        if (random.between(1, DataAnimation::EmoteBaseWeight) != wanted) continue;
        // The trial draw has already advanced the generator, so it is seeded again to make the
        // same number come up for the code under test.
        random.seed(seed);
        return;
    }
}

}  // namespace

TEST(DataAnimationTest, WeightedEmotes) {
    TestServices world;
    auto& random = engine::Random::current();
    tableFrom<DataAnimation>("animation", R"({
        "k": [{"facial":"baby@emote_happy","weight":"300","sound":"s1","sound_loop":"1"},
              {"facial":"emote_cry","weight":"","sound":"","sound_loop":"1"},
              {"facial":"emote_cry","weight":"700","sound":"s2","sound_loop":true}],
        "short": [{"facial":"emote_sleep","weight":"100","sound":"","sound_loop":"1.0"}],
        "baby@touch_head": [{"facial":"baby@emote_dizzy","weight":"1000","sound":"","sound_loop":"0"}]})");
    ASSERT_EQ(DataAnimation::animationInfos().at("k").size(), 2u);  // the entry without weight is skipped
    std::string emote, sound;
    bool loop = false;
    // Weights add up in row order: 300 gives the first emote draws 1 to 300, and 700 gives the
    // second 301 to 1000. Both edges are tested. sound_loop "1" means looping, whereas the JSON
    // value true does not.
    const std::tuple<std::int32_t, const char*, bool> draws[] = {{1, "baby@emote_happy", true},
                                                                 {300, "baby@emote_happy", true},
                                                                 {301, "emote_cry", false},
                                                                 {1000, "emote_cry", false}};
    for (const auto& [r, name, looping] : draws) {
        seedForDraw(random, r);
        DataAnimation::anmGetEmoteIdByAnimationKey("k", emote, sound, loop);
        EXPECT_EQ(emote, name) << r;
        EXPECT_EQ(loop, looping) << r;
    }
    // This list covers only 1 to 100, so a draw of 500 falls past its end and yields the fallback
    // emote without a loop.
    seedForDraw(random, 500);
    DataAnimation::anmGetEmoteIdByAnimationKey("short", emote, sound, loop);
    EXPECT_EQ(emote, "emote_common1");
    EXPECT_FALSE(loop);
    // The row's facial has the "baby@" prefix, which is removed before the enum value is found.
    EXPECT_EQ(DataAnimation::anmGetEmoteIdByTouchId(TouchState::TOUCH_HEAD), MorphState::emote_dizzy);
    // No touch gives NONE without needing a row, but a real touch state without a row throws.
    EXPECT_EQ(DataAnimation::anmGetEmoteIdByTouchId(TouchState::TOUCH_NONE), MorphState::NONE);
    EXPECT_THROW(DataAnimation::anmGetEmoteIdByTouchId(TouchState::TOUCH_BODY), KeyNotFoundError);
    EXPECT_EQ(DataAnimation::anmGetSoundKey("k", "emote_cry"), "s2");
    EXPECT_EQ(DataAnimation::anmGetSoundKey("k", "none"), "");

    EXPECT_EQ(DataAnimation::mamGetEnumValue("baby@emote_show1", true), MorphState::emote_show1);
    // With false the prefix stays on, and the full text names no enum value.
    EXPECT_THROW(DataAnimation::mamGetEnumValue("baby@emote_show1", false), ArgumentError);
    // Each key must hold a list, and an object is refused. The next check requires that a refused
    // load leaves the earlier rows in place.
    EXPECT_THROW(tableFrom<DataAnimation>("animation", R"({"bad": {}})"), DataLoadError);
    EXPECT_TRUE(DataAnimation::animationInfos().contains("k")) << "a failed load keeps the table";

    tableFrom<DataAnimation>("animation", R"({"other": []})");
    EXPECT_FALSE(DataAnimation::animationInfos().contains("k")) << "a load replaces the earlier rows";
}

TEST(DataAnimationTest, ActionRewards) {
    const char* reward = R"({"1":["a","b"]})";
    auto actions = tableFrom<DataAction>(
        "action",
        fmt::format(
            R"({{"action_01":{{"id":"action_01","name":"n","desp":"d","start":1,"last":2,"rewardtime":3,
            "terms":4,"reward":{0}}},"action_02":{{"id":"action_02","name":"n","desp":"d","start":1,"last":2,
            "rewardtime":3,"terms":4,"reward":{0}}},"dup":{{"id":"dup","name":"n","desp":"d","start":1,"last":2,
            "rewardtime":3,"terms":4,"reward":{{"1":"x","01":"y"}}}}}})",
            reward));
    EXPECT_EQ(actions->getActReward("action_01")[1], (std::vector<std::string>{"a", "b"}));
    // Both actions have an identical reward, but action_01 gets its elements as separate texts,
    // while action_02 gets the whole array as one text.
    EXPECT_EQ(actions->getActReward("action_02")[1], (std::vector<std::string>{R"(["a","b"])"}));
    // The keys "1" and "01" are different in JSON but are the same number, so they collide when
    // the reward map is built, not at load.
    EXPECT_THROW(actions->getActReward("dup"), ArgumentError);
    EXPECT_EQ(actions->getActTerms("action_01"), 4);
    EXPECT_THROW(actions->actGetInfo("none"), KeyNotFoundError);
}
