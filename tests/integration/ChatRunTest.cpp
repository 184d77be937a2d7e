#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "PlayPair.h"

namespace {

std::string chatPlayCommand(const TempDir& home, const DevServerProcess& server, const std::string& file) {
    // In the player's home folder, where its screenshots land.
    return "cd '" + home.str() + "' && " +
           gameCommand(home, server, TANKCLIENT_PATH, "--play '" + testPlay(file) + "'");
}

// Two players in the world chat: B's line reaches A, A reports it through the line's menu (the server
// takes one report), then A sends "hi <b>" from the chat window's input and send button, and B's world
// tab shows it as text, not as markup. A then renames itself, paying the cost its window shows.
TEST(ChatRun, AWorldLineAReportAndAMarkupLineBetweenTwoClients) {
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir homeA, homeB;
    CommandRun a, b;
    std::thread first([&] { a = runCommand(chatPlayCommand(homeA, server, "chat-a.json")); });
    std::thread second([&] { b = runCommand(chatPlayCommand(homeB, server, "chat-b.json")); });
    first.join();
    second.join();
    const std::string log = server.output();
    EXPECT_EQ(a.exitCode, 0) << a.output;
    EXPECT_EQ(b.exitCode, 0) << b.output;
    const std::string idA = playerIdOf(a.output);
    ASSERT_FALSE(idA.empty()) << a.output;
    EXPECT_EQ(count(log, "chat report by " + idA + ": code 1"), 1u) << log;
    EXPECT_EQ(count(log, "chat report by "), 1u) << log;
    EXPECT_GT(homeA.read("chat-report.png").size(), 1000u);
    EXPECT_EQ(count(log, "rename by "), 1u) << log;
    EXPECT_NE(log.find("rename by " + idA + ": code 1, nickname Renamed A, crystal "), std::string::npos)
        << log;
}

}  // namespace
