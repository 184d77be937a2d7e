#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/HeldPort.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::string sampleAssets() {
    return std::string(GAME_SOURCE_DIR) + "/assets/sample";
}

// A run of tankclient with its data and cache folders under `home`; standard output in `output`, the
// standard error alone in `errors`.
struct SplitRun {
    int exitCode = -1;
    std::string output, errors;
};
SplitRun runClient(const TempDir& home, const std::string& arguments, const std::string& dataHome = "") {
    const fs::path errors = home.path() / "stderr.txt";
    const CommandRun run = runCommand(
        "XDG_DATA_HOME='" + (dataHome.empty() ? home.str() + "/data" : dataHome) + "' XDG_CACHE_HOME='" +
        home.str() + "/cache' '" + TANKCLIENT_PATH + "' " + arguments + " 2>'" + errors.string() + "'");
    return {run.exitCode, run.output, slurp(errors)};
}

std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

namespace {

// prefs-kill `mode` with the volume `value`, killed with SIGKILL as soon as it prints `line` (within about
// 20 s); then what a new run reads from the disk.
void expectVolumeOutlivesAKill(const std::string& mode, const std::string& value, const std::string& line) {
    TempDir home;
    const std::string env =
        "XDG_DATA_HOME='" + home.str() + "/data' XDG_CACHE_HOME='" + home.str() + "/cache' ";
    const std::string out = home.str() + "/" + mode + ".txt";
    const CommandRun kill =
        runCommand("(" + env + "'" + PREFSKILL_PATH + "' " + mode + " " + value + " > '" + out +
                   "' & pid=$!; for i in $(seq 400); do grep -q '" + line + "' '" + out +
                   "' && break; sleep 0.05; done; kill -9 $pid; wait $pid; echo \"status $?\")");
    EXPECT_TRUE(has(slurp(out), line)) << kill.output;
    EXPECT_TRUE(has(kill.output, "status 137")) << kill.output;
    const CommandRun get = runCommand(env + "'" + PREFSKILL_PATH + "' get");
    EXPECT_EQ(get.output, "volume " + value + "\n");
}

}  // namespace

// A phone kills a paused application without a word: the volume changed just before is kept.
TEST(SavedStateRun, AKillRightAfterAVolumeChangeKeepsTheValue) {
    expectVolumeOutlivesAKill("set", "0.25", "volume set");
}

// A running application may be killed too: a volume change reaches the disk on its own, without a pause
// or a quit, and outlives a SIGKILL.
TEST(SavedStateRun, AKillOfARunningClientAfterAVolumeChangeKeepsTheValue) {
    expectVolumeOutlivesAKill("run", "0.75", "volume on disk");
}

