#include <fmt/format.h>
#include <algorithm>
#include <boost/json.hpp>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/Services.h"
#include "battle/flow/GFLogin.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/FileText.h"
#include "engine/GameObject.h"
#include "engine/Phone.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/WebRequest.h"
#include "engine/render/TopDownView.h"
#include "engine/ui/Font.h"
#include "engine/ui/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "lua/LuaScriptMachine.h"
#include "net/Account.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "platform/DeviceInterface.h"
#include "play/PlayRunner.h"
#include "resources/AssetBundleLoadOperation.h"
#include "resources/TankLoader.h"
#include "services/room_team/RoomTeam.h"
#include "startup/ComponentTypes.h"
#include "startup/CompositionRoot.h"
#include "startup/GameManager.h"
#include "startup/InitGame.h"
#include "startup/LoginBootstrap.h"
#include "ui/InformWindow.h"
#include "ui/UIManager.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

struct Options {
    std::string assets = "assets/sample";
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::string> screenshot;
    std::optional<long> screenshotAt;  // default: the last frame
    std::optional<std::string> inputScript;
    std::string server;  // HOST:PORT of the login server; empty: no network
    std::string update;  // base URL of the version server: the loader runs, the reply names the login server
    std::string level;   // with --update: once in the garage, this level is loaded from its bundle
    std::string play;    // with a server: a play file whose steps run once logged in
    bool battleStats = false;   // the battle statistics recorder and the logs on
    bool log = false;           // the client's log on
    bool accountLogin = false;  // the login screen with the account part, in place of the channel's own
    // Each frame advances the clock by exactly one frame's time and the engine's random numbers start
    // from this seed: a run that talks to nobody repeats frame for frame.
    std::optional<std::uint64_t> manualClockSeed;
};

constexpr double kDefaultSeconds = 3.0;  // a run without limits still ends by itself
constexpr double kLoginSeconds = 30.0;   // a run against a server ends once logged in, or after this
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::int64_t kManualClockStartMs = 1767225600000;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kManualPlayStartFrameCycle = 1500;    // 30 s of fixed steps

void usage() {
    std::fprintf(
        stderr,
        "usage: tankclient [--assets DIR] [--frames N] [--seconds S] [--screenshot FILE.png "
        "[--screenshot-at FRAME]] [--input SCRIPT.json] [--server HOST:PORT] [--update URL [--level "
        "NAME]] [--play FILE.json] [--battle-stats] [--log] [--manual-clock SEED] [--account-login]\n");
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--battle-stats" || arg == "--log") {
            (arg == "--log" ? o.log : o.battleStats) = true;
            continue;
        }
        if (arg == "--account-login") {
            o.accountLogin = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        char* end = nullptr;
        if (arg == "--assets") {
            o.assets = value;
        } else if (arg == "--frames") {
            const long n = std::strtol(value, &end, 10);
            if (*end || n < 0) return std::nullopt;
            o.frames = n;
        } else if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--screenshot-at") {
            const long n = std::strtol(value, &end, 10);
            if (*end || n < 1) return std::nullopt;
            o.screenshotAt = n;
        } else if (arg == "--input") {
            o.inputScript = value;
        } else if (arg == "--server") {
            o.server = value;
        } else if (arg == "--update") {
            // An empty address would silently run offline, which is not what was asked for.
            if (!*value) {
                std::fputs("tankclient: --update needs the version server's URL, and \"\" names none\n",
                           stderr);
                return std::nullopt;
            }
            o.update = value;
        } else if (arg == "--level") {
            o.level = value;
        } else if (arg == "--play") {
            o.play = value;
        } else if (arg == "--manual-clock") {
            const unsigned long long seed = std::strtoull(value, &end, 10);
            if (*end || *value == '-') return std::nullopt;
            o.manualClockSeed = seed;
        } else if (arg == "--seconds") {
            const double s = std::strtod(value, &end);
            if (*end || !(s >= 0)) return std::nullopt;
            o.seconds = s;
        } else {
            return std::nullopt;
        }
    }
    if (o.screenshotAt && !o.screenshot) return std::nullopt;
    if (!o.level.empty() && o.update.empty()) return std::nullopt;
    if (!o.play.empty() && o.server.empty() && o.update.empty()) return std::nullopt;
    if (!o.frames && !o.seconds && o.server.empty() && o.update.empty()) o.seconds = kDefaultSeconds;
    return o;
}

