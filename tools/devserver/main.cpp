// tank-devserver: the login, logic and room servers of the development setup, on loopback.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "AccountStore.h"
#include "DevServer.h"
#include "HttpServer.h"
#include "ServerStack.h"

namespace {

// Set by the signal handler and read by the main loop. A volatile sig_atomic_t is the type that
// standard C++ lets a signal handler write and ordinary code read afterwards.
volatile std::sig_atomic_t g_stop = 0;
// A battle step of 20 ms gives 50 steps a second.
constexpr int kTickMs = 20;
// The longest sleep with no battle running, so a stop signal or an operator's line may wait about
// 100 ms before the loop looks at it.
constexpr int kIdleMs = 100;
constexpr int kHeaps = 4;

// Does no more than set the flag, since a signal can arrive in the middle of an allocation or a
// print; all shutdown work happens after the main loop has seen it.
void requestStop(int) {
    g_stop = 1;
}

// Accepts a decimal number only when the whole text is used up and the value lies in low..high,
// both included. Empty text fails because strtol leaves `end` at the start, and "12x" fails
// because `end` stops at the x. A number too big for long is clamped by strtol, which the range
// check then refuses as long as the bounds lie inside long's own limits. `number` is written only
// on success.
bool parseNumber(const char* text, long low, long high, long& number) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || end == text || *end != '\0' || value < low || value > high) return false;
    number = value;
    return true;
}

// Port 0 passes on purpose: it asks for a free port.
bool parsePort(const char* text, int& port) {
    long value = 0;
    if (!parseNumber(text, 0, 65535, value)) return false;
    port = static_cast<int>(value);
    return true;
}

// Returns the exit status 2, so that main can write `return usage()` for any bad argument; a
// failure while running gives 1 instead.
int usage() {
    std::fprintf(stderr,
                 "usage: tank-devserver [--login-port P] [--logic-port P] [--room-port P] [--http-port P]\n"
                 "                      [--state DIR] [--game-data FILE] [--assets DIR]\n"
                 "                      [--room-size N] [--room-seconds S] [--new-guide G]\n"
                 "                      [--room-bots N] [--robot-health HP] [--buildings FILE]\n"
                 "                      [--guest-key FILE]\n"
                 "                      [--version-code C [--version-message TEXT] [--new-version-url URL]]\n"
                 "                      [--login-locks S0,S1,...] [--control-mode M]\n"
                 "                      [--control-stdin]\n"
                 "  a port of 0 (the default) takes a free port; the ports are printed on one line\n"
                 "  the accounts live in DIR (default: a temporary folder removed at the end)\n"
                 "  --guest-key: the guests' secret hash key, 64 hex digits (default DIR/guest.key,\n"
                 "    made with a new key when missing)\n"
                 "  the HTTP side serves the version check, conf.json and the bundles of --assets\n"
                 "  (default: the sample bundles of the build)\n"
                 "  a room forms once N players (default 2) wait for it; S > 0 replaces its battle time\n"
                 "  new players start with the novice-task state G (default 0: the tutorial first)\n"
                 "  --room-bots adds N computer tanks to each room formed (default 0)\n"
                 "  --robot-health HP > 0 gives their tanks that health (weak robots to win against)\n"
                 "  --buildings names the scenes' buildings layout (default: the sample one)\n"
                 "  --version-code answers the version check with C (1 maintenance, 2 a newer client)\n"
                 "  --control-mode: the default battle controls the version check names (1, the default:\n"
                 "    the simple scheme with a fire button; 0: the normal scheme, firing once aimed)\n"
                 "  --login-locks: seconds a name stays locked after repeated wrong passwords (60,300)\n"
                 "  --control-stdin reads operator commands, one a line, from standard input:\n"
                 "    gm-notice PTFROM LANG IMPORTANT ID TITLE CONTENT | platform-notice KEY |\n"
                 "    game-notice NOTICEID [ARG ...] | blackout PLAYER room|logic|all SECONDS |\n"
                 "    room-end ROOM\n");
    return 2;
}

