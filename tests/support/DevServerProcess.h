#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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
        if (::pipe(out) != 0) return;
        if (::pipe(in) != 0) return;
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
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
        // The ports line, after any error lines of the start; none when the server ends first.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::size_t at = std::string::npos;
        while ((at = portsLine()) == std::string::npos && !ended_ &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, 50);
            read();
        }
        if (at != std::string::npos)
            std::sscanf(output_.c_str() + at, "tank-devserver ports login=%d logic=%d room=%d http=%d",
                        &login, &logic, &room, &http);
    }
    ~DevServerProcess() { stop(); }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    bool started() const { return login > 0 && logic > 0 && room > 0; }
    // Everything it has printed so far.
    const std::string& output() {
        read();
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
    void read() {
        char buffer[4096];
        ssize_t n;
        while (fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0) output_.append(buffer, n);
        if (fd_ >= 0 && n == 0) ended_ = true;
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
        read();
        if (fd_ >= 0) ::close(fd_);
        if (control_ >= 0) ::close(control_);
        fd_ = control_ = -1;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int control_ = -1;
    std::string output_;
    bool ended_ = false;
};
