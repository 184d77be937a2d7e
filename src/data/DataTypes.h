#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// An array field of a row: the element text forms, or none when the field's text is empty.
using TextArray = std::optional<std::vector<std::string>>;

// Member name to integer, in the members' order.
using NamedInts = std::vector<std::pair<std::string, std::int32_t>>;

// Parses `jsData` as a JSON array of objects (or of texts holding one); each becomes member name to the
// strict integer of its value. A non-integer raises FormatError.
std::vector<NamedInts> getListDic(std::string_view jsData);

}  // namespace game
