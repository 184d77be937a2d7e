/*
 * Keeps the process-wide folders, version and platform in one lazily built object, and passes quit
 * and pause on to the current engine. The defaults, including those taken from the environment,
 * are fixed at the first access to that object; after that only the setters change them. Requested
 * addresses are kept in a separate list that grows until it is cleared.
 */
#include "engine/Application.h"

#include <cstdlib>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"

namespace engine {
namespace {

// An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data plus the
// program's own folder; otherwise `fallback`, which already ends in that folder, is appended to
// HOME. The last resort is relative to the working directory.
std::string homeFolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/tankclient";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + fallback;
    return "./tankclient-data";
}

struct Folders {
    std::string persistent = homeFolder("XDG_DATA_HOME", "/.local/share/tankclient");
    std::string cache = homeFolder("XDG_CACHE_HOME", "/.cache/tankclient");
    std::string streaming = "assets/sample";
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

Folders& folders() {
    static Folders f;
    return f;
}

}  // namespace

const std::string& Application::persistentDataPath() {
    return folders().persistent;
}
void Application::setPersistentDataPath(std::string path) {
    // An unchanged path returns early, so the preferences are not notified. The comparison is of
    // plain text: an added trailing slash counts as a change.
    if (path == folders().persistent) return;
    folders().persistent = std::move(path);
    // Called after the assignment, so that code reading the path during the call sees the new
    // folder.
    PlayerPrefs::persistentFolderChanged();
}
const std::string& Application::temporaryCachePath() {
    return folders().cache;
}
void Application::setTemporaryCachePath(std::string path) {
    folders().cache = std::move(path);
}
const std::string& Application::streamingAssetsPath() {
    return folders().streaming;
}
void Application::setStreamingAssetsPath(std::string path) {
    folders().streaming = std::move(path);
}

RuntimePlatform Application::platform() {
    return folders().platform;
}
void Application::setPlatform(RuntimePlatform platform) {
    folders().platform = platform;
}

std::string Application::platformName() {
    switch (folders().platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        // Leaves the switch for the final return, which also gives a value outside the enumerators
        // a name.
        case RuntimePlatform::LinuxPlayer:
            break;
    }
    return "LinuxPlayer";
}

const std::string& Application::version() {
    return folders().version;
}
void Application::setVersion(std::string version) {
    folders().version = std::move(version);
}

namespace {
std::vector<std::string>& opened() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void Application::OpenURL(const std::string& url) {
    Debug::Log("OpenURL: " + url);
    opened().push_back(url);
}

// Refers to the live list: later calls to OpenURL or clearOpenedURLs change what the holder sees,
// so copy it to keep a snapshot.
const std::vector<std::string>& Application::openedURLs() {
    return opened();
}

void Application::clearOpenedURLs() {
    opened().clear();
}

void Application::Quit() {
    Engine::current().requestQuit();
}
void Application::setPaused(bool paused) {
    Engine::current().setPaused(paused);
}
bool Application::isPaused() {
    // Asks through the nullable accessor, so the answer is false when there is no engine.
    Engine* e = Engine::currentOrNull();
    return e && e->paused();
}

}  // namespace engine
