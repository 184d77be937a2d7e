#pragma once
#include <cstdint>

namespace game::protocol {

// When a room type is open, judged against the current logic-server time `now` (milliseconds).
struct RoomTypeSchedule {
    // The garage's test: outside before `start` and after `end`; both ends count as inside.
    static bool outsideTime(std::int64_t start, std::int64_t end, std::int64_t now) {
        return now < start || end < now;
    }

    // A map card of the mode window: locked up to and including `start`, open strictly between the two,
    // over once past `start` with `end` reached.
    enum class Card { Locked, Open, Over };
    static Card card(std::int64_t start, std::int64_t end, std::int64_t now) {
        if (now <= start) return Card::Locked;
        return now < end ? Card::Open : Card::Over;
    }
};

}  // namespace game::protocol
