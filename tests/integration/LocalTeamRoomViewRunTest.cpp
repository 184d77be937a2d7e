#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PlayPair.h"
#include "engine/ui/Bitmap.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

// How many pixels of the picture have about that colour.
std::size_t pixelsOf(const engine::ui::Bitmap& picture, int r, int g, int b) {
    std::size_t n = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto p = picture.pixel(x, y);
            n += std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
        }
    return n;
}

// Six seconds into the local team room: the tanks' animators have every parameter the tanks
// set, and the view behind the player's tank draws it, its teammates and its enemies each in a colour
// of their own (green, blue, red; the tops of the models in their own colour).
TEST(LocalTeamRoomViewRun, TheTanksAnimateWithoutMissingParametersAndShowTheirSides) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const std::string shot = home.str() + "/view.png";
    const CommandRun run = runCommand(
        "cd '" + home.str() + "' && " +
        gameCommand(home, server, TANKCLIENT_PATH, "--play '" + testPlay("pveteam-view.json") + "'"));
    ASSERT_NE(count(run.output, "level=map_pveteam offline=true members=4"), 0u) << run.output;
    EXPECT_EQ(count(run.output, "does not exist."), 0u) << run.output;
    const auto view = engine::ui::Bitmap::readPng(shot);
    ASSERT_TRUE(view) << run.output;
    EXPECT_GT(pixelsOf(*view, 51, 191, 77), 100u);   // the player's own tank
    EXPECT_GT(pixelsOf(*view, 64, 140, 242), 200u);  // its two teammates
    EXPECT_GT(pixelsOf(*view, 217, 64, 51), 5u);     // the two enemies, far ahead
}

}  // namespace
