// UIManager's objects outside the window stack: the panel, the loading screen, the net window.
#include "core/ClientConfig.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ui/UIManager.h"
#include "ui/UiHost.h"

namespace game {

// A request for the panel that is already current, or for an empty name, does nothing at all, so
// openCallback does not run then. An unset currentPanel equals no name, which lets the first panel
// through. If the delivered object has no Window, the error is logged and the old panel stays
// open.
void UIManager::UIMShowPanel(const std::string& panelName, const WindowParams* params,
                             const OpenCallback& openCallback, const std::shared_ptr<LuaTable>& luaParams,
                             const std::shared_ptr<LuaTable>& luaController) {
    auto* m = instance();
    if (!m || panelName.empty() || m->currentPanel == panelName) return;
    UIMGetChild("", panelName, rootOf(WindowType::WT_PANEL), [&](engine::GameObject* go) {
        auto* w = go->GetComponent<Window>();
        if (!w) {
            engine::Debug::LogError("panel without a Window component: " + panelName);
            return;
        }
        // The old panel and its windows go only once the new panel has arrived.
        UIMClosePanel();
        // Recorded only after UIMClosePanel, which closes whatever currentPanel names and then
        // resets it; set earlier, the new panel would be the one closed and its name lost.
        m->currentPanel = panelName;
        // The controller is attached before either form of open, so the window already has it when
        // it opens.
        attachLuaController(*w, luaController, panelName);
        if (luaParams)
            w->openLua(luaParams);
        else
            w->open(params);
        if (openCallback) openCallback(go);
    });
}

// Closes the stacked windows first, even when no panel is current, and then the panel itself
// without animation. Each path returns true, so the result tells a caller nothing about whether a
// panel was open.
bool UIManager::UIMClosePanel() {
    auto* m = instance();
    if (!m) return true;
    UIMCloseAllWindow(true);
    if (m->currentPanel && !m->currentPanel->empty()) {
        if (Window* w = m->windowOf(*m->currentPanel)) w->close(false);
        m->uiOpendObj.erase(*m->currentPanel);
    }
    m->currentPanel.reset();
    return true;
}

// Shared path of the windows kept outside the stack. `still` is asked when the object arrives, not
// when it is requested, and `opened` runs only if it agrees and the object has a Window. If
// loading window A is requested and then B, currentLoading is B by the time a late A arrives, so A
// is destroyed unopened.
void UIManager::showSingle(const std::string& name, WindowType layer, const std::function<bool()>& still,
                           const std::function<void(Window&)>& opened) {
    UIMGetChild("", name, rootOf(layer), [&](engine::GameObject* go) {
        auto* w = go->GetComponent<Window>();
        // A close or another request while it loaded wins.
        if (!still() || !w) {
            // The entry goes together with the object, so that the name does not keep pointing at
            // something destroyed.
            uiOpendObj.erase(name);
            engine::Object::Destroy(go);
            return;
        }
        opened(*w);
    });
}

void UIManager::UIMShowLoading(const std::string& loadingName, const WindowParams* params) {
    auto* m = instance();
    if (!m || loadingName.empty()) return;
    // Set before showSingle, whose check compares against it; set afterwards, a window delivered
    // at once would be taken for an outdated one and destroyed.
    m->currentLoading = loadingName;
    // The window may be made after this call returns: it opens with its own copy of the parameters.
    std::optional<WindowParams> copy;
    if (params) copy = *params;
    m->showSingle(
        loadingName, WindowType::WT_LOADING, [m, loadingName] { return m->currentLoading == loadingName; },
        [copy](Window& w) { w.open(copy ? &*copy : nullptr); });
}

// The name is reset even when no window exists yet: one that is still loading then fails its check
// in showSingle and is destroyed on arrival.
void UIManager::UIMCloseLoading(bool isPlayAnimation) {
    auto* m = instance();
    if (!m) return;
    if (m->currentLoading && !m->currentLoading->empty()) {
        if (Window* w = m->windowOf(*m->currentLoading)) w->close(isPlayAnimation);
        m->uiOpendObj.erase(*m->currentLoading);
    }
    m->currentLoading.reset();
}

void UIManager::UIMShowNetWindow(int netState, const std::string& buttonText,
                                 std::function<void()> btnMethod) {
    auto* m = instance();
    if (!m) return;
    const auto& keys = ClientConfig::SERVER_CONNECT_STATE_TO_STRING();
    const auto key = keys.find(netState);
    // A state missing from the table gives an empty text; the window is shown all the same.
    const std::string text = key == keys.end() ? std::string() : Localization::Get(key->second);
    m->currentNetWindow = netWindowName;
    // Each network window starts as an ordinary one; UIMShowReconnectWindow raises the flag again
    // after this call.
    m->reconnectWindow = false;
    // A popup inform window shown now becomes the network-state window: out of the stack, so that the
    // back key, a close by name and an in-place refresh no longer reach it.
    std::erase(m->windowStack, std::string(netWindowName));
    engine::Debug::Log("network-state window: " + text);
    m->showSingle(
        netWindowName, WindowType::WT_TIP, [m] { return m->currentNetWindow == netWindowName; },
        [&](Window& w) {
            w.WindowTween = TweenType::ZOOM;
            const WindowParams params{
                {"informtext", text},          {"btntext", buttonText}, {"Method", btnMethod},
                {"isUseAnimat", true},         {"IsCloseBtn", false},   {"isshowtime", false},
                {"waittime", std::int64_t{0}}, {"uiOrder", 111},        {"netWindow", 1}};
            w.open(&params);
        });
}

// The recorded name serves both the lookup and the erase, so it is reset last.
void UIManager::UIMCloseNetWindow(bool isPlayAnimation) {
    auto* m = instance();
    if (!m || !m->currentNetWindow || m->currentNetWindow->empty()) return;
    if (Window* w = m->windowOf(*m->currentNetWindow)) w->close(isPlayAnimation);
    m->uiOpendObj.erase(*m->currentNetWindow);
    m->currentNetWindow.reset();
    m->reconnectWindow = false;
}

// Does nothing while the host's current frame is "gf_login". Without a host that check is passed
// over and the window is shown.
void UIManager::UIMShowReconnectWindow(int msg, std::function<void()> confirm) {
    auto* m = instance();
    if (!m || (m->host && m->host->currentFrameKey() == "gf_login")) return;
    UiHost* host = m->host;
    // The button closes the window before it acts, so a network window that confirm() opens in
    // turn is not closed right behind it. An empty confirm falls back to restarting the game
    // through the host.
    UIMShowNetWindow(msg, Localization::Get("ui_makesure"), [host, confirm = std::move(confirm)] {
        UIMCloseNetWindow(false);
        if (confirm) {
            confirm();
        } else if (host) {
            host->restartGame();
        }
    });
    // Must follow UIMShowNetWindow, which clears the flag.
    m->reconnectWindow = m->currentNetWindow == netWindowName;
}

bool UIManager::UIMReconnectWindowShown() {
    auto* m = instance();
    return m && m->reconnectWindow && UIMNetWindowShown();
}

// The name is recorded at the request, before the window has arrived, so it does not suffice
// alone: UIMGetOpened has to confirm it.
bool UIManager::UIMNetWindowShown() {
    auto* m = instance();
    return m && m->currentNetWindow && !m->currentNetWindow->empty() && UIMGetOpened(*m->currentNetWindow);
}

// The button quits the application through the host and leaves the window up; reconnectWindow
// stays false, so UIMReconnectWindowShown does not count this window.
void UIManager::UIMShowDisconnectWindow() {
    auto* m = instance();
    if (!m) return;
    UiHost* host = m->host;
    UIMShowNetWindow(0, Localization::Get("ui_makesure"), [host] {
        if (host) host->quitApplication();
    });
}

}  // namespace game

namespace game {

// Follows the loading window's scheme: record the name, then let showSingle drop the menu if it
// was closed while it loaded. It opens without a tween or parameters.
void UIManager::UIMShowGameMenu() {
    auto* m = instance();
    if (!m) return;
    m->currentGameMenu = gameMenuWindowName;
    m->showSingle(
        gameMenuWindowName, WindowType::WT_TIP, [m] { return m->currentGameMenu == gameMenuWindowName; },
        [](Window& w) {
            w.WindowTween = TweenType::NONE;
            w.open(nullptr);
        });
}

void UIManager::UIMCloseGameMenuWindow(bool isPlayAnimation) {
    auto* m = instance();
    if (!m || !m->currentGameMenu || m->currentGameMenu->empty()) return;
    if (Window* w = m->windowOf(*m->currentGameMenu)) w->close(isPlayAnimation);
    m->uiOpendObj.erase(*m->currentGameMenu);
    m->currentGameMenu.reset();
}

}  // namespace game
