#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace devserver {

class InventoryData;

// Whether `code` is one of the countries of the game data's areas; an empty code (no country) is allowed.
bool knownCountry(const InventoryData& data, const std::string& code);

// Whether `name` equals one of `taken` in ASCII letters of any case.
bool nameTaken(const std::string& name, const std::vector<std::string>& taken);

}  // namespace devserver
