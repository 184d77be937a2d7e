#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

namespace engine {

// The install-attribution plug-in. The desktop has no store install to attribute: conversion data
// requests answer with an error; launches are counted.
class PhoneAttribution {
public:
    using DataHandler = std::function<void(const std::string& data)>;

    void init(std::string developerKey, std::string appId);
    bool initialised() const { return initialised_; }
    const std::string& appId() const { return appId_; }
    void requestConversionData(const DataHandler& onData, const DataHandler& onError);
    void trackAppLaunch() { ++launches_; }
    int launches() const { return launches_; }
    void reset() { *this = PhoneAttribution(); }

private:
    bool initialised_ = false;
    std::string appId_;
    int launches_ = 0;
};

// The engine's analytics service: custom events by name with a text map, and the analytics user id.
// The desktop keeps the latest events (bounded) for tools and tests.
class PhoneAnalytics {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> data;
    };
    static constexpr std::size_t kKept = 256;

    void customEvent(std::string name, std::map<std::string, std::string> data = {});
    void setUserId(std::string id) { userId_ = std::move(id); }
    const std::string& userId() const { return userId_; }
    const std::deque<Event>& events() const { return events_; }
    void reset() { *this = PhoneAnalytics(); }

private:
    std::string userId_;
    std::deque<Event> events_;
};

// The device platform's own player service. The desktop has none unless a local player is set or a
// stand-in service is asked (the phone's account server, which also signs the player's identity).
class PhonePlayerService {
public:
    using Done = std::function<void(bool success)>;
    // Asks the stand-in for its signed-in player; it calls back with the outcome once it has one.
    using Remote = std::function<void(Done)>;

    void authenticate(const Done& done);
    bool authenticated() const { return authenticated_; }
    const std::string& localPlayerId() const { return id_; }
    const std::string& localPlayerName() const { return name_; }
    // The signed identity of the local player, which a server checks before it trusts the id.
    const std::string& identityToken() const { return token_; }
    // Makes a local player available (tests, or a host that has such a service).
    void setLocalPlayer(std::string id, std::string name, std::string token = {});
    void setRemote(Remote remote) { remote_ = std::move(remote); }
    void reset() { *this = PhonePlayerService(); }

private:
    bool available_ = false, authenticated_ = false;
    std::string id_, name_, token_;
    Remote remote_;
};

}  // namespace engine
