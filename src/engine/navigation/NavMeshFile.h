#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The navmesh file: a header of our own, then one Detour tile. `check` proves a file safe for Detour
// (which trusts the tile header's counts): magic, version, lengths against the counts, indices in range.
struct NavMeshFile {
    static constexpr char Magic[4] = {'T', 'N', 'A', 'V'};
    static constexpr std::uint32_t Version = 1;
    static constexpr std::size_t HeaderSize = 12;  // magic, version, tile length

    // Empty when usable; otherwise why not.
    static std::string check(std::span<const std::uint8_t> file);
    static std::span<const std::uint8_t> tile(std::span<const std::uint8_t> file) {
        return file.subspan(HeaderSize);
    }
};

}  // namespace engine