// The asset host serves a bundle whose bytes differ from the asset list: the update names the file and
// its digest failure on the standard error, and nothing of the update is installed.
TEST(SavedStateRun, ATamperedBundleIsRefusedByNameAndNothingIsInstalled) {
    TempDir hosted, home;
    for (const auto& item : fs::directory_iterator(SAMPLE_BUNDLE_DIR))
        fs::copy(item.path(), hosted.path() / item.path().filename());
    std::string lua = slurp(hosted.path() / "lua.pkg");
    ASSERT_FALSE(lua.empty());
    lua.back() ^= 1;
    std::ofstream(hosted.path() / "lua.pkg", std::ios::binary) << lua;
    DevServerProcess server(DEVSERVER_PATH, {"--assets", hosted.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();

    const SplitRun run = runClient(
        home, "--assets '" + sampleAssets() + "' --update http://127.0.0.1:" + std::to_string(server.http));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(has(run.errors, "lua.pkg refused: its size or digest differs from the asset list"))
        << run.errors;
    // The loader's end state is the network's, as the network did not start; the cause came first.
    EXPECT_TRUE(has(run.output, "loader ended with LS_NET_EXCEPTION")) << run.output;
    const fs::path assets = home.path() / "data/tankclient/assets";
    EXPECT_FALSE(fs::exists(assets / "lua.pkg"));
    EXPECT_FALSE(fs::exists(assets / "assets.json.pkg"));
    EXPECT_FALSE(fs::exists(assets / ".staging"));
}

// A bundle damaged on disk after its download is fetched again at the next start, before anything
// opens it, though the versions say the folder is up to date.
TEST(SavedStateRun, AStoredBundleDamagedSinceItsDownloadIsFetchedAgain) {
    TempDir home;
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    const std::string args =
        "--assets '" + sampleAssets() + "' --update http://127.0.0.1:" + std::to_string(server.http);
    ASSERT_EQ(runClient(home, args).exitCode, 0);
    const fs::path stored = home.path() / "data/tankclient/assets/lua.pkg";
    std::string bytes = slurp(stored);
    ASSERT_FALSE(bytes.empty());
    bytes.back() ^= 1;
    std::ofstream(stored, std::ios::binary | std::ios::trunc) << bytes;

    const SplitRun again = runClient(home, args);
    EXPECT_EQ(again.exitCode, 0) << again.output << again.errors;
    EXPECT_EQ(slurp(stored), slurp(fs::path(SAMPLE_BUNDLE_DIR) / "lua.pkg"));
}

TEST(DiagnosisRun, LogShowsTheClientsLog) {
    TempDir home;
    const std::string args = "--assets '" + sampleAssets() + "' --frames 30";
    const SplitRun quiet = runClient(home, args);
    const SplitRun logged = runClient(home, args + " --log");
    EXPECT_EQ(logged.exitCode, 0) << logged.output << logged.errors;
    EXPECT_FALSE(has(quiet.output + quiet.errors, "dev country:")) << quiet.output;
    EXPECT_TRUE(has(logged.output + logged.errors, "dev country:")) << logged.output;
}

// Whatever the log switch, a run that cannot go on says why in one line on the standard error.
TEST(DiagnosisRun, AnUnusableFolderEndsTheRunWithOneLineNamingIt) {
    TempDir home;
    std::ofstream(home.path() / "plain-file") << "not a folder";
    struct Case {
        std::string arguments, dataHome, named;
    };
    const std::vector<Case> cases = {
        {"--assets '" + home.str() + "/missing' --frames 5", "", "missing"},
        {"--assets '" + sampleAssets() + "' --frames 5", home.str() + "/plain-file", "plain-file"},
        {"--assets '" + sampleAssets() + "' --frames 5", "/proc/self", "/proc/self"},
    };
    for (const Case& c : cases) {
        const SplitRun run = runClient(home, c.arguments, c.dataHome);
        EXPECT_EQ(run.exitCode, 1) << c.arguments << run.output;
        EXPECT_EQ(lines(run.errors), 1u) << run.errors;
        EXPECT_TRUE(has(run.errors, "tankclient: cannot start")) << run.errors;
        EXPECT_TRUE(has(run.errors, c.named)) << run.errors;
    }
}

TEST(DiagnosisRun, AnUnreachableServerIsNamedOnTheStandardError) {
    TempDir home;
    const HeldPort refusing(SOCK_STREAM);
    ASSERT_GT(refusing.port(), 0);
    const std::string address = "127.0.0.1:" + std::to_string(refusing.port());
    const SplitRun run = runClient(home, "--assets '" + sampleAssets() + "' --update http://" + address);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(lines(run.errors), 1u) << run.errors;
    EXPECT_TRUE(has(run.errors, address)) << run.errors;

    // Without the loader no game data is loaded and no login could enter the game: said at once.
    const SplitRun direct = runClient(home, "--assets '" + sampleAssets() + "' --server " + address);
    EXPECT_EQ(direct.exitCode, 2) << direct.output;
    EXPECT_EQ(direct.errors,
              "tankclient: --server " + address +
                  ": without --update URL there is no game data, and no login can enter the game\n");
}

// Two offline runs of the local team room on the manual clock play the same battle from the room's
// entry on, frame for frame, however many frames their logins took. Each has a server of its own, so
// that both play the same first guest.
TEST(DiagnosisRun, AManualClockRunRepeatsFromTheLocalRoomsEntry) {
    // Each run's output, with its own home folder named "HOME" (the logs name files in it).
    auto play = [](CommandRun& run) {
        DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1"});
        ASSERT_TRUE(server.started()) << server.output();
        TempDir home;
        run = runCommand(gameCommand(home, server, TANKCLIENT_PATH,
                                     "--manual-clock 42 --play '" + sampleAssets() + "/play/pveteam.json'"));
        for (std::size_t at = run.output.find(home.str()); at != std::string::npos;
             at = run.output.find(home.str(), at))
            run.output.replace(at, home.str().size(), "HOME");
    };
    CommandRun a, b;
    std::thread first([&] { play(a); });
    std::thread second([&] { play(b); });
    first.join();
    second.join();
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    auto afterEntry = [](const std::string& output) {
        const auto at = output.find("tankclient: local room entered");
        const std::string rest = at == std::string::npos ? std::string() : output.substr(at);
        static const std::regex line(R"(tankclient: play: .*)");
        std::string playLines;
        for (std::sregex_iterator it(rest.begin(), rest.end(), line), end; it != end; ++it)
            playLines += it->str() + "\n";
        return playLines;
    };
    EXPECT_GT(lines(afterEntry(a.output)), 100u) << a.output;
    EXPECT_EQ(afterEntry(a.output), afterEntry(b.output));
}
