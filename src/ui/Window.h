#pragma once
#include <glm/vec4.hpp>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "lua/LuaRef.h"
#include "ui/WindowParams.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

enum class WindowState { OPEN = 0, CLOSE = 1, HIDE = 2 };
enum class TweenType { NONE = 0, ZOOM = 1, DROP_DOWN = 2 };
enum class WindowType { WT_BG = 0, WT_PANEL = 1, WT_WINDOW = 2, WT_TIP = 3, WT_LOADING = 4, WT_EFFECT = 5 };

// The component of every screen, dialog and panel: the state the window manager stacks by level, and
// the operations through which it opens, hides, re-shows and closes the window. Subclasses override
// the hooks to react differently to windows opening above them or closing again.
class Window : public engine::Component {
public:
    static constexpr glm::vec4 DefaultMaskColor{0.03f, 0.03f, 0.03f, 0.5f};
    static constexpr glm::vec4 BlueMaskColor{0.6f, 0.85f, 0.93f, 1.0f};
    static constexpr float WINDOW_MASK_ALPHA = 0.5f;

    WindowState state = WindowState::CLOSE;
    bool CloseAll = false;
    TweenType WindowTween = TweenType::NONE;
    bool ShowMask = true;
    glm::vec4 MaskColor = DefaultMaskColor;
    int WindowLevel = 15;
    engine::Ref<engine::ui::Image> WindowMask;
    bool pointwhere = true;
    bool isTur = false;
    std::string AnimatNameIn;
    std::string AnimatNameOut;
    std::string AnimatNameHid;
    engine::Ref<engine::GameObject> defaultSelectableObj;
    engine::Ref<engine::Animator> winAnimator;
    std::string lastAnimationKey;

    const std::string& windowName() const { return windowName_; }
    void setWindowName(std::string name) { windowName_ = std::move(name); }
    // Panels (a name containing "panel" in any case) change state but play no open, show or hide state.
    bool isPanel() const;

    virtual bool onCancelTriggerFunc();
    virtual void open(const WindowParams* params);
    virtual void openLua(const std::shared_ptr<LuaTable>& luaParams) { open(nullptr); }
    virtual void resetDefaultSelected();
    virtual void update(const WindowParams* params) {}
    virtual void updateLua(const std::shared_ptr<LuaTable>& luaParams) { update(nullptr); }
    virtual void close(bool playTween);
    virtual void justShow() { justShowNow(); }
    virtual void noChangeShow() { justShow(); }
    virtual void ChangeShowHigh() { justShow(); }
    virtual void ChangeShowEqual() { justShow(); }
    virtual void justHidden(engine::GameObject* opening) { justHiddenNow(); }
    virtual void ChangeOpenOtherHigh(engine::GameObject* opening) { justHidden(opening); }
    virtual void NochangeOpenOther(engine::GameObject* opening) { justHidden(opening); }
    virtual void ChangeOpenOtherEqual(engine::GameObject* opening) { justHidden(opening); }
    virtual void destroy();
    virtual void OpenAnimationFinished() {}
    virtual void CloseAnimationFinished() {}

    void playAnimation(const std::string& key);
    void closeWindow();
    void justShowNow();
    void justHiddenNow();
    // The window manager's refresh of a stacked window to the top: its show hook, then, when that left the
    // window lying hidden by its hide state (a show hook that does nothing), the show of justShowNow.
    void broughtToTop();
    void openAnimationFinished() { OpenAnimationFinished(); }
    void closeAnimationFinished();
    // Whether a close with animation will end: the animator knows the close state.
    bool canAnimateClose() const;
    // Whether the opening plays the open state, whose end calls OpenAnimationFinished: a window that
    // fills itself there does so at once when this is false.
    bool opensAnimated() const;
    // The dimming mask behind the window: its colour at `MaskColor`'s alpha, or see-through.
    void toggleWindowMaskSpriteAlpha(bool show);

    // Switches every layout group on the object and below it on or off.
    static void layoutGroupsEnable(engine::GameObject* go, bool enable);

    static void describe(engine::TypeBuilder<Window>& t);

protected:
    void findAnimator();
    // Hidden by its hide state while it stays OPEN (a full-screen window under another).
    bool liesHidden() const;
    // One warning for each part the template left out (field name, whether it is bound); the window
    // opens without those parts.
    void reportMissing(std::initializer_list<std::pair<const char*, bool>> fields) const;

private:
    std::string windowName_;
    bool listening_ = false;
};

}  // namespace game
