/*
 * Keeps two records of named windows: uiOpendObj maps a name to its object, and windowStack orders
 * the names from bottom to top. UIMShowWindow gets the object through UIMGetChild, then
 * setWindowState notifies the windows already there and stacks the name before the window itself
 * opens. The single closes take the name out of both records, close the window and, unless
 * closeonly is set, let reshow notify what remains by level. Loading is synchronous: UIMGetChild
 * runs its callback before it returns, or not at all. The static operations do nothing without a
 * registered instance.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/Services.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "lua/LuaWindow.h"
#include "lua/Util.h"
#include "ui/InformWindow.h"
#include "ui/PointAnywhere.h"
#include "ui/UiHost.h"

namespace game {
namespace {

engine::Ref<UIManager> registered;

// Window names reach the manager from events, data rows and scripts: only a plain name of letters,
// digits and underscores names a registered window; anything else could reach outside the templates.
bool plainWindowName(const std::string& name) {
    // The unsigned char parameter matters, since isalnum is undefined for negative values. An
    // empty name passes this test, so UIMGetChild turns it away beforehand.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

UIManager* UIManager::instance() {
    return registered.get();
}

void UIManager::Awake() {
    // The first manager to awake stays registered; a later one leaves it in place and gets no back
    // key in LateUpdate.
    if (!registered) registered = this;
    // The frames and the game manager above this layer, as the composition root provides them.
    if (!host) {
        try {
            host = &Services::current().get<UiHost>();
        } catch (const InvalidOperationError&) {
            // A missing host is tolerated, so host may stay null and must be tested before each
            // use.
            engine::Debug::LogWarning("UIManager without a UI host: no frame, novice task, quit or restart");
        }
    }
}

void UIManager::LateUpdate() {
    // The back key, once per frame after the frame's updates.
    if (registered.get() == this &&
        engine::ui::UiSystem::of(gameObject()->engine()).input().GetKeyUp(engine::ui::Key::Escape))
        onBackKey();
}

void UIManager::OnDestroy() {
    // Only the registered manager clears the entry, so destroying a second one leaves the first in
    // service.
    if (registered.get() == this) registered = nullptr;
}

engine::Transform* UIManager::rootOf(WindowType type) {
    auto* m = instance();
    if (!m) return nullptr;
    // operator[] adds an empty entry for a new type. A failed search leaves it empty, so the next
    // call searches again.
    auto& root = m->windowTypeToRootMaps_[type];
    if (!root) {
        // Found on first use: a root built from a template gets its children after this component.
        static const char* paths[] = {"UIRoot/Canvas/WT_BG",      "UIRoot/Canvas/WT_PANEL",
                                      "UIRoot/Canvas/WT_WINDOW",  "UIRoot/Canvas/WT_TIP",
                                      "UIRoot/Canvas/WT_LOADING", "UIRoot/EffectCanvas"};
        // The enum value is the index into paths, so the order of the paths must match that of
        // WindowType.
        if (auto* go = engine::GameObject::Find(paths[static_cast<int>(type)])) root = go->transform();
    }
    return root.get();
}

engine::GameObject* UIManager::UIMGetOpened(const std::string& name) {
    auto* m = instance();
    if (!m) return nullptr;
    auto it = m->uiOpendObj.find(name);
    return it == m->uiOpendObj.end() ? nullptr : it->second.get();
}

Window* UIManager::windowOf(const std::string& name) const {
    auto* go = UIMGetOpened(name);
    return go ? go->GetComponent<Window>() : nullptr;
}

Window* UIManager::panelWindow() const {
    return currentPanel ? windowOf(*currentPanel) : nullptr;
}

void UIManager::UIMRemoveFromCache(const std::string& name) {
    if (auto* m = instance()) m->uiOpendObj.erase(name);
}

std::string UIManager::UIMGetLastOpenWindowName() {
    auto* m = instance();
    return m && !m->windowStack.empty() ? m->windowStack.back() : std::string();
}

int UIManager::getCurWindowCount() {
    auto* m = instance();
    return m ? static_cast<int>(m->windowStack.size()) : 0;
}

// Finding the top also prunes the stack: with {A, B} and no object for B, B is popped and A's
// object returned. Callers must not hold iterators into windowStack across this call.
engine::GameObject* UIManager::getTopOpend() {
    while (!windowStack.empty()) {
        if (auto* go = UIMGetOpened(windowStack.back())) return go;
        engine::Debug::LogError("remove from window stack i = " + std::to_string(windowStack.size() - 1));
        windowStack.pop_back();
    }
    return nullptr;
}

engine::GameObject* UIManager::UIMGetCurrentTopUI(bool isOnlyWindow) {
    auto* m = instance();
    if (!m) return nullptr;
    // A game menu that is the only stacked window counts as no window, so the current panel is the
    // top UI, or null when isOnlyWindow is set.
    const bool onlyMenu =
        m->windowStack.size() == 1 && m->windowStack[0].find("GameMenuWindow") != std::string::npos;
    if (m->windowStack.empty() || onlyMenu)
        return isOnlyWindow || !m->currentPanel ? nullptr : UIMGetOpened(*m->currentPanel);
    return m->getTopOpend();
}

engine::GameObject* UIManager::instantiateTemplate(const std::string& path, engine::Transform* parent) {
    auto* m = instance();
    if (!m) return nullptr;
    const std::string file = m->assetFolder + "/" + path + ".json";
    return std::filesystem::exists(file) ? engine::ui::instantiatePrefab(file, parent) : nullptr;
}

void UIManager::UIMGetChild(const std::string& requestPanelName, const std::string& windowName,
                            engine::Transform* parent, const OpenCallback& callback) {
    auto* m = instance();
    if (!m || windowName.empty()) return;
    // An object already open is moved under the new parent and handed over; no second copy is
    // built and the requesting panel is not compared.
    if (auto* go = UIMGetOpened(windowName)) {
        go->transform()->SetParent(parent, false);
        callback(go);
        return;
    }
    // Script-driven windows come from the bundle named after the window; until bundles hold templates,
    // that bundle is a folder of the asset folder with the template "<name>.json", both lower-cased.
    const bool script = windowName.rfind("luaui_", 0) == 0;
    std::string lower = windowName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // For example, "luaui_Shop" gives "luaui_shop/luaui_shop", while "Shop" gives
    // "Prefab/UI/Panel/Shop" with its case kept.
    const std::string path = script ? lower + "/" + lower : "Prefab/UI/Panel/" + windowName;
    // This must come before instantiateTemplate, which joins the path into a file name unchecked:
    // "../x" stops here at its first dot.
    if (!plainWindowName(windowName)) {
        engine::Debug::LogError("refused window name \"" + windowName + "\": not a plain window name");
        return;
    }
    engine::GameObject* go = instantiateTemplate(path, parent);
    // A named requester must still be the current panel once the template is built. If it is not,
    // the new copy is destroyed and the callback never runs; an empty requester name skips the
    // comparison.
    if (!requestPanelName.empty() && requestPanelName != m->currentPanel.value_or("")) {
        if (go) engine::Object::DestroyImmediate(go);
        return;
    }
    if (!go) {
        engine::Debug::LogError(script ? "[BUG]load window failure " + windowName
                                       : "load window failure " + path);
        return;
    }
    go->setName(windowName);
    // Recorded before the callback, because the callback stacks the name and getTopOpend drops
    // stacked names that have no live object here.
    m->uiOpendObj[windowName] = go;
    callback(go);
}

void UIManager::UIMShowWindow(const std::string& windowName, const WindowParams* params,
                              const ShowRequest& request) {
    auto* m = instance();
    if (!m) return;
    // The network-state window is not reopened as a popup over itself.
    if (windowName == m->currentNetWindow.value_or("") && UIMNetWindowShown()) {
        engine::Debug::Log("network-state window stays: " + windowName + " not opened over it");
        return;
    }
    auto& stack = m->windowStack;
    const bool stacked = std::find(stack.begin(), stack.end(), windowName) != stack.end();
    // With updateIfExist 0 a stacked window is left alone, even when closeAll is set.
    if (stacked && request.updateIfExist == 0) return;
    if (request.closeAll) {
        UIMCloseAllWindow(false);
    } else if (stacked) {
        Window* w = m->windowOf(windowName);
        if (!w) return;
        // A value of 1 also moves the window: its name is erased first because setWindowState adds
        // it again and would otherwise stack it twice. Other non-zero values refresh the contents
        // where the window stands.
        if (request.updateIfExist == 1) {
            stack.erase(std::find(stack.begin(), stack.end(), windowName));
            m->setWindowState(windowName, *w, request.tweenType, request.luaController);
            w->broughtToTop();
        }
        if (request.luaParams)
            w->updateLua(request.luaParams);
        else
            w->update(params);
        if (request.openCallback) request.openCallback(w->gameObject());
        return;
    }
    // Drops a repeated request for a window whose load has started but whose callback has not run
    // yet.
    if (!UIMGetOpened(windowName) && m->lastRequestOpenWindowName == windowName) return;
    m->lastRequestOpenWindowName = windowName;
    const WindowParams copy = params ? *params : WindowParams();
    // Remembered separately so that a null params reaches open as null and not as an empty set.
    const bool hasParams = params != nullptr;
    bool completed = false;
    // The lambda captures locals by reference, which holds only because UIMGetChild never keeps
    // the callback past its return.
    UIMGetChild(m->currentPanel.value_or(""), windowName, rootOf(request.winType),
                [&](engine::GameObject* go) {
                    completed = true;
                    m->lastRequestOpenWindowName = "";
                    auto* w = go->GetComponent<Window>();
                    if (!w) {
                        engine::Debug::LogError("window without a Window component: " + windowName);
                        return;
                    }
                    // These fields must be set before setWindowState, whose placeMask step reads
                    // ShowMask and pointwhere.
                    w->CloseAll = request.closeAll;
                    w->ShowMask = request.showMask;
                    w->pointwhere = request.pointwhere;
                    w->isTur = request.isTur;
                    m->setWindowState(windowName, *w, request.tweenType, request.luaController);
                    if (request.luaParams)
                        w->openLua(request.luaParams);
                    else
                        w->open(hasParams ? &copy : nullptr);
                    if (request.openCallback) request.openCallback(go);
                });
    // A template that failed to load must not block later requests for it.
    if (!completed) m->lastRequestOpenWindowName = "";
    // The callback never ran, so no window took the controller; the script side is told to clear
    // it.
    if (!completed && request.luaController)
        Util::CallMethodP("LuaUIManager.ClearLuaWindow", LuaValue(request.luaController));
}

// The name must not be in windowStack on entry, since each path below adds it once. Top and levels
// are read before that, so the window is compared with the others and never with itself.
void UIManager::setWindowState(const std::string& name, Window& window, TweenType tween,
                               const std::shared_ptr<LuaTable>& luaController) {
    attachLuaController(window, luaController, name);
    placeMask(window);
    window.WindowTween = tween;
    engine::GameObject* top = getTopOpend();
    Window* t = top ? top->GetComponent<Window>() : nullptr;
    const int level = window.WindowLevel;
    engine::GameObject* self = window.gameObject();
    auto frontmost = [&] { self->transform()->SetAsLastSibling(); };
    // Nothing but at most one level 1 window is open, so the panel is what gets covered and is
    // told so. A level 1 window goes to the bottom of the stack.
    if (!t || windowStack.empty() || (windowStack.size() == 1 && t->WindowLevel == 1)) {
        if (Window* p = panelWindow()) p->justHidden(self);
        if (level == 1)
            windowStack.insert(windowStack.begin(), name);
        else
            windowStack.push_back(name);
        return;
    }
    // The tutorial window notifies nobody and is not moved to the front, but it is still stacked
    // below.
    if (name != "TutorialWindow") {
        const int above = t->WindowLevel;
        if (level < above) {
            t->NochangeOpenOther(self);
            // Between two level 5 windows the older stays in front: the new one is told about it,
            // and is later stacked beneath it.
            frontmost();
        } else if (level == above && level == 5) {
            window.ChangeOpenOtherEqual(top);
        } else if (level == above) {
            t->ChangeOpenOtherEqual(self);
            frontmost();
        } else {
            // Tells one window how its level compares with the new one, and returns true when it
            // is of the same level or higher, which ends the walk. With stacked levels 1, 3, 2
            // from the bottom and a new 3, the 2 gets ChangeOpenOtherHigh, the 3 gets
            // ChangeOpenOtherEqual, and the 1 and the panel hear nothing.
            auto tell = [&](Window& w) {
                if (w.WindowLevel < level)
                    w.ChangeOpenOtherHigh(self);
                else if (w.WindowLevel > level)
                    w.NochangeOpenOther(self);
                else
                    w.ChangeOpenOtherEqual(self);
                return w.WindowLevel >= level;
            };
            bool stopped = false;
            for (auto it = windowStack.rbegin(); it != windowStack.rend() && !stopped; ++it)
                if (Window* w = windowOf(*it)) stopped = tell(*w);
            if (!stopped)
                if (Window* p = panelWindow()) tell(*p);
            frontmost();
        }
    }
    // A level 5 top keeps the last place: {A, T} with T on level 5 becomes {A, new, T}. This goes
    // before the level 1 rule. The stack cannot be empty here, as that case returned above.
    if (t->WindowLevel == 5)
        windowStack.insert(windowStack.end() - 1, name);
    else if (level == 1)
        windowStack.insert(windowStack.begin(), name);
    else
        windowStack.push_back(name);
}

void UIManager::placeMask(Window& window) {
    if (!window.WindowMask) return;
    engine::GameObject* mask = window.WindowMask->gameObject();
    // Behind the window's own parts, dimmed as the request asks.
    if (mask->transform()->parent() == window.transform()) mask->transform()->SetAsFirstSibling();
    window.toggleWindowMaskSpriteAlpha(window.ShowMask);
    if (!window.pointwhere) return;
    auto* closer = mask->GetComponent<PointAnywhere>();
    // Added only when missing, so placing the same window again reuses its closer.
    if (!closer) closer = mask->AddComponent<PointAnywhere>();
    if (!window.AnimatNameOut.empty()) closer->playAni = true;
}

void UIManager::attachLuaController(Window& window, const std::shared_ptr<LuaTable>& controller,
                                    const std::string& name) {
    if (!controller) return;
    if (auto* lw = dynamic_cast<LuaWindow*>(&window))
        lw->SetLuaTable(controller);
    else
        engine::Debug::LogError("a Lua controller for a window that is no LuaWindow: " + name);
}

// Callers take the name off windowStack first. The object's record goes before close runs, so code
// called from close already finds the window not open.
void UIManager::closeStacked(const std::string& name, Window* window, bool playTween) {
    uiOpendObj.erase(name);
    // A window may be gone once closed (the tutorial's overlay is destroyed at once).
    const bool script = dynamic_cast<LuaWindow*>(window) != nullptr;
    window->close(playTween);
    if (script && host) host->clearLuaWindow(name);
}

void UIManager::UIMCloseWindow(const std::string& windowName, bool playTween, bool closeonly) {
    auto* m = instance();
    if (!m || m->windowStack.empty()) return;
    Window* w = m->windowOf(windowName);
    auto it = std::find(m->windowStack.begin(), m->windowStack.end(), windowName);
    // Level 1 windows are not closed by name, nor are windows that are open but not stacked.
    if (!w || w->WindowLevel == 1 || it == m->windowStack.end()) return;
    m->windowStack.erase(it);
    // Level and object name are read now because the window may not outlive closeStacked, and
    // reshow needs both.
    const int level = w->WindowLevel;
    const std::string objectName = w->gameObject()->name();
    m->closeStacked(windowName, w, playTween);
    if (!closeonly) m->reshow(level, objectName, true);
}

void UIManager::UIMCloseTopWindow(bool closeAll, bool playTween, bool closeonly) {
    auto* m = instance();
    if (!m || m->windowStack.empty()) return;
    engine::GameObject* top = m->getTopOpend();
    Window* w = top ? top->GetComponent<Window>() : nullptr;
    if (!w || w->WindowLevel == 1) return;
    const int level = w->WindowLevel;
    const std::string objectName = top->name();
    if (closeAll) {
        // This leaves a lone game menu open, which reshow can then find as the top.
        UIMCloseAllWindow(false);
    } else {
        // A copy, since pop_back destroys the string. getTopOpend has pruned the stack above, so
        // the last name is the one that belongs to w.
        const std::string name = m->windowStack.back();
        m->windowStack.pop_back();
        m->closeStacked(name, w, playTween);
    }
    if (!closeonly) m->reshow(level, objectName, false);
}

void UIManager::reshow(int closedLevel, const std::string& closedObjectName, bool byName) {
    engine::GameObject* top = getTopOpend();
    Window* r = top ? top->GetComponent<Window>() : panelWindow();
    if (!r) return;
    // After a close by name, a level 1 window on top is passed over and the panel is taken for the
    // comparison instead.
    if (byName && r->WindowLevel == 1) {
        r = panelWindow();
        if (!r) return;
    }
    // Mirrors the opening: the tutorial window told nobody when it came, so nobody is told when it
    // goes.
    if (closedObjectName == "TutorialWindow") return;
    if (r->WindowLevel > closedLevel) {
        r->noChangeShow();
        return;
    }
    if (r->WindowLevel == closedLevel) {
        r->ChangeShowEqual();
        return;
    }
    auto show = [&](Window& w) {
        if (w.WindowLevel < closedLevel)
            w.ChangeShowHigh();
        else if (w.WindowLevel > closedLevel)
            w.noChangeShow();
        else
            w.ChangeShowEqual();
    };
    // Down past the lower windows to the first of the closed level or more, then back up.
    int start = static_cast<int>(windowStack.size()) - 1;
    // With remaining levels 1, 3, 2 from the bottom and a closed 3, the walk stops at the 3. That
    // one then gets ChangeShowEqual and the 2 above it ChangeShowHigh, while the 1 and the panel
    // stay untouched.
    for (; start >= 0; --start)
        if (Window* w = windowOf(windowStack[start]); w && w->WindowLevel >= closedLevel) break;
    // No stacked window reaches the closed level, so the panel is shown first and then the whole
    // stack from the bottom.
    if (start < 0) {
        if (Window* p = panelWindow()) show(*p);
        start = 0;
    }
    for (std::size_t i = start; i < windowStack.size(); ++i)
        if (Window* w = windowOf(windowStack[i])) show(*w);
}

void UIManager::UIMCloseAllWindow(bool isFocusGameMenu) {
    auto* m = instance();
    if (!m) return;
    while (!m->windowStack.empty()) {
        const std::string name = m->windowStack.back();
        if (name.find("GameMenuWindow") != std::string::npos && m->windowStack.size() == 1 &&
            !isFocusGameMenu)
            break;
        // Popped whether or not a window is found, so the loop ends even for names without a live
        // object.
        m->windowStack.pop_back();
        if (Window* w = m->windowOf(name)) m->closeStacked(name, w, false);
        // Needed for objects without a Window component, which closeStacked never sees.
        if (!name.empty()) m->uiOpendObj.erase(name);
    }
}

bool UIManager::triggerWindowCancel() {
    auto* m = instance();
    if (!m || m->windowStack.empty() || (m->host && m->host->noviceTaskRunning())) return false;
    // Walks a copy, because a window's cancel handler may close windows and change the stack.
    // Names closed meanwhile are skipped, as windowOf returns null for them.
    const auto names = m->windowStack;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        if (Window* w = m->windowOf(*it); w && w->onCancelTriggerFunc()) return true;
    return false;
}

void UIManager::onBackKey() {
    auto* m = instance();
    if (!m || triggerWindowCancel()) return;
    const std::string frame = m->host ? m->host->currentFrameKey() : std::string();
    // A running novice task suppresses the quit prompt on every frame but "gf_login".
    if (frame != "gf_login" && m->host && m->host->noviceTaskRunning()) return;
    // The button's function runs after this call has returned, so it captures the host pointer by
    // value.
    UiHost* host = m->host;
    WindowParams quit{{"informtext", Localization::Get("ui_quit_tip", true)},
                      {"btntext", Localization::Get("ui_makesure", true)},
                      {"Method", std::function<void()>([host] {
                           if (host) host->quitApplication();
                       })},
                      {"IsCloseBtn", true},
                      {"uiOrder", 99}};
    UIMShowInformWindow(quit);
}

void UIManager::UIMShowInformWindow(const WindowParams& params) {
    // An absent "informtext" reads as empty and shows nothing either.
    if (paramOr<std::string>(&params, "informtext", "").empty()) return;
    // The lost connection's window is the way back to the login: a later message neither replaces it
    // nor takes over its texts and button.
    if (UIMNetWindowShown()) {
        engine::Debug::Log("network-state window stays: not shown \"" +
                           paramOr<std::string>(&params, "informtext", "") + "\"");
        return;
    }
    // By default 0, which makes UIMShowWindow ignore the request while an inform window is already
    // stacked.
    const int updateIfExit = paramOr(&params, "updateIfExit", 0);
    // Asked to, the inform window on top takes the new texts in place.
    if (updateIfExit == 1)
        if (auto* top = UIMGetCurrentTopUI(true); top && top->name() == netWindowName)
            if (auto* w = top->GetComponent<InformWindow>()) {
                w->update(&params);
                return;
            }
    // With "updateIfExit" 1, an inform window lying beneath others also gets here, and
    // UIMShowWindow brings it to the top and refreshes it.
    ShowRequest request;
    request.winType = WindowType::WT_TIP;
    request.tweenType = TweenType::ZOOM;
    request.updateIfExist = updateIfExit;
    request.isTur = paramOr(&params, "isTur", false);
    UIMShowWindow(netWindowName, &params, request);
}

}  // namespace game
