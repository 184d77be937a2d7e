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

#include "RoomBotScript.h"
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
#include "resources/TankLoader.h"
#include "services/room_team/RoomTeam.h"
#include "startup/ComponentTypes.h"
#include "startup/CompositionRoot.h"
#include "startup/LoginBootstrap.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

constexpr double kLoginSeconds = 30.0;  // the loader and the login, before the script starts
constexpr double kFrameSeconds = 1.0 / 60.0;

struct Options {
    std::string name = "bot";
    std::string script;
    std::string assets = "assets/sample";
    std::string update;  // the version server's base URL
};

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
    if (argc % 2 == 0 || o.script.empty() || o.update.empty()) return std::nullopt;
    return o;
}

std::string readText(const std::string& file) {
    auto text = engine::readFileText(file);
    if (!text) throw engine::EngineError(file + ": cannot be read");
    return std::move(*text);
}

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
    const auto say = [name = options->name](const std::string& line) {
        std::fputs(("room-bot " + name + ": " + line + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
    std::optional<roombot::Script> script;
    try {
        script = roombot::Script::parse(readText(options->script));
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
    roombot::RoomBot bot(options->name, std::move(*script), say);
    {
        // The loader starts the scripts from the bundles it has checked.
        game::SubsystemServices subsystems;
        subsystems.scripts = std::make_shared<game::LuaScriptMachine>(std::nullopt);
        game::composeServices(engine.facility<game::Services>(), std::move(subsystems));
        bot.install(engine.facility<game::Services>());
    }
    engine::SceneManager::setSceneFolder(options->assets + "/scenes");
    try {
        engine::SceneManager::LoadScene(firstScene(options->assets));
    } catch (const std::exception& e) {
        say(std::string("cannot start: ") + e.what());
        return 1;
    }
    engine::GameObject* holder = engine.createObject("LoginBootstrap");
    engine::Object::DontDestroyOnLoad(holder);
    auto* login = holder->AddComponent<game::LoginBootstrap>();
    game::TankLoader::Settings loader;
    loader.hostUrl = options->update.ends_with('/') ? options->update.substr(0, options->update.size() - 1)
                                                    : options->update;
    loader.version = game::DeviceInterface::GetBundleVersion();
    loader.assetFolder = std::filesystem::path(engine::Application::persistentDataPath()) / "assets";
    loader.shippedFolder = options->assets;
    login->configure(&bot.netLibrary(), loader);

    int result = 1;
    bool playing = false;
    while (!engine.hasQuit() && !stopRequested) {
        const double frameStart = clock.realtimeSinceStartup();
        engine.step();
        const double now = clock.realtimeSinceStartup();
        if (!playing) {
            const game::Player* player = game::Player::current();
            const bool in =
                game::Account::instance().loginHandle.loginState == game::LoginState::LS_SUCCESS && player &&
                player->user && game::RoomTeam::of(game::Player::current());
            if (in) {
                playing = true;
                bot.start(now);
            } else if (login->stopReason() ||
                       (login->loaderState() && *login->loaderState() != game::LoadState::LS_OK) ||
                       now > kLoginSeconds) {
                say("the login did not succeed");
                break;
            }
        }
        if (playing) {
            const auto status = bot.update(now);
            if (status != roombot::RoomBot::Status::Running) {
                result = status == roombot::RoomBot::Status::Passed ? 0 : 1;
                say(result == 0 ? "passed" : "failed");
                break;
            }
        }
        const double spare = kFrameSeconds - (clock.realtimeSinceStartup() - frameStart);
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    engine.requestQuit();
    world.reset();
    return result;
}
