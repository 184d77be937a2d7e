#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "lua/LuaRef.h"
#include "ui/UiRecords.h"
#include "ui/Window.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UiHost;
struct RewardBaseData;

// Opens every window by name, keeps the stack of open windows by level, hides and re-shows windows as
// others open and close, and turns the back key into a close of the top window or the quit prompt.
// One instance sits on the persistent UI root; the static operations act on it.
class UIManager : public engine::Component {
public:
    using OpenCallback = std::function<void(engine::GameObject*)>;

    static constexpr int BASE_PANEL_DEPTH = 1;
    static constexpr int BASE_WINDOW_DEPTH = 30;
    static constexpr const char* netWindowName = "InformWindow";
    static constexpr const char* gameMenuWindowName = "luaui_GameMenuWindow";

    static UIManager* instance();

    // Where built-in templates are read from ("<folder>/Prefab/UI/Panel/<name>.json").
    std::string assetFolder;
    UiHost* host = nullptr;

    std::optional<std::string> currentPanel, currentLoading, currentNetWindow, currentGameMenu;
    std::map<std::string, engine::Ref<engine::GameObject>> uiOpendObj;
    std::vector<std::string> windowStack;
    std::map<WindowType, engine::Ref<engine::Transform>> windowTypeToRootMaps_;
    std::optional<std::string> lastRequestOpenWindowName;
    bool reconnectWindow = false;  // the network-state window is the reconnect window

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    struct ShowRequest {
        WindowType winType = WindowType::WT_WINDOW;
        TweenType tweenType = TweenType::NONE;
        bool closeAll = false;
        bool showMask = true;
        int updateIfExist = 0;
        OpenCallback openCallback;
        bool pointwhere = true;
        bool isTur = false;
        // A script window's controller (attached before it opens) and the Lua parameters it opens or
        // refreshes with instead of the dictionary.
        std::shared_ptr<LuaTable> luaController;
        std::shared_ptr<LuaTable> luaParams;
    };
    static void UIMShowWindow(const std::string& windowName, const WindowParams* params,
                              const ShowRequest& request);
    static void UIMCloseWindow(const std::string& windowName, bool playTween, bool closeonly);
    static void UIMCloseTopWindow(bool closeAll, bool playTween, bool closeonly);
    static void UIMCloseAllWindow(bool isFocusGameMenu);
    static bool triggerWindowCancel();
    // The back key released: the top windows may take it, else the quit prompt on the login frame.
    static void onBackKey();
    // The inform popup: nothing for an empty "informtext"; with "updateIfExit" 1 an inform window on
    // top is refreshed in place.
    static void UIMShowInformWindow(const WindowParams& params);
    // The reward list popup; an empty list shows nothing.
    static void UIMShowShowContentWindow(const std::string& title,
                                         const std::vector<RewardBaseData>& GetThings,
                                         const std::string& ButtonText, const std::string& ButtonCountStr,
                                         const std::optional<std::string>& ButtonSprite,
                                         std::function<void()> method, bool IsUseCanel, bool IsKeepState);

    // The got-items window for the given goods (item key, count, left time) under a title.
    struct GotItem {
        std::string key;
        std::int32_t count = 0, lefttime = 0;
    };
    static void UIMShowGetItemWindow(const std::vector<GotItem>& items, const std::string& title);

    static engine::GameObject* UIMGetOpened(const std::string& name);
    static bool UIMIsOpened(const std::string& name) { return UIMGetOpened(name) != nullptr; }
    static std::string UIMGetLastOpenWindowName();
    static int getCurWindowCount();
    static engine::GameObject* UIMGetCurrentTopUI(bool isOnlyWindow);
    static void UIMRemoveFromCache(const std::string& name);
    static engine::Transform* rootOf(WindowType type);
    // A new copy of the built-in template at `path` ("Prefab/UI/Panel/getItems") under `parent`; null
    // when the asset folder has no such template.
    static engine::GameObject* instantiateTemplate(const std::string& path, engine::Transform* parent);
    // Loads or reuses a UI object by name under `parent`; completes with it, or not at all.
    static void UIMGetChild(const std::string& requestPanelName, const std::string& windowName,
                            engine::Transform* parent, const OpenCallback& callback);

    // Panels, the loading screen and the network-state window: one each, outside the stack.
    // A Lua controller is attached before the panel opens; Lua params replace the dictionary.
    static void UIMShowPanel(const std::string& panelName, const WindowParams* params,
                             const OpenCallback& openCallback = {},
                             const std::shared_ptr<LuaTable>& luaParams = {},
                             const std::shared_ptr<LuaTable>& luaController = {});
    static bool UIMClosePanel();
    static void UIMShowLoading(const std::string& loadingName, const WindowParams* params);
    static void UIMCloseLoading(bool isPlayAnimation);
    static void UIMShowNetWindow(int netState, const std::string& buttonText,
                                 std::function<void()> btnMethod);
    static void UIMCloseNetWindow(bool isPlayAnimation);
    // The network-state window whose button closes it and then runs `confirm`, by default a restart of
    // the game; never on the login frame. Until it closes, no connection coming up closes it.
    static void UIMShowReconnectWindow(int msg, std::function<void()> confirm = {});
    static bool UIMReconnectWindowShown();
    // The network-state window is showing: no other message takes its place or its texts.
    static bool UIMNetWindowShown();
    // The network-state window for state 0 whose button quits the application.
    static void UIMShowDisconnectWindow();
    // The hint window is not used by this client: the request shows nothing.
    static void UIMShowHintWindow(const std::string& msg, const std::vector<HintWindowButtonObj>& buttons,
                                  bool showCloseButton, bool IsHiddenLast, const OpenCallback& overmethod,
                                  float delayCloseTime) {}
    static void UIMShowGameMenu();
    static void UIMCloseGameMenuWindow(bool isPlayAnimation);
    // Tutorials run from the scripts here: the request does nothing.
    static void UIMEnableTutorial(const std::string& tutId, bool activeMask, bool enable) {}
    // Puts a UI object under a root (that of a window type), keeping its local placement; returns it.
    static engine::GameObject* UIMAddUI(engine::GameObject* uiObject, engine::Transform* parent);
    static engine::GameObject* UIAddUI(engine::GameObject* uiObject, WindowType windowType);
    // The templates worth loading ahead, for the scripts.
    static std::vector<std::string> getPrepareRes();

    static void describe(engine::TypeBuilder<UIManager>& t) {}

private:
    Window* windowOf(const std::string& name) const;
    Window* panelWindow() const;
    engine::GameObject* getTopOpend();
    void setWindowState(const std::string& name, Window& window, TweenType tween,
                        const std::shared_ptr<LuaTable>& luaController = {});
    // The mask behind a placed window, and its tap-anywhere closer when the window asks for one.
    static void placeMask(Window& window);
    void reshow(int closedLevel, const std::string& closedObjectName, bool byName);
    // Loads `name` on a layer; on arrival, `still()` says whether it is still wanted.
    void showSingle(const std::string& name, WindowType layer, const std::function<bool()>& still,
                    const std::function<void(Window&)>& opened);
    void closeStacked(const std::string& name, Window* window, bool playTween);
    // Hands a script window its controller (SetLuaTable); an error for any other window.
    static void attachLuaController(Window& window, const std::shared_ptr<LuaTable>& controller,
                                    const std::string& name);
    // "LuaUIManager.ClearLuaWindow" for a closed script window.
};

}  // namespace game
