#pragma once
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

// An HTTP server of the tests on a loopback port the system picks, on its own thread. Handlers can
// wait at the gate, so that a reply arrives only when the test opens it.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() {
        openGate();
        stop();
    }

    // Call after adding the handlers to `server`. Throws when no loopback port can be bound, so the
    // test fails at once instead of waiting for a server that never runs.
    void start() {
        // One request per connection: a client's idle kept-alive connection must not hold up stop().
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the test HTTP server cannot bind a loopback port");
        thread = std::thread([this] {
            server.listen_after_bind();
            listenEnded = true;
        });
        while (!server.is_running()) {
            if (listenEnded) {
                thread.join();
                throw std::runtime_error("the test HTTP server stopped before it ran");
            }
            std::this_thread::yield();
        }
    }
    void stop() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    void closeGate() {
        std::lock_guard lock(mutex);
        open = false;
    }
    void openGate() {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
    // Blocks the calling handler until the gate is open.
    void waitAtGate() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return open; });
    }

    httplib::Server server;
    std::atomic<bool> listenEnded = false;
    int port = 0;

private:
    std::thread thread;
    std::mutex mutex;
    std::condition_variable opened;
    bool open = true;
};
