// The loader's file helpers and its general downloads.
#include <fmt/format.h>

#include "core/Logger.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/DeviceInterface.h"
#include "platform/StatisticsManager.h"
#include "resources/ResourceManager.h"
#include "resources/TankLoader.h"

namespace game {

namespace fs = std::filesystem;

// Uses the overload with an error code, so a failure is logged instead of thrown. The path is
// returned even then, and callers must expect that writing into it can fail. A folder that already
// exists is no error.
fs::path TankLoader::getCacheFolder() {
    const auto folder = fs::path(engine::Application::persistentDataPath()) / "tmp";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) engine::Debug::LogWarning("Cache folder " + folder.string() + " cannot be made: " + ec.message());
    return folder;
}

std::string TankLoader::_loaderGetFilePath(const std::string& fileName, bool isOnlyRaw, bool isOnlyAssets) {
    const std::string name = fileName + ".pkg";
    if (!isOnlyRaw) {
        if (auto local = locator().localFile(name)) {
            const auto url = fmt::format("file:///{0}", local->string());
            Logger::Log("===========>>>> Found file in local asset list." + url, "white");
            return url;
        }
    }
    // With both flags set neither place is consulted, and the result is empty.
    if (isOnlyAssets) return {};
    Logger::Log("===========>>>> load file in raw asset. fileName = " + fileName, "white");
    return (settings.shippedFolder / name).string();
}

// The bytes are decrypted as a whole before parsing. The text is built from the iterator range, so
// its length does not depend on a terminating zero.
void TankLoader::_loaderParseConfigFile(const std::vector<std::uint8_t>& bytes) {
    const auto plain = DeviceInterface::DevDecryptBytes(bytes);
    ResourceManager::ParseConfigFile(std::string(plain.begin(), plain.end()));
}

engine::Routine TankLoader::loaderDownload(std::string url, float blockSize, float dataSize,
                                           DownloadCallback callback, bool showProcess,
                                           bool isAllowStatictics) {
    // No request is made for an empty address, so there is no progress entry and no analytics
    // event either.
    if (url.empty()) {
        if (callback) callback(nullptr, false);
        co_return;
    }
    co_await download(engine::WebRequest::Get(std::move(url)), blockSize, dataSize, std::move(callback),
                      showProcess, isAllowStatictics);
}

engine::Routine TankLoader::loaderDownloadPost(std::string url, engine::WebRequest::Form wwwForm,
                                               float blockSize, float dataSize, DownloadCallback callback,
                                               bool showProcess, bool isAllowStatictics) {
    if (url.empty()) {
        if (callback) callback(nullptr, false);
        co_return;
    }
    co_await download(engine::WebRequest::Post(std::move(url), wwwForm), blockSize, dataSize,
                      std::move(callback), showProcess, isAllowStatictics);
}

// The common part of both downloads: it sends the request, looks at it once a frame until it is
// done, then closes the progress entry, reports a failure and calls back, in that order.
engine::Routine TankLoader::download(std::shared_ptr<engine::WebRequest> request, float blockSize,
                                     float dataSize, DownloadCallback callback, bool showProcess,
                                     bool isAllowStatictics) {
    // Set up before sending, so the request is also released if the routine is dropped during a
    // wait.
    engine::WebRequestGuard guard{request};
    request->send();
    // An index, not a reference: other downloads may grow the list meanwhile.
    const std::size_t entry = downloadProcess_.size();
    if (showProcess) downloadProcess_.push_back({blockSize, dataSize, request->progress(), false});
    while (!request->isDone()) {
        // The bound is checked again each frame, because the list is shared and may have become
        // shorter since the entry was added.
        if (showProcess && entry < downloadProcess_.size())
            downloadProcess_[entry].progress = request->progress();
        // A frame's look at the transfer; it advances in the frame's idle time.
        co_await engine::NextFrame{};
    }
    // A failed download is also marked finished with progress 1; only the callback's flag tells
    // success from failure.
    if (showProcess && entry < downloadProcess_.size())
        downloadProcess_[entry] = {blockSize, dataSize, 1, true};
    const bool success = !request->isError();
    if (!success && isAllowStatictics) {
        Logger::Log("[Loader] download: " + request->url() + " error: " + request->error(), "white");
        StatisticsManager::OnEvent(StatisticsManager::StatisticsEvents::EVENT_LOADER_DOWNLOAD_FAILED,
                                   {{"url", request->url()},
                                    {"error", request->error()},
                                    {"NetState", DeviceInterface::DevGetInternetType()}});
    }
    // Runs while the guard still holds the request, so a callback must take what it needs from the
    // reply before it returns.
    if (callback) callback(request, success);
}

}  // namespace game
