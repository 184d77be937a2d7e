#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace devserver {

// The development server's HTTP side on loopback: the version check, conf.json and the asset list
// and bundle files of one folder, and the account registration (POST /account/register with the form
// fields name and password), the chat translation (POST /translator/translator.php with id, to and
// text, answered with the text marked with the target language) and one portrait picture per player
// (GET /portrait/<id>.png) and the stand-in social network's friend listing of a device's player
// (GET /network/friends?device=<id>), on a few threads of its own, whatever the number of clients:
// each connection gets one answer and is closed.
class HttpServer {
public:
    struct Options {
        std::filesystem::path assets;  // the folder served under /assets/
        std::string loginServer;       // "host:port" named by the version check
        std::string resVersion = "1";  // the resource version the version check announces
        // The version check's verdict: 0 up to date, 1 maintenance, 2 a newer client at newVersionUrl.
        int versionCode = 0;
        std::string versionMessage;
        // The default battle controls the version check names: 1 the simple scheme (a fire button),
        // 0 the normal one (automatic fire once aimed).
        int controlMode = 1;
        std::string newVersionUrl;
        // The game's page on the social network, where the settings' Support button leads, and the
        // customer service's mail address.
        std::string socialPageUrl = "https://community.example.com/tankbattle";
        std::string serviceEmail = "support@example.com";
        // Makes a named account (called on an HTTP thread): the refusal's text, or nullopt when made.
        std::function<std::optional<std::string>(const std::string& name, const std::string& password)>
            registerAccount;
        // Whether a player of this id exists (called on an HTTP thread); portraits are served for those.
        std::function<bool(std::int64_t id)> knownPlayer;
        // The stand-in social network's friend listing of the player a device plays as (called on an
        // HTTP thread); JSON text, {"result":false} when there is none.
        std::function<std::string(const std::string& deviceId)> networkFriends;
        // The device player service's signed-in player and the token issued for it.
        std::function<std::string(const std::string& deviceId)> platformIdentity;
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
