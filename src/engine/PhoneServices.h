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

// The device platform's own player service. The desktop has none unless a local player is set.
class PhonePlayerService {
public:
    void authenticate(const std::function<void(bool success)>& done);
    bool authenticated() const { return authenticated_; }
    const std::string& localPlayerId() const { return id_; }
    const std::string& localPlayerName() const { return name_; }
    // Makes a local player available (tests, or a host that has such a service).
    void setLocalPlayer(std::string id, std::string name);
    void reset() { *this = PhonePlayerService(); }

private:
    bool available_ = false, authenticated_ = false;
    std::string id_, name_;
};

}  // namespace engine
