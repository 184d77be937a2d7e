#pragma once
#include "engine/AsyncOperation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequests;

// One HTTP(S) transfer, run without blocking by a `WebRequests` poller that the frame loop polls.
// Certificates of HTTPS peers are verified; only http and https are followed. Routines wait for it
// with `co_await request` (an async operation whose progress is the download's).
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    enum class Method { Get, Post };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A form post (application/x-www-form-urlencoded) of the fields in order.
    static std::shared_ptr<WebRequest> Post(std::string url, const Form& fields);

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Seconds of the engine clock after which the transfer is abandoned; 0 waits for ever.
    void setTimeout(double seconds) { timeout_ = seconds > 0 ? seconds : 0; }
    double timeout() const { return timeout_; }
    // The most bytes of body kept; a longer reply ends the transfer with an error. 0 keeps any size.
    void setMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }

    // Starts the transfer on the poller (the process's main poller when none is given). A request
    // runs once; sending it again does nothing.
    void send();
    void send(WebRequests& poller);

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    bool isDone() const override { return done_; }
    float progress() const override { return downloadProgress(); }
    // A transfer that failed (no connection, time-out, released) or ended with an HTTP status of 400 or more.
    bool isError() const { return !error_.empty(); }
    bool isNetworkError() const { return networkError_; }
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return body_; }
    float downloadProgress() const;
    float uploadProgress() const;

    // Stops a running transfer and frees its connection; the request then reads as done with an error.
    void release();

private:
    friend class WebRequests;
    WebRequest(Method method, std::string url, std::string postBody);
    void finish(std::string error, bool networkError);
    void collectResult();
    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user);

    Method method_;
    std::string url_, postBody_, body_, error_;
    double timeout_ = 0, startedAt_ = 0;
    std::size_t maxBytes_ = 0;
    long responseCode_ = 0;
    bool started_ = false, done_ = false, networkError_ = false;
    void* easy_ = nullptr;  // CURL*
    WebRequests* poller_ = nullptr;
};

// Releases a request when the routine holding it ends, however it ends (finished or stopped).
struct WebRequestGuard {
    std::shared_ptr<WebRequest> request;
    ~WebRequestGuard() {
        if (request) request->release();
    }
};

// Runs web requests on libcurl's multi interface. `poll` advances every transfer without blocking (or
// waits at most the given milliseconds for network activity), completes finished ones and ends those
// whose engine-clock time-out has passed. The running engine polls the main poller once per frame,
// before the updates, from the first request sent while it runs.
class WebRequests {
public:
    static WebRequests& main();
    WebRequests();
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void poll(int waitMilliseconds = 0);
    // Spends `seconds` of real time polling as the transfers' sockets become ready, sleeping once none
    // runs: the frame loop idles here, so a reply that arrives between two frames is complete at the next
    // one rather than a step of the transfer per frame.
    void idle(double seconds);
    std::size_t running() const { return active_.size(); }

private:
    friend class WebRequest;
    void add(const std::shared_ptr<WebRequest>& request);
    void remove(WebRequest* request);

    void* multi_ = nullptr;  // CURLM*
    std::vector<std::shared_ptr<WebRequest>> active_;
};

}  // namespace engine
