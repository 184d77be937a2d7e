// room-bot: a player of the game library that logs in as a guest through the client's own start-up,
// loader and login, then plays a JSON script in a room against the servers (tank-devserver in the tests)
// on the real clock. Prints what it does and what arrives; exits 0 once the script has passed, 1 when it
// fails or times out, 2 on a usage error.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <boost/json.hpp>

#include "base/Services.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/FileText.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "lua/LuaScriptMachine.h"
#include "net/Account.h"
#include "net/Player.h"
#include "platform/DeviceInterface.h"
#include "play/PlayRunner.h"
#include "resources/TankLoader.h"
#include "services/room_team/RoomTeam.h"
#include "services/room_team/RoomTeamServices.h"
#include "startup/ComponentTypes.h"
#include "startup/CompositionRoot.h"
#include "startup/LoginBootstrap.h"
#include "startup/RoomFlowService.h"

namespace {

// The handler does nothing but set this flag, since little else may be done safely inside a signal
// handler. The frame loop in main reads it before each frame, so SIGINT or SIGTERM ends the run
// through the normal teardown, with exit code 1.
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

// The battle's entities as the bot stands in for them: a tank per room member, placed where the room
// service puts it, every call noted.
class BotBattle final : public game::RoomBattle, public game::RoomEntities {
public:
    explicit BotBattle(game::PlayRunner& runner) : runner_(runner) {}

    // The tanks are kept by the runner, not here, so the room services and the script's steps work
    // on the same set. Births, received moves and removals are passed on to it; the empty
    // overrides leave out what needs a real battle scene.
    bool hasEntity(std::int64_t id) override { return runner_.tanks().has(id); }
    std::string entityType(std::int64_t id) override { return hasEntity(id) ? "tank" : ""; }
    // False until the room service has called onInit with the player's own id, and false again
    // once that tank is destroyed.
    bool hasAvatar() override { return hasEntity(runner_.selfId()); }
    void disableAI(std::int64_t) override {}
    void activeAI(std::int64_t) override {}
    void onInit(std::int64_t id, const std::shared_ptr<game::protocol::RoomTank>& tank) override {
        runner_.tanks().born(id, tank);
    }
    void onUpdateTank(std::int64_t, const std::shared_ptr<game::protocol::RoomTank>&) override {}
    void addMovePoints(std::int64_t id, const std::shared_ptr<game::protocol::RoomTank>& received) override {
        runner_.tanks().addMovePoints(id, received);
    }
    void tnkUpdateTankPD(std::int64_t, const std::string&, const std::string&, const std::string&,
                         bool) override {}
    void destroyEntity(std::int64_t id) override { runner_.tanks().destroy(id); }
    void setDirectionY(std::int64_t, float) override {}
    void setPosition(std::int64_t, float, float, float) override {}
    void closeMessageNotice() override {}
    bool playBattleSound(const std::string& name) override {
        runner_.note({"sound", {{"name", name}}});
        return false;
    }

private:
    game::PlayRunner& runner_;
};

// The game manager as the bot sees it: frames are noted; the battle frames load nothing, since the bot
// plays the battle scene itself; everything else goes to the game manager.
class BotFlow final : public game::RoomFlow {
public:
    BotFlow(game::PlayRunner& runner, std::shared_ptr<game::RoomFlow> manager)
        : runner_(runner), manager_(std::move(manager)) {}
    void loadFrame(const std::string& frameName) override {
        // Noted before the name is tested, so a script can wait for a battle frame even though
        // nothing is loaded for it.
        runner_.note({"frame", {{"name", frameName}}});
        // rfind with position 0 matches only at the start of the name: "gf_battle" and
        // "gf_battle_x" give 0 and are skipped, while "x_gf_battle" gives npos and is loaded.
        if (frameName.rfind("gf_battle", 0) != 0) manager_->loadFrame(frameName);
    }
    void gc(bool unloadUnusedAssets, bool gc, float delayTime) override {
        manager_->gc(unloadUnusedAssets, gc, delayTime);
    }
    bool startRoutine(engine::Routine routine, engine::RoutineHandle& handle) override {
        return manager_->startRoutine(std::move(routine), handle);
    }
    void stopRoutine(engine::RoutineHandle& handle) override { manager_->stopRoutine(handle); }
    bool isSimpleOperate() override { return manager_->isSimpleOperate(); }
    int netAlert() override { return manager_->netAlert(); }

private:
    // Held by reference: the runner has to outlive every call the room services make through this
    // object.
    game::PlayRunner& runner_;
    std::shared_ptr<game::RoomFlow> manager_;
};

// Compared with the clock's realtimeSinceStartup, not with a time taken when the frame loop
// begins, so time the clock counted before the loop is part of the allowance.
constexpr double kLoginSeconds = 30.0;  // the loader and the login, before the script starts
constexpr double kFrameSeconds = 1.0 / 60.0;

// script and update have no default, and parseOptions refuses a command line that leaves either
// empty.
struct Options {
    std::string name = "bot";
    std::string script;
    std::string assets = "assets/sample";
    std::string update;  // the version server's base URL
};

// Reads the arguments as name and value pairs; an unknown name refuses the whole line, and a
// repeated one keeps its last value.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const char* value = argv[i + 1];
        if (arg == "--name")
            o.name = value;
        else if (arg == "--script")
            o.script = value;
        else if (arg == "--assets")
            o.assets = value;
        else if (arg == "--update")
            o.update = value;
        else
            return std::nullopt;
    }
    // With the program name counted, complete pairs make argc odd. For "room-bot --script s.json
    // --update" argc is 4: the loop reads the first pair and stops at index 3, and the even count
    // then refuses the dangling option.
    if (argc % 2 == 0 || o.script.empty() || o.update.empty()) return std::nullopt;
    return o;
}

