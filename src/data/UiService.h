#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace game {

// What the modal inform window is opened with.
struct InformWindowRequest {
    std::string msgText;
    std::string btnText;
    bool isUseAnimat = true;
    bool isCloseBtn = false;
    bool isTur = false;
    bool isshowtime = false;
    std::int64_t waittime = 0;
    std::string closeStr;
    int uiOrder = -1;
    bool updateIfExit = false;
    std::function<void()> method;  // run by the confirm button; none: the button only closes
};

// What the UI subsystem (UIManager) does for the layers below it.
class UiService {
public:
    static constexpr const char* kServiceName = "ui";
    virtual ~UiService() = default;

    // Shows a loading screen by name, opened with the parameters (texts by key).
    virtual void showLoading(const std::string& name, const std::map<std::string, std::string>& params) = 0;
    // Closes the loading screen (animated or not), the current panel, the network window.
    virtual void closeLoading(bool animated) = 0;
    virtual void closeCurrentPanel() = 0;
    virtual void closeNetWindow(bool animated) = 0;
    // Shows the reconnect window with a connect state and its confirm action.
    virtual void showReconnectWindow(int state, std::function<void()> confirm) = 0;
    // Shows a panel with its top and bottom main-UI flags.
    virtual void showPanel(const std::string& name, bool topMainUI, bool bottomMainUI) = 0;
    // UIManager::UIMShowInformWindow (no close action).
    virtual void showInformWindow(const InformWindowRequest& request) = 0;
};

}  // namespace game
