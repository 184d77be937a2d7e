/*
 * Keeps the count of wrong passwords and the current lock for a pair of name and device, on times
 * the caller passes in.
 */
#include "LoginLocks.h"

#include <algorithm>

namespace devserver {

std::int64_t LoginLocks::lockedFor(const std::string& name, const std::string& device,
                                   std::int64_t nowMs) const {
    const auto it = entries_.find({name, device});
    return it == entries_.end() ? 0 : std::max<std::int64_t>(0, it->second.lockedUntil - nowMs);
}

void LoginLocks::wrongPassword(const std::string& name, const std::string& device, std::int64_t nowMs) {
    Entry& entry = entries_[{name, device}];
    // With lock times {60, 300} the third wrong password locks for 60 s, the fourth and later ones
    // for 300 s. Returning on an empty list also keeps size() - 1 below from wrapping.
    if (++entry.wrong < entry.lockAfter || lockSeconds_.empty()) return;
    entry.lockedUntil = nowMs + lockSeconds_[entry.nextLock] * 1000;
    entry.nextLock = std::min(lockSeconds_.size() - 1, entry.nextLock + 1);
    entry.wrong = 0;
    entry.lockAfter = 1;
}

void LoginLocks::rightPassword(const std::string& name, const std::string& device) {
    entries_.erase({name, device});
}

}  // namespace devserver
