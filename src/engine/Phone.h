#pragma once
#include "engine/PhonePush.h"
#include "engine/PhoneServices.h"

#include <memory>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One call into the phone's platform side: a method of the current activity (empty class name) or a
// static method of a named class, with text arguments.
struct PhoneCall {
    std::string className;
    std::string method;
    std::vector<std::string> args;
};

// A message the phone sends back to a scene object: the method to run and its one text argument.
struct PhoneMessage {
    std::string object;
    std::string method;
    std::string argument;
};

using PhoneAnswer = std::variant<std::monostate, bool, std::string>;

// The phone's platform side as the client sees it: calls by method name with text arguments, the
// clipboard, the SIM country, the push, attribution, analytics and player-service plug-ins, and the
// messages it sends back. On the desktop it is a real, simple channel: it initialises at once, logs in
// (and starts a quick game) as the device's own guest identity, registers accounts at its account
// server, shares and invites by recording the request, and answers every other call with a defined value.
// Messages back are queued and delivered on the main thread by `deliverMessages`, once per frame.
class Phone {
public:
    using Responder = std::function<PhoneAnswer(const PhoneCall&)>;

    static constexpr const char* kPlatformName = "desktop";
    static constexpr const char* kAppControlClass = "com.qv.client.AppControl";
    static constexpr std::size_t kCallsKept = 256;

    static Phone& main();

    // Calls on the current activity.
    void call(std::string_view method, std::vector<std::string> args = {});
    bool callBool(std::string_view method, std::vector<std::string> args = {});
    std::string callString(std::string_view method, std::vector<std::string> args = {});
    // A static method of a class of the application, returning text ("GetVersionName").
    std::string callStaticString(std::string_view className, std::string_view method,
                                 std::vector<std::string> args = {});
    // The activity's phone service and its SIM country code; nullopt when there is no phone service.
    std::optional<std::string> simCountryIso();
    void setSimCountryIso(std::optional<std::string> iso) { simCountry_ = std::move(iso); }

    const std::string& clipboard() const { return clipboard_; }

    // Messages back to scene objects: delivered by the running engine once per frame, before the
    // updates, as SendMessage of the method with the text to the active object of that name. A message
    // to an object that does not exist is dropped with a warning.
    void sendMessage(std::string object, std::string method, std::string argument);
    std::size_t deliverMessages();
    std::size_t pendingMessages() const { return pending_.size(); }

    // Where the desktop channel registers accounts (POST {baseUrl}/account/register), where its
    // stand-in social network lists the device's friends (GET {baseUrl}/network/friends?device=ID) and
    // where its stand-in player service signs the device's player in (GET
    // {baseUrl}/platform/identity?device=ID). Empty: it refuses registrations, its friend request
    // fails and it has no player service.
    void setAccountServer(std::string baseUrl);

    // Replaces the desktop answer of one method (tests, or a host with more to offer).
    void setResponder(std::string method, Responder responder);

    // The latest calls, oldest first (bounded).
    const std::deque<PhoneCall>& calls() const { return calls_; }
    std::vector<PhoneCall> callsOf(std::string_view method) const;
    void clearCalls() { calls_.clear(); }

    PhonePush& push() { return push_; }
    PhoneAttribution& attribution() { return attribution_; }
    PhoneAnalytics& analytics() { return analytics_; }
    PhonePlayerService& playerService() { return playerService_; }

    void reset();

private:
    PhoneAnswer dispatch(PhoneCall call);
    PhoneAnswer desktopAnswer(const PhoneCall& call);
    std::string guestLoginJson();
    void registerAccount(const std::string& name, const std::string& password);
    void answerRegistrations();
    void requestNetworkFriends();
    void answerNetworkFriends();
    void requestPlayerIdentity(PhonePlayerService::Done done);
    void answerPlayerIdentity();

    std::deque<PhoneCall> calls_;
    std::deque<PhoneMessage> pending_;
    std::map<std::string, Responder, std::less<>> responders_;
    std::string sdkReceiver_;
    std::string clipboard_;
    std::optional<std::string> simCountry_;
    std::string accountServer_;
    std::vector<std::shared_ptr<class WebRequest>> registrations_;
    std::shared_ptr<class WebRequest> networkFriends_;
    std::string networkUid_;  // the stand-in network's account once its friends were listed
    std::shared_ptr<class WebRequest> playerIdentity_;
    std::vector<PhonePlayerService::Done> identityWaiters_;
    PhonePush push_;
    PhoneAttribution attribution_;
    PhoneAnalytics analytics_;
    PhonePlayerService playerService_;
};

}  // namespace engine
