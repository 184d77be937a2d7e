#include <fmt/format.h>
#include <boost/json.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "base/Services.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/SceneManager.h"
#include "startup/ComponentTypes.h"
#include "startup/CompositionRoot.h"
#include "startup/GameManager.h"
#include "startup/InitGame.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) {
    stopRequested = 1;
}

struct Options {
    std::string assets = "assets/sample";
    std::optional<long> frames;
    std::optional<double> seconds;
};

constexpr double kDefaultSeconds = 3.0;  // a run without limits still ends by itself
constexpr double kFrameSeconds = 1.0 / 60.0;

void usage() {
    std::fprintf(stderr, "usage: tankclient [--assets DIR] [--frames N] [--seconds S]\n");
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        char* end = nullptr;
        if (arg == "--assets") {
            o.assets = value;
        } else if (arg == "--frames") {
            const long n = std::strtol(value, &end, 10);
            if (*end || n < 0) return std::nullopt;
            o.frames = n;
        } else if (arg == "--seconds") {
            const double s = std::strtod(value, &end);
            if (*end || !(s >= 0)) return std::nullopt;
            o.seconds = s;
        } else {
            return std::nullopt;
        }
    }
    if (!o.frames && !o.seconds) o.seconds = kDefaultSeconds;
    return o;
}

// The asset folder's "startup.json" names the first level: {"firstScene": "Startup"}.
std::string firstScene(const std::string& assets) {
    const std::string file = assets + "/startup.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw engine::EngineError(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    const boost::json::value root = boost::json::parse(text.str(), ec);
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

std::string currentFrame() {
    auto* manager = game::GameManager::instance;
    auto* frames = manager ? manager->gmmGetGameFrameMgr() : nullptr;
    return frames ? frames->gfmGetCurFrameKey() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        usage();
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
    game::composeServices(engine.facility<game::Services>());
    engine::SceneManager::setSceneFolder(options->assets + "/scenes");
    say("starting with assets " + options->assets);

    try {
        engine::SceneManager::LoadScene(firstScene(options->assets));
    } catch (const engine::EngineError& e) {
        say(std::string("cannot start: ") + e.what());
        return 1;
    }

    long frames = 0;
    std::string frameName;
    while (!engine.hasQuit()) {
        const double frameStart = clock.realtimeSinceStartup();
        engine.step();
        ++frames;
        if (const std::string now = currentFrame(); now != frameName) {
            frameName = now;
            say("frame " + (frameName.empty() ? std::string("(none)") : frameName));
        }
        const bool limitReached = (options->frames && frames >= *options->frames) ||
                                  (options->seconds && clock.realtimeSinceStartup() >= *options->seconds);
        if (limitReached || stopRequested) {
            engine.requestQuit();
            break;
        }
        const double spare = kFrameSeconds - (clock.realtimeSinceStartup() - frameStart);
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    say(fmt::format("{} frames run in {:.2f} s", frames, clock.realtimeSinceStartup()));
    world.reset();  // the game's end-of-application steps run here
    say("clean exit");
    return 0;
}
