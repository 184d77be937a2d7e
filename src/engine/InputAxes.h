#pragma once
#include <string_view>

namespace engine {

// The named input axes ("Horizontal", "Vertical"), each a value in [-1, 1]. Whatever feeds input (a
// device layer, an input script, a test) sets them; game code reads them. An axis never set reads 0.
class InputAxes {
public:
    static float GetAxis(std::string_view name);
    static void setAxis(std::string_view name, float value);
    static void reset();
};

}  // namespace engine
