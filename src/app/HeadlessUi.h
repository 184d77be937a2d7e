#pragma once
#include <functional>
#include <string>

#include "data/UiService.h"

namespace game {

// The window calls of a run without a UI toolkit, as lines of the client's log: what a player would see
// is printed, nothing else happens.
class HeadlessUi final : public UiService {
public:
    using Say = void (*)(const std::string&);
    explicit HeadlessUi(Say say) : say_(say) {}

    void closeLoading(bool) override {}
    void closeCurrentPanel() override {}
    void closeNetWindow(bool) override {}
    void showReconnectWindow(int state, std::function<void()>) override {
        say_("reconnect window: state " + std::to_string(state));
    }
    void showPanel(const std::string& name, bool, bool) override { say_("panel " + name); }
    void showInformWindow(const InformWindowRequest& request) override {
        say_("inform window: " + request.msgText);
    }

private:
    Say say_;
};

}  // namespace game
