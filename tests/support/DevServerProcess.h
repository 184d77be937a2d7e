#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "HeldPort.h"

// The UDP ports of a server that is gone, held by the test: its clients' dials there meet silence, as
// they would with nothing there, and no other test's server can take the ports meanwhile.
struct HeldServerPorts {
    HeldPort login, logic, room;
};

// tank-devserver run as a child process on free loopback ports, its output collected.
class DevServerProcess {
public:
    // `extra` options follow the three free ports (for example {"--state", dir}).
    explicit DevServerProcess(const std::string& program, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{program, "--login-port", "0", "--logic-port", "0", "--room-port", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        int in[2];
        // Close-on-exec: a client started meanwhile by another thread holds no end of them.
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        if (::pipe2(in, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::dup2(out[1], 2);
            ::close(in[0]);
            ::close(in[1]);
            ::close(out[0]);
            ::close(out[1]);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(in[0]);
        fd_ = out[0];
        control_ = in[1];
        // Its output is taken as it comes: a server that logs faster than a test reads would otherwise
        // stop on a full pipe.
        reader_ = std::thread([this] { collect(); });
        // The ports line, after any error lines of the start; none when the server ends first.
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10),
                          [&] { return portsLine() != std::string::npos || ended_; });
        const std::size_t at = portsLine();
        if (at != std::string::npos)
            std::sscanf(output_.c_str() + at, "tank-devserver ports login=%d logic=%d room=%d http=%d",
                        &login, &logic, &room, &http);
    }
    ~DevServerProcess() { stop(); }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    bool started() const { return login > 0 && logic > 0 && room > 0; }
    // Everything it has printed so far.
    std::string output() {
        std::lock_guard lock(mutex_);
        return output_;
    }
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
        return pid_ > 0;
    }
    // One line to its standard input: an operator command when it runs with --control-stdin.
    bool control(const std::string& line) {
        const std::string text = line + "\n";
        return control_ >= 0 &&
               ::write(control_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    // Gone at once, without a word to its clients.
    void kill() { end(SIGKILL); }
    // Gone the same way, its ports held until the value returned ends.
    HeldServerPorts killAndHold() {
        kill();
        return {HeldPort(SOCK_DGRAM, login), HeldPort(SOCK_DGRAM, logic), HeldPort(SOCK_DGRAM, room)};
    }
    // Stopped for `time`, as a stalled server is, then running on: what came meanwhile waits for it.
    void stall(std::chrono::milliseconds time) {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGSTOP);
        std::this_thread::sleep_for(time);  // the stall itself, not a wait for a result
        ::kill(pid_, SIGCONT);
    }
    void stop() { end(SIGTERM); }

    int login = 0, logic = 0, room = 0, http = 0;

private:
    void collect() {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            std::lock_guard lock(mutex_);
            if (n <= 0) {
                ended_ = true;
                changed_.notify_all();
                return;
            }
            output_.append(buffer, static_cast<std::size_t>(n));
            changed_.notify_all();
        }
    }
    std::size_t portsLine() const {
        const std::size_t at = output_.find("tank-devserver ports ");
        return at != std::string::npos && output_.find('\n', at) != std::string::npos ? at
                                                                                      : std::string::npos;
    }
    void end(int signal) {
        if (pid_ > 0) {
            ::kill(pid_, signal);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
        // The server gone, its end of the pipe is closed and the reader has all it printed.
        if (reader_.joinable()) reader_.join();
        if (fd_ >= 0) ::close(fd_);
        if (control_ >= 0) ::close(control_);
        fd_ = control_ = -1;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int control_ = -1;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string output_;
    bool ended_ = false;
    std::thread reader_;
};
