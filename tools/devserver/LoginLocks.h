#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

// Wrong passwords per account name and device: the third locks the pair for the first lock time, and
// after any lock each further wrong password locks it again for the next time (the last repeating).
// A right password ends the count. Times are in milliseconds of the caller's clock.
class LoginLocks {
public:
    static constexpr int kFirstLockAfter = 3;

    explicit LoginLocks(std::vector<std::int64_t> lockSeconds) : lockSeconds_(std::move(lockSeconds)) {}

    // Milliseconds the pair is still locked at `nowMs`; 0 when a login may be tried.
    std::int64_t lockedFor(const std::string& name, const std::string& device, std::int64_t nowMs) const;
    void wrongPassword(const std::string& name, const std::string& device, std::int64_t nowMs);
    void rightPassword(const std::string& name, const std::string& device);

private:
    struct Entry {
        int wrong = 0;
        int lockAfter = kFirstLockAfter;
        std::size_t nextLock = 0;
        std::int64_t lockedUntil = 0;
    };
    using Key = std::pair<std::string, std::string>;

    std::vector<std::int64_t> lockSeconds_;
    std::map<Key, Entry> entries_;
};

}  // namespace devserver
