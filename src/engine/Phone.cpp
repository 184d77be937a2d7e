/*
 * Answers the calls that game code makes to a phone's native side, and sends results back as
 * messages to named game objects. A call is recorded, then goes to a responder set for its method
 * or else to the built-in desktop answer. Results that come later are queued by sendMessage, or
 * wait on a web request to the account server. Once a frame the pump runs deliverMessages, which
 * turns finished requests into messages and then delivers the queue. The SDK callbacks need
 * QVSDKInit first, because it names the object that receives them.
 */
#include "engine/Phone.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"

#include <boost/json.hpp>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Delivers the phone's messages in every frame of the engine it belongs to.
class PhonePump : public Facility {
public:
    explicit PhonePump(Engine& engine) {
        // The system captures nothing and looks the phone up on each run, so the queue it drains
        // is the shared one, whichever engine runs it.
        engine.addSystem(FramePhase::PreUpdate, [] { Phone::main().deliverMessages(); });
    }
};

}  // namespace

Phone& Phone::main() {
    static Phone phone;
    return phone;
}

// Callbacks still waiting for a player identity are dropped here without being called.
void Phone::reset() {
    calls_.clear();
    pending_.clear();
    responders_.clear();
    sdkReceiver_.clear();
    clipboard_.clear();
    simCountry_.reset();
    accountServer_.clear();
    registrations_.clear();
    networkFriends_.reset();
    networkUid_.clear();
    playerIdentity_.reset();
    identityWaiters_.clear();
    push_.reset();
    attribution_.reset();
    analytics_.reset();
    playerService_.reset();
}

PhoneAnswer Phone::dispatch(PhoneCall call) {
    // The record is a copy made before anything is blanked, so `call` still carries its full
    // arguments to the responder or to desktopAnswer.
    calls_.push_back(call);
    // The kept record never holds a typed password.
    if (call.method == "QVSDK_CustomReigster" && calls_.back().args.size() > 1) calls_.back().args[1].clear();
    while (calls_.size() > kCallsKept) calls_.pop_front();
    if (auto it = responders_.find(call.method); it != responders_.end()) {
        const Responder responder = it->second;  // it may replace or remove itself while answering
        return responder(call);
    }
    return desktopAnswer(call);
}

void Phone::call(std::string_view method, std::vector<std::string> args) {
    dispatch({{}, std::string(method), std::move(args)});
}

bool Phone::callBool(std::string_view method, std::vector<std::string> args) {
    const auto answer = dispatch({{}, std::string(method), std::move(args)});
    // An answer of another type, such as a string from a responder, counts as false.
    const bool* value = std::get_if<bool>(&answer);
    return value && *value;
}

std::string Phone::callString(std::string_view method, std::vector<std::string> args) {
    auto answer = dispatch({{}, std::string(method), std::move(args)});
    auto* value = std::get_if<std::string>(&answer);
    return value ? std::move(*value) : std::string();
}

std::string Phone::callStaticString(std::string_view className, std::string_view method,
                                    std::vector<std::string> args) {
    auto answer = dispatch({std::string(className), std::string(method), std::move(args)});
    auto* value = std::get_if<std::string>(&answer);
    return value ? std::move(*value) : std::string();
}

// The two dispatches only leave the calls in the record; their answers are ignored and the result
// is simCountry_. With no country set, the second call is not made.
std::optional<std::string> Phone::simCountryIso() {
    dispatch({{}, "getSystemService", {"phone"}});
    if (!simCountry_) return std::nullopt;
    dispatch({"TelephonyManager", "getSimCountryIso", {}});
    return simCountry_;
}

// An empty responder removes the entry, so the method falls back to desktopAnswer.
void Phone::setResponder(std::string method, Responder responder) {
    if (responder)
        responders_[std::move(method)] = std::move(responder);
    else
        responders_.erase(method);
}

