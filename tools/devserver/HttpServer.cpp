#include "HttpServer.h"

#include <httplib.h>

#include <boost/json.hpp>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/ui/Bitmap.h"

namespace devserver {
namespace {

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

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The threads that serve the connections: one for each connection open at once, since a connection kept
// alive holds its thread until it closes and a fixed number would keep every client beyond it waiting.
// A thread whose connection closed takes the next one. No connection is refused: when the system
// starts no thread more, it waits for one to come free.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (idle_ < jobs_.size()) {
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                // Served by a thread already running once it is free.
            }
        }
        ready_.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace

struct HttpServer::Impl {
    Options options;
    httplib::Server server;
    std::thread thread;
};

HttpServer::HttpServer(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    auto& server = impl_->server;
    server.new_task_queue = [] { return new ConnectionThreads; };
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
                                  {"langs", boost::json::array{"en"}}};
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
        auto bytes = engine::isSafeRelativeName(name) ? readFile(impl_->options.assets / name) : std::nullopt;
        if (!bytes) {
            res.status = 404;
            return;
        }
        res.set_content(*bytes, "application/octet-stream");
    });
    server.Get("/conf.json", [this](const httplib::Request&, httplib::Response& res) {
        auto bytes = readFile(impl_->options.assets / "conf.json");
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