std::string readText(const std::string& file) {
    auto text = engine::readFileText(file);
    if (!text) throw engine::EngineError(file + ": cannot be read");
    return std::move(*text);
}

// Malformed JSON or a missing firstScene throws, as an unreadable file does, so the call belongs
// inside a try.
std::string firstScene(const std::string& assets) {
    const boost::json::value root = boost::json::parse(readText(assets + "/startup.json"));
    return std::string(root.at("firstScene").as_string());
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: room-bot --script FILE.json --update URL [--assets DIR] [--name NAME]\n"
                     "  logs in as a guest through the loader of the version server at URL and plays the "
                     "script\n");
        return 2;
    }
    // Flushed line by line because stdout is buffered in blocks when it goes to a pipe: a parent
    // process sees each line at once, and a killed bot loses none already said.
    const auto say = [name = options->name](const std::string& line) {
        std::fputs(("room-bot " + name + ": " + line + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
    std::optional<game::PlayScript> script;
    try {
        // Parsed before the engine exists, so a bad script ends with code 2 without any login. The
        // optional lets the script outlive the try block until it is moved into the runner.
        script = game::PlayScript::parse(readText(options->script));
    } catch (const std::exception& error) {
        say(std::string("bad script: ") + error.what());
        return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::Clock& clock = engine::Clock::main();
    clock.useRealTime();
    engine::Application::setStreamingAssetsPath(options->assets);
    game::registerComponentTypes(engine::TypeRegistry::global());
    auto world = std::make_unique<engine::Engine>(clock);
    engine::Engine& engine = *world;
    // The bot notes the frames as they are asked for, the battle frames included, which it does not load.
    game::PlayRunner bot(std::move(*script), say, {.watchFrames = false, .watchLog = false});
    {
        // The loader starts the scripts from the bundles it has checked.
        game::SubsystemServices subsystems;
        subsystems.scripts = std::make_shared<game::LuaScriptMachine>(std::nullopt);
        game::composeServices(engine.facility<game::Services>(), std::move(subsystems));
        auto& services = engine.facility<game::Services>();
        const auto battle = std::make_shared<BotBattle>(bot);
        services.provide<game::RoomBattle>(battle);
        services.provide<game::RoomEntities>(battle);
        services.provide<game::RoomFlow>(
            std::make_shared<BotFlow>(bot, std::make_shared<game::RoomFlowService>()));
    }
    engine::SceneManager::setSceneFolder(options->assets + "/scenes");
    try {
        engine::SceneManager::LoadScene(firstScene(options->assets));
    } catch (const std::exception& e) {
        say(std::string("cannot start: ") + e.what());
        return 1;
    }
    engine::GameObject* holder = engine.createObject("LoginBootstrap");
    // The frame loop keeps the raw login pointer and polls it until the login is done, so its
    // object must survive the scene changes made meanwhile.
    engine::Object::DontDestroyOnLoad(holder);
    auto* login = holder->AddComponent<game::LoginBootstrap>();
    game::TankLoader::Settings loader;
    // Drops a single trailing slash: "base/" becomes "base", and "base//" becomes "base/".
    loader.hostUrl = options->update.ends_with('/') ? options->update.substr(0, options->update.size() - 1)
                                                    : options->update;
    loader.version = game::DeviceInterface::GetBundleVersion();
    loader.assetFolder = std::filesystem::path(engine::Application::persistentDataPath()) / "assets";
    loader.shippedFolder = options->assets;
    // Hands the login the runner's own network library, before the first engine step can run the
    // component.
    login->configure(&bot.netLibrary(), loader);

    // Stays 1 for a quit, a signal or a failed login; only a passed script makes it 0.
    int result = 1;
    bool playing = false;
    while (!engine.hasQuit() && !stopRequested) {
        const double frameStart = clock.realtimeSinceStartup();
        engine.step();
        const double now = clock.realtimeSinceStartup();
        if (!playing) {
            const game::Player* player = game::Player::current();
            // A successful login state is not enough: the player's user and its room team must
            // exist too before the script may start.
            const bool in =
                game::Account::instance().loginHandle.loginState == game::LoginState::LS_SUCCESS && player &&
                player->user && game::RoomTeam::of(game::Player::current());
            if (in) {
                // Set once and never cleared, so start runs a single time; the first update
                // follows in the same frame.
                playing = true;
                bot.start(now);
            } else if (login->stopReason() ||
                       (login->loaderState() && *login->loaderState() != game::LoadState::LS_OK) ||
                       now > kLoginSeconds) {
                // Reached when the login reports a stop reason, the loader has a state other than
                // LS_OK, or the time is up. A loader with no state yet counts as still working.
                say("the login did not succeed");
                break;
            }
        }
        if (playing) {
            const auto status = bot.update(now);
            if (status != game::PlayRunner::Status::Running) {
                result = status == game::PlayRunner::Status::Passed ? 0 : 1;
                say(result == 0 ? "passed" : "failed");
                break;
            }
        }
        // Sleeps for what is left of the frame: 5 ms of work leaves about 11.7 ms of 16.7. A 20 ms
        // frame gives a negative rest, so the next starts at once and the lost time is not made
        // up.
        const double spare = kFrameSeconds - (clock.realtimeSinceStartup() - frameStart);
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    engine.requestQuit();
    world.reset();
    return result;
}
