#pragma once
#include <string_view>

namespace engine {

// Keys and mouse buttons held down, by name ("w", "q") and by button number. Whatever feeds input
// (a device layer, a test) sets them; game code reads them. A key never pressed reads as released.
class InputKeys {
public:
    static bool GetKey(std::string_view name);
    static void setKey(std::string_view name, bool held);
    static bool GetMouseButton(int button);
    static void setMouseButton(int button, bool held);
    static void reset();
};

}  // namespace engine