// Why a file could not be read, from the error of the failed open or read.
std::string unreadable(int error) {
    switch (error) {
        case ENOENT:
            return "no such file";
        case EACCES:
            return "not readable (permission denied)";
        case EISDIR:
            return "a folder, not a file";
        default:
            return std::string("cannot be read: ") + std::strerror(error);
    }
}

std::string readText(const std::string& file) {
    errno = 0;
    auto text = engine::readFileText(file);
    if (!text) throw engine::EngineError(file + ": " + unreadable(errno));
    return std::move(*text);
}

// The asset folder's "startup.json" names the first level: {"firstScene": "Startup"}.
std::string firstScene(const std::string& assets) {
    const std::string file = assets + "/startup.json";
    boost::system::error_code ec;
    const boost::json::value root = boost::json::parse(readText(file), ec);
    const auto* scene = !ec && root.is_object() ? root.as_object().if_contains("firstScene") : nullptr;
    if (!scene || !scene->is_string()) throw engine::EngineError(file + ": needs a \"firstScene\" name");
    return std::string(scene->as_string());
}

// The program's own lines go straight to the standard output: the game switches the engine's log
// off once it starts.
void say(const std::string& line) {
    std::fputs(("tankclient: " + line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// A failure that ends the run: its cause also as one line on the standard error.
void sayFailure(const std::string& line) {
    say(line);
    std::fputs(("tankclient: " + line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

// A play file read and checked whole; nothing, with the reason on the standard error, when it cannot be
// read or a step is bad.
std::optional<game::PlayScript> readPlayScript(const std::string& file) {
    std::string text;
    try {
        text = readText(file);
    } catch (const engine::EngineError& error) {
        sayFailure(error.what());  // names the file
        return std::nullopt;
    }
    try {
        return game::PlayScript::parse(text);
    } catch (const std::exception& error) {
        sayFailure(file + ": " + error.what());
        return std::nullopt;
    }
}

// The data folder takes a file written the way the client writes its saved state; the probe goes again.
std::optional<std::string> dataFolderFault() {
    const std::string folder = engine::Application::persistentDataPath();
    const std::string probe = folder + "/.write-probe";
    std::string why;
    if (!engine::writeFileAtomically(probe, "probe", 0600, &why)) return folder + ": " + why;
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return std::nullopt;
}

void screenshot(const std::string& file, long frame) {
    if (engine::ui::writeScreenshot(file))
        say(fmt::format("screenshot of frame {} written to {}", frame, file));
    else
        say("screenshot cannot be written to " + file);
}

const char* loginStateName(game::LoginState state) {
    switch (state) {
        case game::LoginState::LS_NONE:
            return "LS_NONE";
        case game::LoginState::LS_LOGGING:
            return "LS_LOGGING";
        case game::LoginState::LS_SUCCESS:
            return "LS_SUCCESS";
        case game::LoginState::LS_FAILED:
            return "LS_FAILED";
        case game::LoginState::LS_VERIFY_FAILED:
            return "LS_VERIFY_FAILED";
    }
    return "?";
}

// The loader keeps its downloads in the persistent folder and finds the shipped bundles beside the
// client's asset folder.
game::TankLoader::Settings loaderSettings(const std::string& url, const std::string& assets) {
    game::TankLoader::Settings settings;
    settings.hostUrl = url.ends_with('/') ? url.substr(0, url.size() - 1) : url;
    settings.version = game::DeviceInterface::GetBundleVersion();
    settings.assetFolder = std::filesystem::path(engine::Application::persistentDataPath()) / "assets";
    settings.shippedFolder = assets;
    return settings;
}

// A level of the downloaded bundles (the bundle of the level's name), loaded once the run is in the
// garage; `done` once it is live or has failed.
class LevelRun {
public:
    explicit LevelRun(std::string name) : name_(std::move(name)) {}
    bool done() const { return loaded_ || failed_; }
    bool loaded() const { return loaded_; }
    void step(game::TankLoader& loader) {
        if (done()) return;
        if (!operation_) {
            say("loading level " + name_ + " from its bundle");
            loader.StartCoroutine(
                loader.LoadLevel(name_, name_, false, [this](auto op) { operation_ = op; }));
            if (!operation_) failed_ = true;
            return;
        }
        if (!operation_->error().empty()) {
            failed_ = true;
            say("level " + name_ + " failed: " + operation_->error());
        } else if (operation_->GetUpdateResult() == game::ABLO_UPDATE_RESULT::AUR_DONE && !activated_) {
            activated_ = true;
            operation_->SetSceneActiveation(true);
        } else if (operation_->IsDone() && engine::SceneManager::loadedSceneName() == name_) {
            loaded_ = true;
            say(fmt::format("level {} loaded with {} root objects", name_,
                            engine::Engine::current().roots().size()));
        }
    }

private:
    std::string name_;
    std::shared_ptr<game::AssetBundleLoadLevelOperation> operation_;
    bool activated_ = false, loaded_ = false, failed_ = false;
};

std::string currentFrame() {
    auto* manager = game::GameManager::instance;
    auto* frames = manager ? manager->gmmGetGameFrameMgr() : nullptr;
    return frames ? frames->gfmGetCurFrameKey() : std::string();
}

// What the UI shows, as lines of the log when it changes: the loading screen, the panel, the stacked
// windows (an inform window with its text) and the network-state window.
class UiReport {
public:
    void frame() {
        auto* m = game::UIManager::instance();
        if (!m) return;
        note(loading_, m->currentLoading.value_or(""), "loading screen ");
        note(panel_, m->currentPanel.value_or(""), "panel ");
        std::string net = m->currentNetWindow ? describe(*m->currentNetWindow) : std::string();
        note(net_, net, "network window: ");
        std::string windows;
        for (const auto& name : m->windowStack) windows += (windows.empty() ? "" : ", ") + describe(name);
        note(windows_, windows, "windows: ");
    }

private:
    static std::string describe(const std::string& name) {
        auto* go = game::UIManager::UIMGetOpened(name);
        auto* inform = go ? go->GetComponent<game::InformWindow>() : nullptr;
        return inform && inform->InformText ? name + " \"" + inform->InformText->text() + "\"" : name;
    }
    static void note(std::string& last, const std::string& now, const char* what) {
        if (now == last) return;
        last = now;
        say(std::string(what) + (now.empty() ? "(none)" : now));
    }
    std::string loading_, panel_, net_, windows_;
};

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    // Only the loader loads the game data and languages, without which no login enters the game.
    if (!options->server.empty() && options->update.empty()) {
        sayFailure("--server " + options->server +
                   ": without --update URL there is no game data, and no login can enter the game");
        return 2;
    }
    // A play file is read whole before anything starts: a bad step ends the run at once.
    std::optional<game::PlayScript> playScript;
    if (!options->play.empty()) {
        playScript = readPlayScript(options->play);
        if (!playScript) return 2;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    engine::Clock& clock = engine::Clock::main();
    if (options->manualClockSeed)
        clock.useManualTime(kManualClockStartMs);
    else
        clock.useRealTime();
    engine::Application::setStreamingAssetsPath(options->assets);
    game::registerComponentTypes(engine::TypeRegistry::global());
    game::GameManager::battleStats = options->battleStats;
    game::GameManager::logOn = options->log;
    if (options->accountLogin) game::GFLogin::loginPanelName = "LoginPanelEditor";
    auto world = std::make_unique<engine::Engine>(clock);
    engine::Engine& engine = *world;
    if (options->manualClockSeed) engine::Random::current().seed(*options->manualClockSeed);
    game::SubsystemServices subsystems;
    const bool online = !options->server.empty() || !options->update.empty();
    // With the loader the scripts start from the bundles it has checked.
    if (!options->update.empty()) subsystems.scripts = std::make_shared<game::LuaScriptMachine>(std::nullopt);
    game::composeServices(engine.facility<game::Services>(), std::move(subsystems));
    game::styleTopDownView(engine::TopDownView::of(engine));
    engine::SceneManager::setSceneFolder(options->assets + "/scenes");
    engine::ui::SpriteLibrary::of(engine).addFolder(options->assets + "/sprites");
    engine::ui::FontLibrary::of(engine).addFolder(options->assets + "/fonts");
    say("starting with assets " + options->assets);
    if (const auto fault = dataFolderFault()) {
        sayFailure("cannot start: the data folder is not usable: " + *fault);
        return 1;
    }

    try {
        if (options->inputScript)
            engine::ui::Input::current().loadScript(readText(*options->inputScript), *options->inputScript);
        engine::SceneManager::LoadScene(firstScene(options->assets));
    } catch (const engine::EngineError& e) {
        sayFailure(std::string("cannot start: ") + e.what());
        return 1;
    }

    // A play file with a seed step decides itself where the repeat starts.
    const bool fileSeeds =
        playScript && std::any_of(playScript->steps.begin(), playScript->steps.end(),
                                  [](const game::PlayStep& step) { return step.action == "seed"; });
    const bool alignPlayStart = options->manualClockSeed && playScript && !fileSeeds;
    const bool playFromLogin = playScript && playScript->from == "login";
    std::optional<game::PlayRunner> play;
    if (playScript)
        play.emplace(
            std::move(*playScript), [](const std::string& line) { say("play: " + line); },
            game::PlayRunner::Options{});
    game::INetLibrary* netLibrary = play ? &play->netLibrary() : nullptr;
    game::LoginBootstrap* login = nullptr;
    if (online) {
        engine::GameObject* holder = engine.createObject("LoginBootstrap");
        engine::Object::DontDestroyOnLoad(holder);
        login = holder->AddComponent<game::LoginBootstrap>();
        if (!options->update.empty()) {
            login->configure(netLibrary, loaderSettings(options->update, options->assets));
            say("version server " + options->update);
            // The desktop channel registers accounts on the version server's host.
            std::string accounts = options->update;
            while (accounts.ends_with('/')) accounts.pop_back();
            engine::Phone::main().setAccountServer(accounts);
        } else {
            game::ClientConfig::AddConfig("loginserver",
                                          boost::json::serialize(boost::json::string(options->server)));
            login->configure(netLibrary);
            say("login server " + options->server);
        }
    }

    long frames = 0;
    UiReport uiReport;
    uiReport.frame();  // what the first level showed as it loaded
    std::string frameName;
    std::optional<game::LoginState> loginState;
    std::optional<int> stopReason;
    bool loggedIn = false;
    std::size_t stagesShown = 0;
    bool loaderShown = false;
    std::optional<LevelRun> level;
    if (!options->level.empty()) level.emplace(options->level);
    bool playStarted = false;
    bool wasOffline = false;
    bool loginPeerReached = false;
    std::optional<game::PlayRunner::Status> playEnd;
    bool linkDown = false;  // the run ended while its logic link was down
    while (!engine.hasQuit()) {
        const double frameStart = clock.realtimeSinceStartup();
        // One fixed step a frame: the physics steps fall on the same frames in every run.
        if (options->manualClockSeed) clock.advance(clock.fixedDeltaTime());
        engine.step();
        ++frames;
        uiReport.frame();
        if (options->screenshot && options->screenshotAt && frames == *options->screenshotAt)
            screenshot(*options->screenshot, frames);
        if (const std::string now = currentFrame(); now != frameName) {
            frameName = now;
            say("frame " + (frameName.empty() ? std::string("(none)") : frameName));
        }
        bool loginDone = false;
        if (login) {
            if (const game::GameNet* gameNet = game::GameNet::instance();
                gameNet && gameNet->isLoginServerConnect())
                loginPeerReached = true;
            const game::LoginState state = game::Account::instance().loginHandle.loginState;
            if (state != loginState) {
                loginState = state;
                say(std::string("login state ") + loginStateName(state));
                const game::Player* player = game::Player::current();
                if (state == game::LoginState::LS_SUCCESS && player && player->user) {
                    loggedIn = true;
                    say("entered the game as " + player->user->name() + " (id " +
                        std::to_string(player->user->id()) + ", level " + std::to_string(player->user->lv()) +
                        ")");
                }
            }
            if (login->stopReason() != stopReason) {
                stopReason = login->stopReason();
                const char* why = *stopReason == game::GameNet::STOP_REASON_REPEAT ? " (repeat)"
                                  : *stopReason == game::GameNet::STOP_REASON_LOST ? " (lost)"
                                                                                   : "";
                // A stopped network ends the run, wherever the player was.
                const std::string where = frameName.empty() ? "" : " in " + frameName;
                sayFailure("network stopped: reason " + std::to_string(*stopReason) + why + where);
            }
            // Without a limit of its own, a run against a server ends in the garage, or when the login
            // can no longer succeed.
            // A stopped network ends any run: nothing more can happen without a reconnect window.
            if (const game::TankLoader* loader = login->loader()) {
                for (; stagesShown < loader->stages.size(); ++stagesShown)
                    say("loader stage " + loader->stages[stagesShown]);
                if (login->loaderState() && !loaderShown) {
                    loaderShown = true;
                    say(std::string("loader ended with ") + game::loadStateName(*login->loaderState()));
                }
            }
            const bool failed = state == game::LoginState::LS_FAILED ||
                                state == game::LoginState::LS_VERIFY_FAILED ||
                                (login->loaderState() && *login->loaderState() != game::LoadState::LS_OK);
            const bool inGarage = loggedIn && frameName == "gf_garage";
            if (inGarage && level && login->loader()) level->step(*login->loader());
            if (play && (loggedIn || playFromLogin) && !playEnd) {
                // The steps start once the player's room and team services are there.
                // On the manual clock the steps start on a frame of a fixed cycle, at the same clock
                // reading in every run however many frames the login took.
                const bool onCycle = !alignPlayStart || clock.frameCount() % kManualPlayStartFrameCycle == 0;
                const bool ready = playFromLogin ? game::UIManager::UIMIsOpened(game::GFLogin::loginPanelName)
                                                 : game::RoomTeam::of(game::Player::current()) != nullptr;
                if (!playStarted && onCycle && ready) {
                    playStarted = true;
                    play->start(clock.realtimeSinceStartup());
                }
                if (playStarted)
                    if (const auto status = play->update(clock.realtimeSinceStartup());
                        status != game::PlayRunner::Status::Running) {
                        playEnd = status;
                        if (status == game::PlayRunner::Status::Passed)
                            say("play passed");
                        else
                            sayFailure("play failed: " + play->failure());
                    }
            }
            if (options->manualClockSeed && !fileSeeds) {
                // The local room repeats frame for frame from its entry, however many frames the login
                // took: its draws start from the seed on the frame it is entered.
                const game::GameNet* gameNet = game::GameNet::instance();
                const bool offline = gameNet && gameNet->userOfflineSend;
                if (offline && !wasOffline) {
                    engine::Random::current().seed(*options->manualClockSeed);
                    say(fmt::format("local room entered; random numbers from seed {}",
                                    *options->manualClockSeed));
                }
                wasOffline = offline;
            }
            if (play)
                // A play run ends with its file, or when the login can no longer succeed.
                // A file from the login screen plays its refused logins through.
                loginDone = stopReason.has_value() || playEnd.has_value() ||
                            (failed && (!playFromLogin || (loginState != game::LoginState::LS_VERIFY_FAILED &&
                                                           loginState != game::LoginState::LS_FAILED))) ||
                            (!playStarted && clock.realtimeSinceStartup() >= kLoginSeconds);
            else
                loginDone = stopReason.has_value() || (!options->frames && !options->seconds &&
                                                       ((inGarage && (!level || level->done())) || failed ||
                                                        clock.realtimeSinceStartup() >= kLoginSeconds));
        }
        const bool limitReached = (options->frames && frames >= *options->frames) ||
                                  (options->seconds && clock.realtimeSinceStartup() >= *options->seconds);
        if (limitReached || loginDone || stopRequested) {
            if (options->screenshot && !options->screenshotAt) screenshot(*options->screenshot, frames);
            // Taken before the quit, which closes the links.
            const game::GameNet* gameNet = game::GameNet::instance();
            linkDown = loggedIn && gameNet && gameNet->logicServer && !gameNet->isLogicServerConnect();
            engine.requestQuit();
            break;
        }
        if (options->manualClockSeed) {
            // Frames as fast as they run; a moment for the network threads between them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const double spare = kFrameSeconds - (clock.realtimeSinceStartup() - frameStart);
        if (spare > 0) engine::WebRequests::main().idle(spare);
    }
    // A loader that failed has named its cause itself.
    if (login && !loggedIn && !playFromLogin &&
        (!login->loaderState() || *login->loaderState() == game::LoadState::LS_OK)) {
        const std::string server =
            options->server.empty() ? "the login server" : "the login server " + options->server;
        sayFailure("cannot log in: " + server +
                   (loginPeerReached ? " did not accept the login" : " cannot be reached"));
    }
    // The server is lost when the network stopped on its own, or when a logged-in run ends (by its
    // limit, say) while its logic link is down and still being dialled.
    if (linkDown && !stopReason) sayFailure("the run ends with the logic server lost");
    const bool serverLost = linkDown || (stopReason && *stopReason != game::GameNet::STOP_REASON_QUIT);
    say(fmt::format("{} frames run in {:.2f} s", frames, clock.realtimeSinceStartup()));
    world.reset();  // the game's end-of-application steps run here
    say("clean exit");
    if (serverLost) return 1;
    // A run against a server succeeds when it logged in.
    if (play && playEnd != game::PlayRunner::Status::Passed) return 1;
    // A file from the login screen may end without a login (refused passwords, say).
    if (playFromLogin) return 0;
    return (login && !loggedIn) || (level && !level->loaded()) ? 1 : 0;
}
