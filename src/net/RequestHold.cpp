/*
 * Keeps a list of requests still waiting for an answer, at most one entry per command and target.
 * Taking appends at the back, and answers, releases and lapses erase, so the front stays the
 * oldest.
 */
#include "net/RequestHold.h"

#include <algorithm>

namespace game {

namespace {

template <class Holds>
auto find(Holds& holds, protocol::Commands cmd, std::string_view target) {
    return std::find_if(holds.begin(), holds.end(),
                        [&](const auto& e) { return e.cmd == cmd && e.target == target; });
}

}  // namespace

bool RequestHold::take(protocol::Commands cmd, std::string_view target, double now, double waitSeconds) {
    const auto it = find(holds_, cmd, target);
    if (it != holds_.end()) {
        // With a hold from 10 and a wait of 5, a take at 14 is refused and one at 15 goes through.
        if (now - it->since < waitSeconds) return false;
        holds_.erase(it);  // lapsed: its answer is not coming
    }
    holds_.push_back({cmd, std::string(target), now});
    return true;
}

bool RequestHold::held(protocol::Commands cmd, std::string_view target, double now,
                       double waitSeconds) const {
    const auto it = find(holds_, cmd, target);
    return it != holds_.end() && now - it->since < waitSeconds;
}

void RequestHold::answered(protocol::Commands cmd) {
    // Searching from the front finds the oldest hold of the command, whatever its target.
    const auto it =
        std::find_if(holds_.begin(), holds_.end(), [cmd](const Entry& e) { return e.cmd == cmd; });
    if (it != holds_.end()) holds_.erase(it);
}

void RequestHold::release(protocol::Commands cmd, std::string_view target) {
    const auto it = find(holds_, cmd, target);
    if (it != holds_.end()) holds_.erase(it);
}

}  // namespace game
