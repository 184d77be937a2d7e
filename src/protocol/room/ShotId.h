#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::protocol {

// The id of one shot, "{shooter}_{counter}_{equipno}": the firing entity's id, the shot counter of the
// client process and the equipment number of the weapon. Hits and fire broadcasts name shots by it.
struct ShotId {
    std::string shooter;
    std::string counter;
    std::string equipno;

    static std::string make(std::int64_t shooterId, std::int32_t counter, std::string_view equipno);

    // The three parts of an id; nullopt unless splitting at '_' gives exactly three.
    static std::optional<ShotId> split(std::string_view id);

    // The shooter's entity id: the text before the first '_' read as a decimal integer, 0 when it is not
    // one (an id without '_' is read whole).
    static std::int64_t shooterOf(std::string_view id);

    // Whether a fire whose first shot carries this id belongs to the weapon `equipno`: the id has exactly
    // three parts and the third is that equipment number.
    static bool isFromWeapon(std::string_view id, std::string_view equipno);
};

// The shot counter that all weapons of one client share: starts at 0 and is raised before each shot, so
// the first shot carries 1. It wraps like a 32-bit two's-complement count.
class ShotIdCounter {
public:
    static ShotIdCounter& process();  // the counter of this client process

    std::string next(std::int64_t shooterId, std::string_view equipno);
    std::int32_t last() const { return static_cast<std::int32_t>(count_); }

private:
    std::uint32_t count_ = 0;
};

}  // namespace game::protocol