// Returns copies, oldest first, and only from the last kCallsKept calls that dispatch keeps.
std::vector<PhoneCall> Phone::callsOf(std::string_view method) const {
    std::vector<PhoneCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void Phone::sendMessage(std::string object, std::string method, std::string argument) {
    pending_.push_back({std::move(object), std::move(method), std::move(argument)});
    // Asking for the facility is what gets the queue pumped. Without a running engine the message
    // stays in pending_ until deliverMessages is next called.
    if (Engine* running = Engine::currentOrNull()) running->facility<PhonePump>();
}

// Does nothing before an SDK receiver is known. Without an account server the refusal is queued at
// once; otherwise the request joins registrations_, and answerRegistrations reports it when done.
// Several registrations can be under way together.
void Phone::registerAccount(const std::string& name, const std::string& password) {
    if (sdkReceiver_.empty()) return;
    if (accountServer_.empty()) {
        sendMessage(sdkReceiver_, "onRegisterResult", "registration is not offered");
        return;
    }
    auto request =
        WebRequest::Post(accountServer_ + "/account/register", {{"name", name}, {"password", password}});
    request->setTimeout(10);
    request->send();
    registrations_.push_back(std::move(request));
}

// A registration's answer goes back as its refusal text, empty when the account was made.
void Phone::answerRegistrations() {
    for (auto it = registrations_.begin(); it != registrations_.end();) {
        if (!(*it)->isDone()) {
            ++it;
            continue;
        }
        // This text stands when the request failed; a reply that arrived always replaces or clears
        // it below.
        std::string tips = "the account server cannot be reached";
        if (!(*it)->isError()) {
            boost::system::error_code ec;
            const auto reply = boost::json::parse((*it)->text(), ec);
            const auto* object = ec ? nullptr : reply.if_object();
            const auto* code = object ? object->if_contains("code") : nullptr;
            const auto* why = object ? object->if_contains("tips") : nullptr;
            // A code of 0 means success whatever the tips say. For example, {"code":3,"tips":"name
            // taken"} reports "name taken", while {"code":3} alone, or text that is not JSON,
            // reports an unreadable answer.
            if (code && code->is_int64() && code->as_int64() == 0)
                tips.clear();
            else if (why && why->is_string())
                tips = std::string(why->as_string());
            else
                tips = "the account server's answer is not readable";
        }
        sendMessage(sdkReceiver_, "onRegisterResult", tips);
        it = registrations_.erase(it);
    }
}

namespace {

constexpr const char* kNoNetworkFriends =
    R"({"friends":[],"user":{"guid":"","name":"","pictureUrl":"","installed":false},"result":false})";

// Percent-encodes each byte outside letters, digits and - _ . ~, so a space (0x20) becomes %20:
// the high four bits pick the first hex digit, the low four the second.
std::string urlEncoded(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: std::isalnum is undefined for negative values, and a negative `c
    // >> 4` would index before kHex.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

void Phone::requestNetworkFriends() {
    if (sdkReceiver_.empty()) return;
    if (accountServer_.empty()) {
        // Without a server there is no social network: the friend request fails.
        sendMessage(sdkReceiver_, "qvFBGetFriendRespond", kNoNetworkFriends);
        return;
    }
    // A non-empty networkFriends_ marks a listing in progress; answerNetworkFriends empties it
    // when the answer is in.
    if (networkFriends_) return;  // one listing at a time; its answer serves this request too
    networkFriends_ = WebRequest::Get(
        accountServer_ + "/network/friends?device=" + urlEncoded(Device::main().uniqueIdentifier()));
    networkFriends_->setTimeout(10);
    networkFriends_->send();
}

// The listing goes back as the network's answer; its own account stands as the one logged in.
void Phone::answerNetworkFriends() {
    if (!networkFriends_ || !networkFriends_->isDone()) return;
    // Taking the request out of the member first ends the "in progress" state, so the next call to
    // requestNetworkFriends starts a new listing.
    const auto request = std::move(networkFriends_);
    networkFriends_.reset();
    std::string answer = kNoNetworkFriends;
    if (!request->isError()) {
        boost::system::error_code ec;
        const auto listing = boost::json::parse(request->text(), ec);
        const auto* object = ec ? nullptr : listing.if_object();
        const auto* result = object ? object->if_contains("result") : nullptr;
        const auto* user = object ? object->if_contains("user") : nullptr;
        const auto* guid = user && user->is_object() ? user->as_object().if_contains("guid") : nullptr;
        // The listing is accepted only with a true boolean `result` and a string `user.guid`; its
        // text is then passed on unchanged. Anything else sends the empty failed listing and
        // leaves networkUid_ as it was.
        if (result && result->is_bool() && result->as_bool() && guid && guid->is_string()) {
            networkUid_ = std::string(guid->as_string());
            answer = request->text();
        }
    }
    sendMessage(sdkReceiver_, "qvFBGetFriendRespond", answer);
}

// The player service gets a remote sign-in only while a server is set; an empty address takes it
// away again. The callback reads accountServer_ when it runs, so a later address is used without
// capturing it.
void Phone::setAccountServer(std::string baseUrl) {
    accountServer_ = std::move(baseUrl);
    if (accountServer_.empty())
        playerService_.setRemote(nullptr);
    else
        playerService_.setRemote(
            [this](PhonePlayerService::Done done) { requestPlayerIdentity(std::move(done)); });
}

void Phone::requestPlayerIdentity(PhonePlayerService::Done done) {
    // The waiter is stored before the check for a running request, so a caller that arrives in the
    // middle of one is still answered.
    identityWaiters_.push_back(std::move(done));
    if (playerIdentity_) return;  // one request at a time; its answer serves every waiter
    playerIdentity_ = WebRequest::Get(
        accountServer_ + "/platform/identity?device=" + urlEncoded(Device::main().uniqueIdentifier()));
    playerIdentity_->setTimeout(10);
    playerIdentity_->send();
    // Nothing may have been queued through sendMessage yet, so the pump is asked for here; without
    // it no frame would collect the answer.
    if (Engine* running = Engine::currentOrNull()) running->facility<PhonePump>();
}

// The stand-in's signed-in player becomes the local player, with the token it signed.
void Phone::answerPlayerIdentity() {
    if (!playerIdentity_ || !playerIdentity_->isDone()) return;
    const auto request = std::move(playerIdentity_);
    playerIdentity_.reset();
    bool signedIn = false;
    if (!request->isError()) {
        boost::system::error_code ec;
        const auto answer = boost::json::parse(request->text(), ec);
        const auto* object = ec ? nullptr : answer.if_object();
        // Gives an empty string when the reply is not an object, the key is absent or its value is
        // not a string, so the emptiness tests on id and token below cover all these cases.
        const auto textOf = [object](const char* key) -> std::string {
            const auto* v = object ? object->if_contains(key) : nullptr;
            return v && v->is_string() ? std::string(v->as_string()) : std::string();
        };
        const auto* result = object ? object->if_contains("result") : nullptr;
        const std::string id = textOf("playerId"), token = textOf("token");
        if (result && result->is_bool() && result->as_bool() && !id.empty() && !token.empty()) {
            playerService_.setLocalPlayer(id, textOf("name"), token);
            signedIn = true;
        }
    }
    if (!signedIn) Debug::LogWarning("Phone: the player service signed nobody in");
    // The list is emptied before any callback runs. A callback may therefore ask for the identity
    // again: playerIdentity_ is already clear, so that starts a new request and joins a new list
    // instead of changing the one being walked.
    const auto waiters = std::exchange(identityWaiters_, {});
    for (const auto& done : waiters)
        if (done) done(signedIn);
}

// Finished requests are turned into messages first, so their results go out in this same call.
std::size_t Phone::deliverMessages() {
    answerRegistrations();
    answerNetworkFriends();
    answerPlayerIdentity();
    // Messages sent while delivering wait for the next frame, as the phone's would.
    std::deque<PhoneMessage> batch;
    batch.swap(pending_);
    for (const auto& message : batch) {
        // Find sees active objects only, so a message to an inactive or absent receiver is logged
        // and dropped, not kept for later.
        GameObject* target = Engine::currentOrNull() ? GameObject::Find(message.object) : nullptr;
        if (!target) {
            Debug::LogWarning("Phone: no object " + message.object + " for " + message.method);
            continue;
        }
        target->SendMessage(message.method, Argument(message.argument));
    }
    // Counts the messages taken from the queue, including those that found no receiver: three
    // taken with one dropped still gives 3.
    return batch.size();
}

// Builds the login result sent for both loginRequest and qvQuickGame; the device's identifier
// serves as the user id.
std::string Phone::guestLoginJson() {
    boost::json::object login;
    login["userId"] = Device::main().uniqueIdentifier();
    login["loginToken"] = "";
    login["ptName"] = kPlatformName;
    login["loginPtName"] = kPlatformName;
    login["email"] = "";
    login["loginType"] = "guest";
    login["loginHistory"] = "";
    return boost::json::serialize(login);
}

// Calls that name a class are settled first, with the app version or an empty string. Of the rest,
// an unknown method does nothing and returns a default answer, which callBool reads as false and
// callString as empty.
PhoneAnswer Phone::desktopAnswer(const PhoneCall& call) {
    const auto& m = call.method;
    // A missing argument reads as an empty string, so a short argument list is not indexed past
    // its end.
    const auto arg = [&](std::size_t i) { return i < call.args.size() ? call.args[i] : std::string(); };
    if (!call.className.empty()) {
        if (call.className == kAppControlClass && m == "GetVersionName") return Application::version();
        return std::string();
    }
    if (m == "QVSDKInit") {
        // Later SDK results go to this object, and a second init redirects them, including answers
        // to requests already sent.
        sdkReceiver_ = arg(0);
        sendMessage(sdkReceiver_, "onInitResult", kPlatformName);
    } else if (m == "loginRequest") {
        if (!sdkReceiver_.empty()) sendMessage(sdkReceiver_, "onLoginResult", guestLoginJson());
    } else if (m == "qvQuickGame") {
        if (!sdkReceiver_.empty()) {
            // The queue keeps its order, so the receiver hears of the quick game before the login.
            sendMessage(sdkReceiver_, "onQuickGameResult", "");
            sendMessage(sdkReceiver_, "onLoginResult", guestLoginJson());
        }
    } else if (m == "QVSDK_CustomReigster") {
        // The name is argument 2 and the password argument 1, the same index that dispatch blanks
        // in its record; the two places must change together.
        registerAccount(arg(2), arg(1));
    } else if (m == "requestExternalStorage") {
        if (!sdkReceiver_.empty()) sendMessage(sdkReceiver_, "ExternalStorageSuccess", "");
    } else if (m == "platformShare") {
        if (!sdkReceiver_.empty()) sendMessage(sdkReceiver_, "sdkShareRespond", "recorded");
    } else if (m == "getInvitableFriends") {
        if (!sdkReceiver_.empty()) sendMessage(sdkReceiver_, "sdkInviteRespond", "recorded");
    } else if (m == "inviteFriend") {
        // The stand-in network records the invitation of a friend it listed.
        if (!sdkReceiver_.empty())
            sendMessage(sdkReceiver_, "qvFBInviteFriendRespond", networkUid_.empty() ? "" : "recorded");
    } else if (m == "getFriends") {
        requestNetworkFriends();
    } else if (m == "qvFBLogout") {
        // From here qvIsLoginFB answers false and qvFBUID is empty, until a friend listing
        // succeeds and sets the account again.
        networkUid_.clear();
    } else if (m == "qvIsLoginFB") {
        return !networkUid_.empty();
    } else if (m == "qvFBUID") {
        return networkUid_;
    } else if (m == "CopyStringToClipboard") {
        clipboard_ = arg(0);
    }
    return {};
}

}  // namespace engine
