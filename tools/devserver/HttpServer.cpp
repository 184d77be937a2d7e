#include "HttpServer.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/AssetBundle.h"
#include "engine/FileText.h"
#include "engine/ui/Bitmap.h"

namespace devserver {
namespace {

// The threads that serve the requests: enough that a registration's slow hash keeps nobody waiting long.
constexpr std::size_t kServingThreads = 4;

// The longest chat text the translation takes.
constexpr std::size_t kMaxTranslateBytes = 2000;

// A small picture of the player's own colour, from the id, so each player's portrait differs.
std::string portraitOf(std::int64_t id) {
    engine::ui::Bitmap picture(32, 32);
    const auto h = static_cast<std::uint64_t>(id) * 2654435761u;
    const glm::u8vec4 colour(64 + h % 160, 64 + (h >> 8) % 160, 64 + (h >> 16) % 160, 255);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.setPixel(x, y, (x / 8 + y / 8) % 2 ? colour : glm::u8vec4(240, 240, 240, 255));
    return picture.encodePng().value_or("");
}

}  // namespace

struct HttpServer::Impl {
    Options options;
    httplib::Server server;
    std::thread thread;
};

HttpServer::HttpServer(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    auto& server = impl_->server;
    // A few threads serve every connection, one request each and then closed: a connection kept alive
    // would hold its thread while it idles (the library looking at it every few milliseconds), so a
    // fixed number of threads would keep the clients beyond them waiting. The library's queue refuses
    // none: a connection waits for a free thread. One that never sends its request holds its thread for
    // the library's wait of 5 s.
    server.new_task_queue = [] { return new httplib::ThreadPool(kServingThreads); };
    server.set_keep_alive_max_count(1);
    server.Get("/version/check.php", [this](const httplib::Request& req, httplib::Response& res) {
        const auto& o = impl_->options;
        boost::json::object reply{{"code", o.versionCode},
                                  {"resversion", o.resVersion},
                                  {"assetsurl", baseUrl() + "/assets/"},
                                  {"loginserver", o.loginServer},
                                  {"message", o.versionMessage},
                                  {"mode", o.controlMode},
                                  {"netalert", 500},
                                  {"ip", req.remote_addr},
                                  {"langs", boost::json::array{"en"}},
                                  {"fbShareURL", o.socialPageUrl},
                                  {"serviceEmail", o.serviceEmail}};
        if (!o.newVersionUrl.empty()) reply["newversionurl"] = o.newVersionUrl;
        res.set_content(boost::json::serialize(reply), "application/json");
    });
    // The answer is {"code":0} when the account is made, else {"code":1,"tips":why}; the password is
    // only ever in the request's body.
    server.Post("/account/register", [this](const httplib::Request& req, httplib::Response& res) {
        const auto& make = impl_->options.registerAccount;
        std::optional<std::string> refused = std::string("registration is not offered");
        if (make) refused = make(req.get_param_value("name"), req.get_param_value("password"));
        boost::json::object reply{{"code", refused ? 1 : 0}};
        if (refused) reply["tips"] = *refused;
        res.set_content(boost::json::serialize(reply), "application/json");
    });
    // One file directly in the assets folder; a name that could leave it is not served.
    server.Post("/translator/translator.php", [](const httplib::Request& req, httplib::Response& res) {
        const std::string id = req.get_param_value("id"), to = req.get_param_value("to"),
                          text = req.get_param_value("text");
        if (id.empty() || to.empty() || text.empty() || text.size() > kMaxTranslateBytes) {
            res.status = 400;
            res.set_content(R"({"error":"id, to and text are needed"})", "application/json");
            return;
        }
        boost::json::object reply{{"id", id}, {"text", "[" + to + "] " + text}};
        res.set_content(boost::json::serialize(reply), "application/json");
    });
    server.Get(R"(/portrait/(\d{1,18})\.png)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::int64_t id = std::stoll(req.matches[1]);
        const auto& known = impl_->options.knownPlayer;
        if (!known || !known(id)) {
            res.status = 404;
            return;
        }
        res.set_content(portraitOf(id), "image/png");
    });
    server.Get("/network/friends", [this](const httplib::Request& req, httplib::Response& res) {
        const auto& list = impl_->options.networkFriends;
        const std::string device = req.get_param_value("device");
        const std::string listing =
            list && !device.empty() ? list(device) : std::string(R"({"result":false})");
        res.set_content(listing, "application/json");
    });
    server.Get("/platform/identity", [this](const httplib::Request& req, httplib::Response& res) {
        const auto& identity = impl_->options.platformIdentity;
        const std::string device = req.get_param_value("device");
        res.set_content(identity && !device.empty() ? identity(device) : std::string(R"({"result":false})"),
                        "application/json");
    });
    server.Get(R"(/assets/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        auto bytes = engine::isSafeRelativeName(name)
                         ? engine::readFileText((impl_->options.assets / name).string())
                         : std::nullopt;
        if (!bytes) {
            res.status = 404;
            return;
        }
        res.set_content(*bytes, "application/octet-stream");
    });
    server.Get("/conf.json", [this](const httplib::Request&, httplib::Response& res) {
        auto bytes = engine::readFileText((impl_->options.assets / "conf.json").string());
        if (!bytes) {
            res.status = 404;
            return;
        }
        res.set_content(*bytes, "application/json");
    });
}

HttpServer::~HttpServer() {
    stop();
}

int HttpServer::start(int port) {
    auto& server = impl_->server;
    port_ = port == 0 ? server.bind_to_any_port("127.0.0.1")
                      : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) throw std::runtime_error("the HTTP port cannot be bound on 127.0.0.1");
    impl_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    return port_;
}

void HttpServer::stop() {
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace devserver
