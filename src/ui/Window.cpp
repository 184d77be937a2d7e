/*
 * Runs a window's life as a small state machine of open, hidden and closed, with animator states
 * played on the changes. open finds the animator and records the object's name, which the panel
 * test and the cancel action then use. By default the show and hide hooks end in justShowNow and
 * justHiddenNow. An animated close only starts the close state; the animator's end event finishes
 * it through closeAnimationFinished and closeWindow, which destroys the object.
 */
#include "ui/Window.h"

#include <algorithm>
#include <cctype>

#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/UIManager.h"

namespace game {

bool Window::isPanel() const {
    std::string lower = windowName_;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find("panel") != std::string::npos;
}

bool Window::onCancelTriggerFunc() {
    UIManager::UIMCloseWindow(windowName_, true, false);
    return true;
}

void Window::findAnimator() {
    winAnimator = gameObject()->GetComponent<engine::Animator>();
    if (!winAnimator || listening_) return;
    // The callback is registered once, however often the animator is looked up again, or an end
    // event would be handled twice.
    listening_ = true;
    // The callback holds a handle instead of a bare pointer, since the window can be gone when a
    // state ends.
    engine::Ref<Window> self(this);
    winAnimator->onStateEnd([self](const std::string& stateName) {
        if (!self) return;
        if (stateName == self->AnimatNameOut)
            self->closeAnimationFinished();
        else if (stateName == self->AnimatNameIn)
            self->openAnimationFinished();
    });
}

void Window::open(const WindowParams*) {
    state = WindowState::OPEN;
    findAnimator();
    // Must come before the panel test below, which reads this name.
    windowName_ = gameObject()->name();
    if (!isPanel() && WindowTween != TweenType::NONE) playAnimation(AnimatNameIn);
    resetDefaultSelected();
}

void Window::resetDefaultSelected() {
    if (defaultSelectableObj)
        engine::ui::EventSystem::current().SetSelectedGameObject(defaultSelectableObj.get());
}

void Window::playAnimation(const std::string& key) {
    if (!winAnimator || key.empty()) return;
    // The first play and a repeat of the same key go straight to Play; only a change of key
    // switches the animator off and on.
    if (!lastAnimationKey.empty() && lastAnimationKey != key) {
        // Off and on again so the new state starts from its beginning.
        winAnimator->setEnabled(false);
        winAnimator->Play(key);
        winAnimator->setEnabled(true);
    } else {
        winAnimator->Play(key);
    }
    lastAnimationKey = key;
}

bool Window::canAnimateClose() const {
    // Looks the animator up when none is cached, so a window can be asked before open; nothing is
    // stored here.
    engine::Animator* a = winAnimator ? winAnimator.get() : gameObject()->GetComponent<engine::Animator>();
    return a && !AnimatNameOut.empty() && a->hasState(AnimatNameOut);
}

bool Window::opensAnimated() const {
    // Uses the cached animator only, so the answer is false until findAnimator has run.
    return WindowTween != TweenType::NONE && winAnimator && winAnimator->hasState(AnimatNameIn);
}

void Window::toggleWindowMaskSpriteAlpha(bool show) {
    if (!WindowMask) return;
    glm::vec4 color = MaskColor;
    if (!show) color.a = 0;
    WindowMask->setColor(color);
}

void Window::reportMissing(std::initializer_list<std::pair<const char*, bool>> fields) const {
    for (const auto& [field, present] : fields)
        if (!present)
            engine::Debug::LogWarning("template " + gameObject()->name() + " has no " + field +
                                      ": the window opens without it");
}

void Window::close(bool playTween) {
    if (state == WindowState::CLOSE) return;
    // Without a close state no end event would ever come, so such a window closes at once.
    if (playTween && canAnimateClose()) {
        // canAnimateClose may have found an animator that has no listener yet; without one the end
        // event could not finish the close.
        if (!winAnimator) findAnimator();
        playAnimation(AnimatNameOut);
        // The state is still not CLOSE here, so closeWindow can complete the job when the close
        // state ends.
        return;
    }
    state = WindowState::CLOSE;
    destroy();
}

void Window::closeAnimationFinished() {
    // The hook runs before closeWindow, which marks the window closed and destroys it.
    CloseAnimationFinished();
    closeWindow();
}

void Window::closeWindow() {
    if (state == WindowState::CLOSE) return;
    state = WindowState::CLOSE;
    destroy();
}

bool Window::liesHidden() const {
    // Judged by the last key played, because state remains OPEN for such a window.
    return !isPanel() && !AnimatNameHid.empty() && lastAnimationKey == AnimatNameHid;
}

void Window::justShowNow() {
    if (state == WindowState::HIDE) {
        state = WindowState::OPEN;
        if (!isPanel()) playAnimation(AnimatNameIn);
    } else if (liesHidden()) {
        // A window that hides while staying open (a full-screen one) and is brought back to the top of
        // the stack would stay hidden there.
        playAnimation(AnimatNameIn);
    }
    // Runs even when the window was already showing, so the default selection is restored each
    // time.
    resetDefaultSelected();
}

void Window::broughtToTop() {
    justShow();
    // A window whose show does nothing would stay on top of the stack and invisible there.
    if (state == WindowState::HIDE || liesHidden()) justShowNow();
}

void Window::justHiddenNow() {
    state = WindowState::HIDE;
    if (!isPanel()) playAnimation(AnimatNameHid);
}

void Window::destroy() {
    // A dying window must not trigger a layout pass.
    layoutGroupsEnable(gameObject(), false);
    // Destruction is deferred to the end of the frame, except for the tutorial's overlay.
    if (gameObject()->name() == "TutorialWindow")
        engine::Object::DestroyImmediate(gameObject());
    else
        engine::Object::Destroy(gameObject());
}

void Window::layoutGroupsEnable(engine::GameObject* go, bool enable) {
    for (auto* group : go->GetComponentsInChildren<engine::ui::LayoutGroup>(true)) group->setEnabled(enable);
}

void Window::describe(engine::TypeBuilder<Window>& t) {
    t.field("WindowLevel", &Window::WindowLevel)
        .field("ShowMask", &Window::ShowMask)
        .field("MaskColor", &Window::MaskColor)
        .field("WindowMask", &Window::WindowMask)
        .field("pointwhere", &Window::pointwhere)
        .field("isTur", &Window::isTur)
        .field("AnimatNameIn", &Window::AnimatNameIn)
        .field("AnimatNameOut", &Window::AnimatNameOut)
        .field("AnimatNameHid", &Window::AnimatNameHid)
        .field("defaultSelectableObj", &Window::defaultSelectableObj)
        .method("justShowNow", &Window::justShowNow)
        .method("justHiddenNow", &Window::justHiddenNow)
        .method("toggleWindowMaskSpriteAlpha", &Window::toggleWindowMaskSpriteAlpha)
        .method("openAnimationFinished", &Window::openAnimationFinished)
        .method("closeAnimationFinished", &Window::closeAnimationFinished);
}

}  // namespace game
