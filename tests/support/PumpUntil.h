#pragma once
#include <chrono>
#include <functional>
#include <stdexcept>

// The real-time limit of a loopback wait: long enough for a loaded machine, short enough that a hang
// fails the test instead of the run.
inline std::chrono::steady_clock::time_point loopbackDeadline(
    std::chrono::seconds limit = std::chrono::seconds(20)) {
    return std::chrono::steady_clock::now() + limit;
}

// Runs `pump` (a frame, a poll) until `done` holds or the real-time `deadline` passes; whether `done`
// held. For waits on another thread (a loopback server), where no count of pumps is ever enough.
inline bool pumpUntil(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline,
                      const std::function<void()>& pump) {
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pump();
    }
    return true;
}

// A fixture's wait that never saw its answer. Thrown rather than returned as nothing, so that the test
// stops there with the message (the test framework reports it as the failure) instead of going on and
// failing later on a missing reply, or crashing on it.
struct WaitFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
