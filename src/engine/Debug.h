#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity of an engine log message; numbered as the client's log listeners expect (error is 0).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine's log: every message goes to the console sink (spdlog) and to the registered listeners.
class Debug {
public:
    using Listener = std::function<void(std::string_view message, LogType type)>;

    static void Log(std::string_view message) { write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { write(LogType::Warning, message); }
    static void LogError(std::string_view message) { write(LogType::Error, message); }
    static void write(LogType type, std::string_view message);
    // A failure that ends the run or blocks the player: logged as an error and, whatever the console
    // switch, written as one line to the standard error, so the cause is never lost.
    static void LogFailure(std::string_view message);

    // Listeners run on the thread that logs, in registration order.
    static std::uint64_t addListener(Listener listener);
    static void removeListener(std::uint64_t id);

    // Console output on or off (tests switch it off to keep their output readable).
    static void setConsoleEnabled(bool enabled);
};

// Collects every message logged while it lives; for tests and tools.
class LogCapture {
public:
    struct Entry {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(std::string_view text) const;  // any message containing the text
    std::size_t count(std::string_view text) const;
    void clear() { entries_.clear(); }

private:
    std::uint64_t id_;
    std::vector<Entry> entries_;
};

}  // namespace engine
