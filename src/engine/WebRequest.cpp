/*
 * Carries HTTP requests over libcurl's multi interface. send() sets up an easy handle and hands
 * the request to a poller, whose active list shares ownership until the transfer ends. poll()
 * drives the transfers, body bytes arrive through appendBody(), and finish() records the outcome
 * once the request has left the list. The easy handle stays with the request after that, until
 * release() or the destructor cleans it up.
 */
#include "engine/WebRequest.h"

#include "engine/Clock.h"
#include "engine/Engine.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// Real-time limit on top of the engine-clock time-out, for a clock that stands still.
constexpr long kBackstopSeconds = 120;

void globalInit() {
    // Both send() and the poller's constructor come through here; whichever is first does the
    // set-up and later calls do nothing.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string escape(const std::string& text) {
    // curl allocates the result, so it is copied and handed back with curl_free. "a&b" becomes
    // "a%26b"; a failed call gives empty text.
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

// Polls the main poller in every frame of the engine it belongs to.
class WebPump : public Facility {
public:
    explicit WebPump(Engine& engine) {
        engine.addSystem(FramePhase::PreUpdate, [] { WebRequests::main().poll(); });
    }
};

}  // namespace

std::size_t WebRequest::appendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<WebRequest*>(user);
    // A body may come in many pieces. With a limit of 100 and 80 bytes held, a piece of 20 still
    // fits, but one of 21 is refused whole.
    const std::size_t bytes = size * count;
    // Returning less than was handed aborts the transfer (a write error).
    if (request->maxBytes_ && request->body_.size() + bytes > request->maxBytes_) return 0;
    request->body_.append(data, bytes);
    return bytes;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, so make_shared cannot reach it. The request must be owned by a
    // shared_ptr because send() calls shared_from_this().
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Get, std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const Form& fields) {
    std::string body;
    // The fields a=1 and b="x y" give "a=1&b=x%20y". Even an empty key and value add "=", so the
    // body is empty only before the first pair.
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body += escape(key) + '=' + escape(value);
    }
    return std::shared_ptr<WebRequest>(new WebRequest(Method::Post, std::move(url), std::move(body)));
}

WebRequest::WebRequest(Method method, std::string url, std::string postBody)
    : method_(method), url_(std::move(url)), postBody_(std::move(postBody)) {}

WebRequest::~WebRequest() {
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
}

void WebRequest::send() {
    send(WebRequests::main());
}

void WebRequest::send(WebRequests& poller) {
    if (started_) return;
    // Set before anything can fail, so a failed start also uses up the request.
    started_ = true;
    globalInit();
    CURL* easy = curl_easy_init();
    if (!easy) {
        finish("Cannot create the transfer", true);
        return;
    }
    easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Covers redirects as the line above covers the first URL: a reply cannot lead the transfer to
    // another scheme.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Lets poll() get from curl's message back to the request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // curl's own limit lies 120 seconds beyond ours, so poll() normally ends the request first.
    // The cast drops fractions: 2.5 gives curl 122.
    if (timeout_ > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout_) + kBackstopSeconds);
    // Setting the fields is also what makes curl send a POST. curl reads the text up to its first
    // zero byte, and escaping leaves none in the body.
    if (method_ == Method::Post) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody_.c_str());
    startedAt_ = Engine::currentClock().realtimeSinceStartup();
    // Set before add(), which clears it again if the transfer cannot start.
    poller_ = &poller;
    poller.add(shared_from_this());
}

// Must run before finish(), which derives the error from the status. The code stays 0 when no
// reply came.
void WebRequest::collectResult() {
    CURL* easy = static_cast<CURL*>(easy_);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode_);
}

// A transfer that went through with status 404 gets the text "HTTP error 404" while networkError_
// stays false; a transport error keeps its own text.
void WebRequest::finish(std::string error, bool networkError) {
    done_ = true;
    networkError_ = networkError;
    error_ = std::move(error);
    if (error_.empty() && responseCode_ >= 400) error_ = "HTTP error " + std::to_string(responseCode_);
}

float WebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    if (!easy_) return 0.0f;
    curl_off_t got = 0, total = -1;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_SIZE_DOWNLOAD_T, &got);
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // 50 of 200 bytes give 0.25. A length that is unknown (-1) or 0 reads as 0 until the request
    // is done.
    return total > 0 ? std::min(1.0f, static_cast<float>(got) / static_cast<float>(total)) : 0.0f;
}

float WebRequest::uploadProgress() const {
    // A GET has no body to send, so it counts as fully uploaded once started.
    if (done_ || method_ == Method::Get) return done_ || started_ ? 1.0f : 0.0f;
    if (!easy_) return 0.0f;
    curl_off_t sent = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_SIZE_UPLOAD_T, &sent);
    return postBody_.empty()
               ? 1.0f
               : std::min(1.0f, static_cast<float>(sent) / static_cast<float>(postBody_.size()));
}

void WebRequest::release() {
    // The handle has to leave the multi handle before it is cleaned up, and remove() still needs
    // easy_. A request already done keeps its result.
    if (poller_) poller_->remove(this);
    if (easy_) {
        curl_easy_cleanup(static_cast<CURL*>(easy_));
        easy_ = nullptr;
    }
    if (!done_) finish("Request released", true);
}

WebRequests& WebRequests::main() {
    static WebRequests poller;
    return poller;
}

WebRequests::WebRequests() {
    globalInit();
    multi_ = curl_multi_init();
}

WebRequests::~WebRequests() {
    // Requests may outlive the poller. Each handle is detached before the multi handle goes, and
    // clearing poller_ keeps a later release() from calling into a destroyed object.
    auto active = std::move(active_);
    for (auto& request : active) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
        request->poller_ = nullptr;
        if (!request->done_) request->finish("Request released", true);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequests::add(const std::shared_ptr<WebRequest>& request) {
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_)) != CURLM_OK) {
        request->poller_ = nullptr;
        request->finish("Cannot start the transfer", true);
        return;
    }
    active_.push_back(request);
    // Only the main poller is hooked to the frame loop; another poller, or the main one with no
    // engine running, advances only when someone calls poll() or idle().
    if (this == &main())
        if (Engine* running = Engine::currentOrNull()) running->facility<WebPump>();
}

void WebRequests::remove(WebRequest* request) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& r) { return r.get() == request; });
    if (it == active_.end()) return;
    auto keep = *it;  // the request may be held only by this list
    active_.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request->easy_));
    request->poller_ = nullptr;
}

void WebRequests::poll(int waitMilliseconds) {
    auto* multi = static_cast<CURLM*>(multi_);
    if (active_.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    if (waitMilliseconds > 0 && running > 0) {
        curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(multi, &running);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (!request) continue;
        // Copied now because taking the handle out of the multi handle, as remove() does below,
        // invalidates the message.
        const CURLcode code = message->data.result;
        request->collectResult();
        auto held =
            std::find_if(active_.begin(), active_.end(), [&](const auto& r) { return r.get() == request; });
        if (held == active_.end()) continue;
        std::shared_ptr<WebRequest> keep = *held;
        remove(request);
        request->finish(code == CURLE_OK ? std::string() : std::string(curl_easy_strerror(code)),
                        code != CURLE_OK);
    }
    const double now = Engine::currentClock().realtimeSinceStartup();
    // Gathered first, since remove() erases from active_ and would upset a loop over it. Transfers
    // completed above have already left the list, so they cannot be reported as timed out.
    std::vector<std::shared_ptr<WebRequest>> expired;
    for (const auto& request : active_)
        if (request->timeout_ > 0 && now - request->startedAt_ > request->timeout_)
            expired.push_back(request);
    for (const auto& request : expired) {
        remove(request.get());
        request->finish("Request timeout", true);
    }
}

void WebRequests::idle(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        const std::chrono::duration<double, std::milli> left = until - now;
        if (active_.empty()) {
            std::this_thread::sleep_until(until);
            return;
        }
        // Rounding up turns 0.3 ms left into a wait of 1; a wait of 0 would make this loop spin.
        poll(std::max(1, static_cast<int>(std::ceil(left.count()))));
    }
}

}  // namespace engine
