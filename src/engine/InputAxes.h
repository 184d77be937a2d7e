#pragma once
#include <string_view>

namespace engine {

// The named input axes ("Horizontal", "Vertical"), each a value in [-1, 1]. Whatever feeds input (a
// device layer, an input script, a test) sets them; game code reads them. An axis never set reads 0.
class InputAxes {
public:
    // An axis found by its name once: reading it is a load, not a lookup. It stays valid for the
    // program's life (reset sets the value back to 0 and keeps the axis).
    class Axis {
    public:
        float value() const { return *value_; }

    private:
        friend class InputAxes;
        explicit Axis(const float* value) : value_(value) {}
        const float* value_;
    };

    static Axis find(std::string_view name);
    static float GetAxis(std::string_view name);
    static void setAxis(std::string_view name, float value);
    // Every axis back to 0.
    static void reset();
};

}  // namespace engine
