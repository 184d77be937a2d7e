#pragma once
#include <string>
#include <string_view>

namespace game {

// The English names of countries and regions to their short region codes (ISO 3166-1 alpha-2, UN M.49
// area codes for the areas). Names are compared exactly.
class CountryInfoManager {
public:
    // The code of that exact name; empty for any other text.
    static std::string GetCountrySimpleName(std::string_view countryName);
};

}  // namespace game
