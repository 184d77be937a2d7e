#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

// Two `tankclient --play` clients against one dev server, and what their runs printed.

inline std::string samplePlay(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/assets/sample/play/" + name;
}

// A play file of the tests' own (tests/integration/play/).
inline std::string testPlay(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/tests/integration/play/" + name;
}

// How often `part` stands in `text`.
inline std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A play run in the player's home folder, where its screenshots land; `file` is a sample play file's
// name or a path.
inline std::string playCommand(const TempDir& home, const DevServerProcess& server, const std::string& file) {
    const std::string path = file.front() == '/' ? file : samplePlay(file);
    return "cd '" + home.str() + "' && " +
           gameCommand(home, server, TANKCLIENT_PATH, "--play '" + path + "'");
}

struct HeldPose {
    double x = 0, z = 0, yaw = 0;
};

// The places of the scene objects of the run's held expectations, in order.
inline std::vector<HeldPose> heldPoses(const std::string& output) {
    static const std::regex held(R"(held: .* x=(\S+) y=\S+ z=(\S+) yaw=(\S+))");
    std::vector<HeldPose> poses;
    for (std::sregex_iterator it(output.begin(), output.end(), held), end; it != end; ++it)
        poses.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return poses;
}

// The player's id as the run announced it; empty when it did not start.
inline std::string playerIdOf(const std::string& output) {
    static const std::regex playing(R"(playing \d+ steps as .* \(id (\d+),)");
    std::smatch m;
    return std::regex_search(output, m, playing) ? m[1].str() : std::string();
}

// Two clients playing their sample play files in one room of two, and what the room server printed
// meanwhile; each client has ended with success.
struct PairRun {
    CommandRun a, b;
    std::string server;
    bool passed = false;
};
// `meanwhile` runs while the clients play, with the server.
inline PairRun playPair(const std::string& fileA, const std::string& fileB,
                        const std::vector<std::string>& serverOptions = {"--room-size", "2", "--room-seconds",
                                                                         "30", "--new-guide", "1"},
                        const std::function<void(DevServerProcess&)>& meanwhile = {}) {
    PairRun run;
    DevServerProcess server(DEVSERVER_PATH, serverOptions);
    EXPECT_TRUE(server.started()) << server.output();
    if (!server.started()) return run;
    TempDir homeA, homeB;
    std::thread first([&] { run.a = runCommand(playCommand(homeA, server, fileA)); });
    std::thread second([&] { run.b = runCommand(playCommand(homeB, server, fileB)); });
    if (meanwhile) meanwhile(server);
    first.join();
    second.join();
    run.server = server.output();
    EXPECT_EQ(run.a.exitCode, 0) << run.a.output;
    EXPECT_EQ(run.b.exitCode, 0) << run.b.output;
    run.passed = run.a.exitCode == 0 && run.b.exitCode == 0;
    return run;
}
