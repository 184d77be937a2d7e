#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// One entry of the area and country lists: "area" or "country" and its language key.
struct SelectCountryData {
    std::string type;
    std::string countryString;
};

// The areas of "country.differentiation" in their order, each with its countries in order.
using CountryAreas = std::vector<std::pair<std::string, std::vector<std::string>>>;
CountryAreas readCountryAreas();

}  // namespace game