// Whole lines from standard input as they arrive, without waiting; a line longer than the limit is
// dropped whole.
class StdinLines {
public:
    // Non-blocking mode is what lets poll return at once when nothing has been typed; with a
    // blocking read the main loop, and the battles with it, would stand still until the next line.
    // The flag is added to those already set on the descriptor.
    StdinLines() { ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK); }
    // Reads until nothing more is there and calls onLine once for each finished line, without its
    // newline. A line that arrives in pieces stays in pending_ between calls; text that never gets
    // a newline is not delivered. The string given to onLine is cleared right after, so a callback
    // that needs it longer must copy it.
    template <typename OnLine>
    void poll(OnLine&& onLine) {
        char chunk[1024];
        ssize_t n = 0;
        while ((n = ::read(0, chunk, sizeof chunk)) > 0) {
            for (ssize_t i = 0; i < n; ++i) {
                if (chunk[i] != '\n') {
                    // A line of exactly 4096 characters still passes; the 4097th marks it
                    // overlong. The rest is read and thrown away up to the newline, so the tail is
                    // not taken for a command of its own.
                    if (pending_.size() < kMaxLine)
                        pending_.push_back(chunk[i]);
                    else
                        overlong_ = true;
                    continue;
                }
                if (!overlong_)
                    onLine(pending_);
                else
                    std::printf("control error line too long\n");
                pending_.clear();
                overlong_ = false;
            }
        }
    }

private:
    static constexpr std::size_t kMaxLine = 4096;
    std::string pending_;
    bool overlong_ = false;
};

// Calls from the HTTP thread that must run where the servers run: each wakes them and waits for its answer.
class MainThreadCalls {
public:
    explicit MainThreadCalls(std::function<void()> wake) : wake_(std::move(wake)) {}
    // Queues the call, wakes the servers and blocks until drain has run it; an exception thrown by
    // the call comes out here through the future. Before close it must not be called from the
    // thread that drains, which would then wait for itself.
    template <typename Result>
    Result run(std::function<Result()> call) {
        // Shared because a packaged_task can only be moved, while the std::function in the queue
        // needs something it can copy.
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(call));
        auto answer = task->get_future();
        {
            // closed_ is tested under the same lock that guards the queue, so a call is either
            // queued before close and run by its drain, or sees closed_ and runs here; none is
            // left waiting in between.
            std::unique_lock lock(mutex_);
            if (closed_) {
                // The servers have stopped pumping: nothing else touches their state now.
                lock.unlock();
                (*task)();
                return answer.get();
            }
            queued_.push_back([task] { (*task)(); });
        }
        // Wakes only after the call is queued, as otherwise the main loop could wake, find nothing
        // and go back to sleep.
        wake_();
        return answer.get();
    }
    // From now on calls run on the calling thread; those already queued run here.
    void close() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        drain();
    }
    // Takes the whole queue in one swap and runs it without the lock, so other threads can queue
    // meanwhile; what they add waits for the next drain. Calls run in the order they were queued.
    void drain() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(queued_);
        }
        for (auto& call : batch) call();
    }

private:
    std::function<void()> wake_;
    std::mutex mutex_;
    bool closed_ = false;
    std::vector<std::function<void()>> queued_;
};

