#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <jpeglib.h>

#include "PlayPair.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The run's time of the start of its step `n`; -1 when the step never started.
double stepTime(const std::string& output, int n) {
    const std::regex step(R"(\[(\S+)\] step )" + std::to_string(n) + ": ");
    std::smatch m;
    return std::regex_search(output, m, step) ? std::stod(m[1]) : -1;
}

struct JpegFailure {
    jpeg_error_mgr base;
    std::jmp_buf back;
};

// The size of a JPEG file decoded to its end; none when it is missing or no JPEG.
std::optional<std::pair<int, int>> jpegSize(const std::string& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return std::nullopt;
    jpeg_decompress_struct jpeg{};
    JpegFailure failure{};
    jpeg.err = jpeg_std_error(&failure.base);
    failure.base.error_exit = [](j_common_ptr info) {
        std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->back, 1);
    };
    std::optional<std::pair<int, int>> size;
    if (setjmp(failure.back) == 0) {
        jpeg_create_decompress(&jpeg);
        jpeg_stdio_src(&jpeg, in);
        jpeg_read_header(&jpeg, TRUE);
        jpeg_start_decompress(&jpeg);
        std::vector<JSAMPLE> row(static_cast<std::size_t>(jpeg.output_width) * jpeg.output_components);
        JSAMPROW rows[] = {row.data()};
        while (jpeg.output_scanline < jpeg.output_height) jpeg_read_scanlines(&jpeg, rows, 1);
        jpeg_finish_decompress(&jpeg);
        size = std::pair{static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)};
    }
    jpeg_destroy_decompress(&jpeg);
    std::fclose(in);
    return size;
}

// The client C, with the statistics recorder on, and the room-bot B play one capture room of 20 s.
// C sees both points in the un-captured tint and makes the two markers as the capture widget does;
// its shot sends B onto cp1, alone. The room's next count gives cp1 to B's side: C's ring and cp1's area
// turn red at once while the marker's background keeps its colour until the ring has filled. C's share
// picture is a 650 x 400 JPEG, and the room's end logs the statistics report of both members.
TEST(CaptureRun, TheBotTakesAPointTheClientsMarkerTurnsRedAndTheRoomEndsWithItsReport) {
    DevServerProcess server(DEVSERVER_PATH, {"--room-size", "2", "--room-seconds", "20", "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir clientHome, botHome;
    CommandRun client, bot;
    std::thread player([&] {
        client = runCommand("cd '" + clientHome.str() + "' && " +
                            gameCommand(clientHome, server, TANKCLIENT_PATH,
                                        "--battle-stats --play '" + testPlay("capture.json") + "'"));
    });
    std::thread partner([&] {
        bot = runCommand(gameCommand(botHome, server, ROOMBOT_PATH,
                                     "--name B --script '" + testPlay("capture-bot.json") + "'"));
    });
    player.join();
    partner.join();
    ASSERT_TRUE(client.exitCode == 0 && bot.exitCode == 0) << "C:\n"
                                                           << client.output << "\nB:\n"
                                                           << bot.output << "\nserver:\n"
                                                           << server.output();
    EXPECT_TRUE(has(client.output, "tankclient: play passed")) << client.output;

    // The play file's step 13 held the ring red while the background was still white, and step 14 the
    // background red after it. (The 0.5 s between them is the ring's fill in engine time; the run's
    // stamps are wall-clock frames, too coarse under load to measure it.)
    ASSERT_GE(stepTime(client.output, 15), 0) << client.output;

    EXPECT_EQ(jpegSize(clientHome.str() + "/data/tankclient/shareicon.jpg"), (std::pair{650, 400}));

    // The report names the client "玩家" and the bot by its id, in each of its member lists.
    const std::string botId = playerIdOf(bot.output);
    ASSERT_FALSE(botId.empty()) << bot.output;
    const auto report = client.output.find("log text=战斗前积分:");
    ASSERT_NE(report, std::string::npos) << client.output;
    const std::string text =
        client.output.substr(report, client.output.find("log text=****", report) - report);
    for (const std::string& member : {std::string("玩家"), botId}) {
        const std::regex line("\t" + member + R"( 昵称: \S+  队伍: \d )");
        EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), line), std::sregex_iterator()),
                  4)
            << member << "\n"
            << text;
    }
}

}  // namespace
