/*
 * Passes log messages to spdlog and to registered callbacks, using one process-wide state guarded
 * by a mutex. write() is the common path: it copies the console switch and the callbacks under the
 * lock, then prints and notifies after releasing it. LogCapture is such a callback with a
 * lifetime, registered by its constructor and removed by its destructor.
 */
#include "engine/Debug.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, Debug::Listener>> listeners;
    std::uint64_t nextId = 1;
    bool console = true;
};

// Built on first use, so logging also works during the static initialization of other files.
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Debug::write(LogType type, std::string_view message) {
    auto& s = state();
    std::vector<Listener> listeners;
    bool console;
    {
        // The mutex is not recursive: a listener that logs, or adds or removes listeners, would
        // deadlock if it were called while the lock is held.
        std::lock_guard lock(s.mutex);
        console = s.console;
        listeners.reserve(s.listeners.size());
        for (auto& [id, listener] : s.listeners) listeners.push_back(listener);
    }
    if (console) {
        switch (type) {
            case LogType::Error:
            case LogType::Exception:
            case LogType::Assert:
                spdlog::error("{}", message);
                break;
            case LogType::Warning:
                spdlog::warn("{}", message);
                break;
            case LogType::Log:
                spdlog::info("{}", message);
                break;
        }
    }
    for (auto& listener : listeners) listener(message, type);
}

void Debug::LogFailure(std::string_view message) {
    write(LogType::Error, message);
    std::string line(message);
    // Line breaks become spaces so that a message of several lines still ends up as one.
    std::replace(line.begin(), line.end(), '\n', ' ');
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

std::uint64_t Debug::addListener(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids only grow, so the id of a removed listener does not come to name a later one.
    const auto id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::removeListener(std::uint64_t id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Debug::setConsoleEnabled(bool enabled) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

LogCapture::LogCapture()
    : id_(Debug::addListener([this](std::string_view message, LogType type) {
          entries_.push_back({type, std::string(message)});
      })) {}

LogCapture::~LogCapture() {
    Debug::removeListener(id_);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

std::size_t LogCapture::count(std::string_view text) const {
    // Counts entries, not occurrences: a message holding the text twice adds one, and an empty
    // text matches every entry.
    return std::count_if(entries_.begin(), entries_.end(),
                         [text](const Entry& e) { return e.message.find(text) != std::string::npos; });
}

}  // namespace engine
