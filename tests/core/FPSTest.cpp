#include "core/FPS.h"

#include "EngineWorld.h"

namespace game {
namespace {

class FPSTest : public EngineWorld {};

TEST_F(FPSTest, RangeLabels) {
    FPS* fps = world->createObject("FPS")->AddComponent<FPS>();
    const std::pair<int, const char*> cases[] = {
        {120, ">=40"}, {40, ">=40"},  {39, "30~39"}, {30, "30~39"}, {29, "20~29"},
        {20, "20~29"}, {19, "10~19"}, {10, "10~19"}, {9, "5~9"},    {5, "5~9"},
        {4, "1~4"},    {1, "1~4"},    {0, "1~4"},    {-3, "1~4"},
    };
    for (const auto& [value, label] : cases) {
        fps->averagefps = value;
        EXPECT_EQ(fps->getFPSRange(), label) << value;
    }
}

TEST_F(FPSTest, AverageSinceStartUpRefreshedEverySecond) {
    FPS* fps = world->createObject("FPS")->AddComponent<FPS>();
    EXPECT_EQ(FPS::instance(), fps);
    EXPECT_EQ(fps->averagefps, 0);
    frame(0.02);  // the first update runs at once: 1 frame in 0.02 s
    EXPECT_EQ(fps->averagefps, 50);
    run(0.9, 0.05);  // 18 frames more; no update before a second has passed
    EXPECT_EQ(fps->averagefps, 50);
    run(0.1, 0.05);  // 2 more: 21 frames in 1.02 s
    EXPECT_EQ(fps->averagefps, 21);
}

}  // namespace
}  // namespace game
