#pragma once
#include <cstdint>

#include "ui/Window.h"

namespace game {

// The short blocking loading window ("ResLoading", shown as the loading screen while the garage rebuilds
// a tank model): no touch reaches the screens below while it shows, and it closes itself after
// `kMaxSeconds` of engine time should nobody close it. Opening it again restarts that time.
class ResLoading : public Window {
public:
    static constexpr double kMaxSeconds = 10;

    std::uint32_t delayCloseTimerId_ = 0;

    void open(const WindowParams* params) override;
    // Always at once: the screens below wait for it.
    void close(bool) override { Window::close(false); }
    void onDelayClose();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void describe(engine::TypeBuilder<ResLoading>& t) {
        t.inherit<Window>().method("onDelayClose", &ResLoading::onDelayClose);
    }

private:
    void blockTouches(bool block);
    double closeAt_ = -1;
};

}  // namespace game
