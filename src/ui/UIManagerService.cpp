/*
 * Passes UI requests from the lower layers on to UIManager's static functions, turning plain
 * arguments into WindowParams where a window needs them. Each request goes through ensureRoot
 * first, which builds the UI root on first use, so callers need no set-up call. When no root can
 * be built the request is dropped, except for an inform text, which is broadcast instead.
 */
#include "ui/UIManagerService.h"

#include <filesystem>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UiTypes.h"
#include "ui/UIManager.h"
#include "ui/UiHost.h"

namespace game {

// Returns at once when a manager exists. Otherwise it instantiates the root file, keeps the object
// across scene loads and adds a UIManager if the prefab has none. A missing file and a failed
// instantiation end in the same logged error, and the next request tries again.
bool UIManagerService::ensureRoot() {
    if (UIManager::instance()) return true;
    const std::string folder = engine::Application::streamingAssetsPath();
    const std::string file = folder + "/Prefab/UI/UIRoot.json";
    engine::GameObject* root = std::filesystem::exists(file) ? engine::ui::instantiatePrefab(file) : nullptr;
    if (!root) {
        engine::Debug::LogError("no UI root: " + file);
        return false;
    }
    engine::Object::DontDestroyOnLoad(root);
    auto* manager = root->GetComponent<UIManager>();
    if (!manager) manager = root->AddComponent<UIManager>();
    manager->assetFolder = folder;
    // Asks for the registered instance instead of assuming that having the component is enough.
    return UIManager::instance() != nullptr;
}

void UIManagerService::showLoading(const std::string& name,
                                   const std::map<std::string, std::string>& params) {
    if (!ensureRoot()) return;
    WindowParams open;
    for (const auto& [key, value] : params) open[key] = value;
    // An empty map is passed on as null, meaning no parameters, rather than as an empty set.
    UIManager::UIMShowLoading(name, params.empty() ? nullptr : &open);
}

void UIManagerService::closeLoading(bool animated) {
    if (ensureRoot()) UIManager::UIMCloseLoading(animated);
}

void UIManagerService::closeCurrentPanel() {
    if (ensureRoot()) UIManager::UIMClosePanel();
}

void UIManagerService::closeNetWindow(bool animated) {
    if (ensureRoot()) UIManager::UIMCloseNetWindow(animated);
}

void UIManagerService::showReconnectWindow(int state, std::function<void()> confirm) {
    // Without an action of the caller's the button restarts the game, back to a working login.
    if (ensureRoot()) UIManager::UIMShowReconnectWindow(state, std::move(confirm));
}

// The two flags are accepted for the interface and ignored; the panel opens without parameters.
void UIManagerService::showPanel(const std::string& name, bool, bool) {
    if (ensureRoot()) UIManager::UIMShowPanel(name, nullptr);
}

void UIManagerService::showInformWindow(const InformWindowRequest& r) {
    // Without a window to show it in, the text still reaches the player as a toast.
    if (!ensureRoot()) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), r.msgText, false);
        return;
    }
    WindowParams params{{"informtext", r.msgText},
                        {"btntext", r.btnText},
                        {"isUseAnimat", r.isUseAnimat},
                        {"IsCloseBtn", r.isCloseBtn},
                        {"isTur", r.isTur},
                        {"isshowtime", r.isshowtime},
                        {"waittime", r.waittime},
                        {"closeStr", r.closeStr},
                        {"uiOrder", r.uiOrder},
                        {"updateIfExit", r.updateIfExit ? 1 : 0}};  // read as a number
    // The key is left out when there is no action, so the window never finds an empty function
    // under it.
    if (r.method) params["Method"] = r.method;
    UIManager::UIMShowInformWindow(params);
}

}  // namespace game
