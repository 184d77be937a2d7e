/*
 * Builds small path and effect tables from inline JSON and checks which keys are accepted as asset
 * paths and how effect fields are read. A refused path comes back as an empty result, whereas a
 * malformed effect offset already fails while the table is being loaded.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "base/Errors.h"
#include "data/DataAccessor.h"
#include "data/DataParticle.h"
#include "data/DataRes.h"
#include "engine/Debug.h"

using namespace game;

TEST(DataResTest, ResourceKeysArePathsOnlyInsideTheAssetFolder) {
    DataAccessor registry;
    EXPECT_EQ(registry.resGetResPath("Texture/Logo/GameLogo"), "Texture/Logo/GameLogo");
    engine::LogCapture logs;
    for (const char* key : {"../secret", "UI/../../etc/passwd", "/etc/passwd", "http://host/a", "file:a",
                            "C:\\x", "a\\..\\b", ""}) {
        EXPECT_FALSE(registry.resGetResPath(key)) << key;
    }
    EXPECT_TRUE(logs.contains("does not name an asset"));
    // Two dots are refused as a whole path segment, not as the beginning of a longer name.
    EXPECT_EQ(registry.resGetResPath("UI/..icon"), "UI/..icon");

    // Row values may be numbers or padded text; a key without a row stands for itself.
    auto paths = tableFrom<DataRes>("res", R"({"n":12,"k":" UI/k ","up":"../k"})");
    EXPECT_EQ(paths->bufGetPath("n"), "12");
    EXPECT_EQ(paths->bufGetPath("k"), "UI/k");
    EXPECT_EQ(paths->bufGetPath("other"), "other");
    EXPECT_FALSE(paths->bufGetPath("up"));
}

TEST(DataResTest, EffectRows) {
    auto effects = tableFrom<DataParticle>("particle_res", R"({"e":{"hp":"turret_fire","offset":"0, 0.5,1",
        "destroytime":" 2.5 ","resId":"Effect/e"}})");
    const auto& e = effects->ptcGetParticle("e");
    EXPECT_EQ(e.offset.y, 0.5f);
    EXPECT_EQ(e.offset.z, 1.0f);
    EXPECT_FLOAT_EQ(e.destroyTime, 2.5f);
    EXPECT_EQ(e.resId, "Effect/e");
    EXPECT_THROW(effects->ptcGetParticle("f"), KeyNotFoundError);
    // An offset needs three numeric parts: "1,2" is one short, and the x in "1,x,3" is no number.
    for (const char* offset : {"1,2", "1,x,3"}) {
        EXPECT_THROW(
            tableFrom<DataParticle>("particle_res", std::string(R"({"e":{"hp":"","offset":")") + offset +
                                                        R"(","destroytime":0,"resId":""}})"),
            DataLoadError)
            << offset;
    }
}
