#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaRef.h"

namespace game {

// The scripts' way to open windows, panels and popups through the window manager, with script
// callbacks. Registered as "PanelManager"; it has no state of its own. Lua parameter tables handed in
// are released once their window has opened.
class PanelManager : public engine::Component {
public:
    static constexpr std::string_view kName = "PanelManager";
    using TextParams = std::map<std::string, std::string>;
    using Table = std::shared_ptr<LuaTable>;
    using Function = std::shared_ptr<LuaFunction>;

    static void CreatePanel(const std::string& windowName, const Table& controller, const TextParams* params,
                            const Table& luaParams, int windowType, int updateIfExist, int tweenType,
                            bool isTur, bool pointwhere);
    // Always a normal window with the zoom tween, whatever window type is given.
    static void CreatePanel2(const std::string& windowName, const Table& controller, Table luaParams,
                             int windowType, int updateIfExist);
    static void CreateTurPanel(const std::string& windowName, const Table& controller,
                               const TextParams* params, const Table& luaParams, int windowType,
                               int updateIfExist, bool isTur, bool pointwhere, bool closeAll);
    static void ShowPanel(const std::string& panelName, const Table& controller, const TextParams* params,
                          const Table& luaParams, bool topBar, bool bottomBar);
    static void ClosePanel(const std::string& windowName, bool playTween, bool closeOnly);
    // Each callback calls its script function once, without arguments, and then releases it.
    static void UIMShowInformWindow(const std::string& message, const std::string& buttonText,
                                    const Function& buttonFunction, bool closeButton,
                                    const Function& closeFunction, int uiOrder, bool isTur);

    // The got-items window for the items of `counts` and `leftTimes` (item key to number; a key in only
    // one of them gets 0 for the other); `function` is called at once. No count table is an error.
    static void UIMShowGetItemWindow(const Table& counts, const Table& leftTimes, const Function& function);
    // The content window for the rows of `contents` (tables of "type", "count", "star", "life").
    static void UIMShowShowContentWindow(const std::string& title, const std::string& buttonText,
                                         const Table& contents);

    // A script table's entries as texts (keys and values that are neither text nor number are left out).
    static TextParams textParams(const Table& table);

    static void describe(engine::TypeBuilder<PanelManager>& t) {}
};

}  // namespace game
