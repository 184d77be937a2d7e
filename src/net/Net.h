#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "base/Errors.h"
#include "net/INetLibrary.h"

namespace game {

// The native library is missing, or lacks an entry point.
class NetLibraryError : public GameError {
public:
    using GameError::GameError;
};

// Bridge to the native library `client`, loaded at run time; each entry point is bound by name on its
// first use. A missing library or entry point raises NetLibraryError.
class Net : public INetLibrary {
public:
    // `libraryPath` is a file name for the loader's search path, or a path.
    explicit Net(std::string libraryPath = "libclient.so");
    ~Net() override;
    Net(const Net&) = delete;
    Net& operator=(const Net&) = delete;

    std::int64_t startNet(const NetCallbacks& callbacks, const std::string& clientPublicIP, bool isIPV6,
                          int platform) override;
    void connectTo(const std::string& host, int port) override;
    void closeConnection(std::int64_t peerNetId, bool notify) override;
    void shutdownNet(int stopReason) override;
    void sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                 int dataLength, bool reliable, bool broadcast, bool useTimestamp) override;
    int getAveragePing(std::int64_t peerNetId) override;

    // Upper-case hex, two digits a byte.
    static std::string byteToHexStr(std::span<const std::uint8_t> bytes);

private:
    void* symbol(const char* name);
    template <class F>
    F bind(F& slot, const char* name) {
        if (!slot) slot = reinterpret_cast<F>(symbol(name));
        return slot;
    }

    std::string path_;
    void* handle_ = nullptr;
    decltype(&::startNet) startNet_ = nullptr;
    decltype(&::connectTo) connectTo_ = nullptr;
    decltype(&::closeConnection) closeConnection_ = nullptr;
    decltype(&::shutdownNet) shutdownNet_ = nullptr;
    decltype(&::sendMsg) sendMsg_ = nullptr;
    decltype(&::getAveragePing) getAveragePing_ = nullptr;
};

}  // namespace game
