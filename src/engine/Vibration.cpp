/*
 * Numbers each request from one process-wide atomic counter, so a log line carries the value of
 * its own increment.
 */
#include "engine/Vibration.h"

#include <atomic>

#include "engine/Debug.h"

namespace engine {
namespace {

std::atomic<int> requests{0};

}  // namespace

void Vibration::Vibrate() {
    const int n = ++requests;
    Debug::Log("device vibrates (" + std::to_string(n) + ")");
}

int Vibration::count() {
    return requests.load();
}

void Vibration::reset() {
    requests = 0;
}

}  // namespace engine
