#pragma once
#include <string>

namespace game {

// One tank property line of the comparing windows: the value before and after a choice, the value
// with the chosen equipment at its highest level, the bar's full length and the change.
class GaragePropertyLineData {
public:
    float originalVal = 0;
    float newVal = 0;
    float LvMaxUpVal = 0;
    float maxVal = 0;
    float changeVal = 0;
    std::string propertyKey;
    // When not empty, a ready text shown in place of the numbers.
    std::string indievalue;
};

}  // namespace game
