#pragma once
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

// The application's folders and identity, and the quit and pause signals of the running engine.
// Folders are settable: the program sets them at start-up, tests point them at temporary folders.
class Application {
public:
    // Writable folder kept between runs (preferences, saved files).
    static const std::string& persistentDataPath();
    static void setPersistentDataPath(std::string path);
    // Writable folder the system may clear.
    static const std::string& temporaryCachePath();
    static void setTemporaryCachePath(std::string path);
    // Shipped read-only files: the asset folder.
    static const std::string& streamingAssetsPath();
    static void setStreamingAssetsPath(std::string path);

    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform platform);
    static std::string platformName();
    static const std::string& version();
    static void setVersion(std::string version);

    // Hands an address to the system browser. The headless host has none: it logs the address and
    // keeps it, in order, for whoever drives the host.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void clearOpenedURLs();
    // Asks the running engine to quit after the current frame.
    static void Quit();
    // The system sending the application to the background (true) or back (false).
    static void setPaused(bool paused);
    static bool isPaused();
};

}  // namespace engine