bool parseSeconds(const std::string& text, std::vector<std::int64_t>& out) {
    out.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        // With no comma left find gives npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(',', start), text.size());
        long n = 0;
        if (!parseNumber(text.substr(start, end - start).c_str(), 1, 86400, n)) return false;
        out.push_back(n);
        start = end + 1;
    }
    return !out.empty();
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Ports requested;
    std::string stateDir;
    std::string guestKey;
    std::string gameData = DEVSERVER_GAME_DATA;
    std::string assets = SAMPLE_BUNDLE_DIR;
    int httpPort = 0;
    int versionCode = 0;
    int controlMode = 1;
    std::string versionMessage, newVersionUrl;
    devserver::ServerStack::Options options;
    options.buildings = DEVSERVER_BUILDINGS;
    bool controlStdin = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // The one option without a value, so it is handled before the check that a value follows.
        if (option == "--control-stdin") {
            controlStdin = true;
            continue;
        }
        if (i + 1 >= argc) return usage();
        // Takes the next argument as the value whatever it looks like, even when it starts with
        // dashes, and steps i past it.
        const char* value = argv[++i];
        if (option == "--login-port") {
            if (!parsePort(value, requested.login)) return usage();
        } else if (option == "--logic-port") {
            if (!parsePort(value, requested.logic)) return usage();
        } else if (option == "--room-port") {
            if (!parsePort(value, requested.room)) return usage();
        } else if (option == "--state") {
            stateDir = value;
        } else if (option == "--guest-key") {
            guestKey = value;
        } else if (option == "--game-data") {
            gameData = value;
        } else if (option == "--http-port") {
            if (!parsePort(value, httpPort)) return usage();
        } else if (option == "--assets") {
            assets = value;
        } else if (option == "--room-size") {
            long n = 0;
            if (!parseNumber(value, 1, 100, n)) return usage();
            options.roomSize = static_cast<int>(n);
        } else if (option == "--room-seconds") {
            long n = 0;
            if (!parseNumber(value, 0, 86400, n)) return usage();
            options.roomSeconds = n;
        } else if (option == "--room-bots") {
            long n = 0;
            if (!parseNumber(value, 0, 50, n)) return usage();
            options.roomBots = static_cast<int>(n);
        } else if (option == "--robot-health") {
            long n = 0;
            if (!parseNumber(value, 0, 1000000, n)) return usage();
            options.robotHealth = static_cast<std::int32_t>(n);
        } else if (option == "--version-code") {
            long n = 0;
            if (!parseNumber(value, 0, 3, n)) return usage();
            versionCode = static_cast<int>(n);
        } else if (option == "--control-mode") {
            long n = 0;
            if (!parseNumber(value, 0, 1, n)) return usage();
            controlMode = static_cast<int>(n);
        } else if (option == "--version-message") {
            versionMessage = value;
        } else if (option == "--new-version-url") {
            newVersionUrl = value;
        } else if (option == "--login-locks") {
            if (!parseSeconds(value, options.loginLockSeconds)) return usage();
        } else if (option == "--buildings") {
            options.buildings = value;
        } else if (option == "--new-guide") {
            long n = 0;
            if (!parseNumber(value, 0, 1000, n)) return usage();
            options.newGuide = static_cast<std::int32_t>(n);
        } else {
            return usage();
        }
    }
    // Installed before the servers start: a signal during startup sets the flag, and the main loop
    // then ends before its first pass.
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    // The network's thread, the main loop and the HTTP side's threads share a few heaps: without a bound,
    // each thread would get a heap of its own, whose free memory stays with it.
    mallopt(M_ARENA_MAX, kHeaps);

    // Without --state the run leaves nothing behind.
    std::string temporaryState;
    if (stateDir.empty()) {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string and holds
        // the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tank-devserver-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::fprintf(stderr, "tank-devserver: cannot make a state folder\n");
            return 1;
        }
        // A non-empty temporaryState marks the folder for removal at the end; a folder given with
        // --state leaves it empty and is kept.
        stateDir = temporaryState = pattern;
    }
    int result = 0;
    // The servers and the account store live inside this block, so they are destroyed before the
    // temporary folder is removed below, on an error as well.
    try {
        std::filesystem::create_directories(stateDir);
        devserver::AccountStore accounts(stateDir, guestKey);
        if (!accounts.setAside().empty())
            std::fprintf(stderr,
                         "tank-devserver: error: %s/accounts.json does not parse (%s); it is kept as %s and "
                         "the server starts with no accounts\n",
                         stateDir.c_str(), accounts.setAsideWhy().c_str(), accounts.setAside().c_str());
        devserver::DevServer server;
        const auto ports = server.start("127.0.0.1", requested);
        if (!ports) throw std::runtime_error("the servers do not start");
        devserver::ServerStack servers(server, *ports, accounts, gameData, options);
        // Declared after the server its wake call refers to, and therefore destroyed before it.
        MainThreadCalls mainThread([&server] { server.wake(); });
        devserver::HttpServer::Options httpOptions;
        httpOptions.assets = assets;
        // Uses the port really bound, as the requested one may be 0.
        httpOptions.loginServer = "127.0.0.1:" + std::to_string(ports->login);
        httpOptions.versionCode = versionCode;
        httpOptions.versionMessage = versionMessage;
        httpOptions.controlMode = controlMode;
        httpOptions.newVersionUrl = newVersionUrl;
        httpOptions.registerAccount = [&](const std::string& name, const std::string& password) {
            // Checked first, so a refused name or password costs neither the slow hash nor a wait
            // for the main loop.
            if (auto refused = devserver::AccountStore::refusedRegistration(name, password)) return refused;
            // Hashed here, on the HTTP thread: the servers go on meanwhile.
            std::string hash = devserver::AccountStore::slowHash(password);
            return mainThread.run<std::optional<std::string>>(
                [&accounts, name, hash = std::move(hash)]() mutable {
                    return accounts.registerHashed(name, std::move(hash));
                });
        };
        httpOptions.knownPlayer = [&](std::int64_t id) {
            return mainThread.run<bool>([&accounts, id] { return accounts.byId(id) != nullptr; });
        };
        // The device's stand-in services answer for the newest guest account the device made, the one
        // it plays as.
        using DeviceAnswer = std::string (devserver::SocialServer::*)(std::int64_t, const std::string&);
        // Builds a handler for one of the two device answers. `answer` is captured by value, since
        // the returned function outlives this parameter; the rest is held by reference and has to
        // outlive the HTTP server.
        const auto forDevice = [&](DeviceAnswer answer) {
            return [&, answer](const std::string& device) {
                return mainThread.run<std::string>([&accounts, &servers, device, answer] {
                    // The search and the use of the found pointer happen within one call on the
                    // main loop, so no other queued call can change the accounts in between.
                    const devserver::PlayerAccount* player = nullptr;
                    // There is no early exit: a later match replaces an earlier one, so the last
                    // in the accounts' order wins.
                    for (const auto& [id, account] : accounts.all())
                        if (account.deviceId == device) player = &account;
                    return player ? (servers.social().*answer)(player->id, player->nickname)
                                  : std::string(R"({"result":false})");
                });
            };
        };
        httpOptions.networkFriends = forDevice(&devserver::SocialServer::networkListing);
        httpOptions.platformIdentity = forDevice(&devserver::SocialServer::platformIdentity);
        // Declared last of the servers, so it goes first when the block is left and its handlers
        // do not outlive what they refer to.
        devserver::HttpServer http(httpOptions);
        const int boundHttp = http.start(httpPort);
        std::printf("tank-devserver ports login=%d logic=%d room=%d http=%d\n", ports->login, ports->logic,
                    ports->room, boundHttp);
        // Flushed at once, as output to a pipe is buffered and a program waiting for the ports
        // would otherwise not see the line.
        std::fflush(stdout);
        std::unique_ptr<StdinLines> control;
        // Standard input is left untouched, and not made non-blocking, unless the option asks for
        // it.
        if (controlStdin) control = std::make_unique<StdinLines>();
        // Requests are answered on the network's thread as they arrive. A battle's clock runs in steps of
        // kTickMs; with none running the servers sleep until a call of the HTTP side arrives, looking at
        // the stop flag and the operator's input meanwhile.
        servers.handleOnArrival();
        while (!g_stop) {
            servers.pump(kTickMs, kIdleMs);
            // Kept until the end of the pass, so that the HTTP calls and the operator's commands
            // both run under it, and given up before the next pump, also by the `continue` below.
            const auto held = server.hold();
            mainThread.drain();
            if (!control) continue;
            control->poll([&](const std::string& line) {
                // Each command is answered with one print, flushed so that whoever drives the
                // server through a pipe can wait for the reply.
                std::printf("%s\n", servers.control(line).c_str());
                std::fflush(stdout);
            });
        }
        // The network stops first, as it handles requests on its own thread; then calls still waiting
        // are answered before the HTTP thread is joined.
        server.stop();
        // The loop no longer drains, so an HTTP thread blocked in run would wait forever and
        // http.stop could not join it.
        mainThread.close();
        http.stop();
    } catch (const std::exception& error) {
        // Startup failures and errors from the loop both end here; the status is kept in `result`
        // instead of returned, so the folder is still removed.
        std::fprintf(stderr, "tank-devserver: %s\n", error.what());
        result = 1;
    }
    if (!temporaryState.empty()) {
        std::error_code ec;
        // This form reports through `ec` instead of throwing; a folder that cannot be removed does
        // not change the exit status.
        std::filesystem::remove_all(temporaryState, ec);
    }
    return result;
}
