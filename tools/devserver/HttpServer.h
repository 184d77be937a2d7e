#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace devserver {

// The development server's HTTP side on loopback: the version check, conf.json and the asset list
// and bundle files of one folder, on its own thread.
class HttpServer {
public:
    struct Options {
        std::filesystem::path assets;  // the folder served under /assets/
        std::string loginServer;       // "host:port" named by the version check
        std::string resVersion = "1";  // the resource version the version check announces
    };

    explicit HttpServer(Options options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1 on `port` (0: a free one) and serves until stop(); the bound port.
    // std::runtime_error when the port cannot be bound.
    int start(int port);
    void stop();
    int port() const { return port_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace devserver
