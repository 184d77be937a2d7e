/*
 * Forwards each network call to a function in a shared library that is opened only when the first
 * call needs it. Every forwarding method goes through bind, which returns the cached function
 * pointer or asks symbol() for it, and symbol() opens the library on demand. A load failure
 * therefore surfaces as an exception from whichever call comes first, not from the constructor.
 */
#include "net/Net.h"

#include <dlfcn.h>

#include <utility>

namespace game {

Net::Net(std::string libraryPath) : path_(std::move(libraryPath)) {}

Net::~Net() {
    // The function pointers cached by bind point into this library, so none may be called once it
    // is closed.
    if (handle_) ::dlclose(handle_);
}

void* Net::symbol(const char* name) {
    if (!handle_) {
        // On failure handle_ stays null, so the next call tries to load again. RTLD_NOW makes
        // unresolved symbols fail here and not in the middle of a later call.
        handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const char* why = ::dlerror();
            throw NetLibraryError("cannot load the native network library " + path_ + ": " +
                                  (why ? why : "?"));
        }
    }
    ::dlerror();
    void* entry = ::dlsym(handle_, name);
    // Throwing before bind assigns its slot leaves the slot null, so a later call looks the name
    // up again.
    if (!entry) throw NetLibraryError("the native network library " + path_ + " has no entry point " + name);
    return entry;
}

std::int64_t Net::startNet(const NetCallbacks& c, const std::string& clientPublicIP, bool isIPV6,
                           int platform) {
    // The callbacks are passed by position and must keep the order of the native signature. Flags
    // cross the C boundary as 1 or 0.
    return bind(startNet_, "startNet")(c.onNewConnnection, c.onConnectionFail, c.onMessage, c.onDisconnect,
                                       c.onAlreadyConnected, c.onPong, c.onPunchSuccess, c.onPunchFail,
                                       c.onPunchOtherFail, c.onNetUpdate, c.onStopNet, clientPublicIP.c_str(),
                                       isIPV6 ? 1 : 0, platform);
}

void Net::connectTo(const std::string& host, int port) {
    bind(connectTo_, "connectTo")(host.c_str(), port);
}

void Net::closeConnection(std::int64_t peerNetId, bool notify) {
    bind(closeConnection_, "closeConnection")(peerNetId, notify ? 1 : 0);
}

void Net::shutdownNet(int stopReason) {
    bind(shutdownNet_, "shutdownNet")(stopReason);
}

void Net::sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                  int dataLength, bool reliable, bool broadcast, bool useTimestamp) {
    bind(sendMsg_, "sendMsg")(toPeerNetId, uid, cmd, data, dataLength, reliable ? 1 : 0, broadcast ? 1 : 0,
                              useTimestamp ? 1 : 0);
}

int Net::getAveragePing(std::int64_t peerNetId) {
    return bind(getAveragePing_, "getAveragePing")(peerNetId);
}

std::string Net::byteToHexStr(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // The high half comes first: 0x3C gives 3 and then 12, which is written as "3C".
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

}  // namespace game
