#pragma once
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

// The display of the current engine: its size in pixels, its density and the resolutions it offers.
// Headless, so a program or a test sets what a device would report.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Resolution currentResolution();
    static std::vector<Resolution> resolutions();
    static bool fullScreen();

    // Sizes below one pixel are raised to one: a zero-sized screen would make every scale infinite.
    static void SetResolution(int width, int height, bool fullScreen);
    static void setDpi(float dpi);
    static void setResolutions(std::vector<Resolution> offered);
    // Counts changes, so layouts know when to follow the screen.
    static unsigned version();
};

}  // namespace engine
