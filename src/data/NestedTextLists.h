#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonRow;

// A list of lists of texts: the field as a list of texts, each element's text read again as a list.
// `dropEmpty` leaves out inner lists without elements.
std::vector<std::vector<std::string>> nestedTextLists(const JsonRow& row, std::string_view field,
                                                      bool dropEmpty);

}  // namespace game
