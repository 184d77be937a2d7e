/*
 * Holds the display values in a per-engine facility; getters read them and setters overwrite them,
 * with no device involved.
 */
#include "engine/Screen.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {

struct ScreenState : Facility {
    explicit ScreenState(Engine&) {}
    Resolution current{1280, 720, 60};
    float dpi = 96.0f;
    bool fullScreen = true;
    std::vector<Resolution> offered{{1280, 720, 60}, {1920, 1080, 60}};
    // Starts at 1, so a reader whose remembered version begins at 0 sees a change on its first
    // look.
    unsigned version = 1;
};

ScreenState& state() {
    return Engine::current().facility<ScreenState>();
}

}  // namespace

int Screen::width() {
    return state().current.width;
}
int Screen::height() {
    return state().current.height;
}
float Screen::dpi() {
    return state().dpi;
}
Resolution Screen::currentResolution() {
    return state().current;
}
std::vector<Resolution> Screen::resolutions() {
    return state().offered;
}
bool Screen::fullScreen() {
    return state().fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // The size need not be among the offered resolutions, and the refresh rate is kept. The
    // version rises even when the values are the same.
    ScreenState& s = state();
    s.current.width = std::max(1, width);
    s.current.height = std::max(1, height);
    s.fullScreen = fullScreen;
    ++s.version;
}

void Screen::setDpi(float dpi) {
    // Zero, negative and NaN values keep the present density.
    state().dpi = dpi > 0 ? dpi : state().dpi;
}

void Screen::setResolutions(std::vector<Resolution> offered) {
    state().offered = std::move(offered);
}

unsigned Screen::version() {
    return state().version;
}

}  // namespace engine
