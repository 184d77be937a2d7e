#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::protocol {

// What a legion search box text becomes in `LegionSearchRequest.Params`, white space around it left
// out: a text that reads as a 32-bit signed decimal integer (with an optional sign) searches by id
// (widened to 64 bits), any other non-empty text by name; an empty or blank text searches for nothing.
struct LegionSearch {
    std::optional<std::int64_t> id;
    std::optional<std::string> name;

    static std::optional<LegionSearch> of(std::string_view text);
};

}  // namespace game::protocol
