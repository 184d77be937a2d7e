#include "ui/InformWindow.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"

namespace game {

void InformWindow::open(const WindowParams* params) {
    Window::open(params);
    wire();
    apply(params);
}

void InformWindow::wire() {
    if (wired_) return;
    wired_ = true;
    engine::Ref<InformWindow> self(this);
    auto hook = [&](engine::GameObject* go, void (InformWindow::*handler)()) {
        if (auto* b = go ? go->GetComponent<engine::ui::Button>() : nullptr)
            b->onClick.AddListener([self, handler](const engine::Argument&) {
                if (self) (self.get()->*handler)();
            });
    };
    hook(ConfirmBtn.get(), &InformWindow::onConfirm);
    hook(CloseBtn.get(), &InformWindow::onClose);
}

void InformWindow::apply(const WindowParams* params) {
    if (InformText) InformText->setText(paramOr<std::string>(params, "informtext", ""));
    if (BtnText) BtnText->setText(paramOr<std::string>(params, "btntext", ""));
    method_ = paramOr<std::function<void()>>(params, "Method", {});
    closeMethod_ = paramOr<std::function<void()>>(params, "closeMethod", {});
    netWindow_ = params && params->count("netWindow");
    const bool closeBtn = paramOr(params, "IsCloseBtn", false);
    waitMs_ = paramOr<std::int64_t>(params, "waittime", 0);
    waiting_ = paramOr(params, "isshowtime", false) && waitMs_ > 0;
    openedAt_ = gameObject()->engine().clock().realtimeSinceStartup();
    if (ConfirmBtn) ConfirmBtn->SetActive(!waiting_);
    if (CloseBtn) CloseBtn->SetActive(closeBtn && !waiting_);
    closeShown_ = closeBtn;
    applyOrder(paramOr(params, "uiOrder", 0));
}

void InformWindow::applyOrder(int uiOrder) {
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (uiOrder <= 0) {
        if (canvas) canvas->setOverrideSorting(false);
        return;
    }
    // Its own canvas puts it above the other windows of the layer.
    if (!canvas) {
        canvas = gameObject()->AddComponent<engine::ui::Canvas>();
        if (!GetComponent<engine::ui::GraphicRaycaster>())
            gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
    }
    canvas->setOverrideSorting(true);
    canvas->setSortingLayerName("UI");
    canvas->setSortingOrder(uiOrder);
}

void InformWindow::Update() {
    if (!waiting_) return;
    // Whole seconds since opening, as the count-up shows them.
    const double whole = std::floor(gameObject()->engine().clock().realtimeSinceStartup() - openedAt_);
    if (whole * 1000 < static_cast<double>(waitMs_)) return;
    waiting_ = false;
    if (ConfirmBtn) ConfirmBtn->SetActive(true);
    if (CloseBtn) CloseBtn->SetActive(closeShown_);
}

void InformWindow::onConfirm() {
    auto method = method_;
    // The network-state window stays until its action closes it.
    if (!netWindow_) UIManager::UIMCloseWindow(windowName(), false, false);
    if (method) method();
}

void InformWindow::onClose() {
    auto closeMethod = closeMethod_;
    auto method = method_;
    const bool closeShown = closeShown_;
    UIManager::UIMCloseWindow(windowName(), false, false);
    if (closeMethod)
        closeMethod();
    else if (!closeShown && method)
        method();
}

bool InformWindow::onCancelTriggerFunc() {
    if (!waiting_) onClose();
    return true;
}

void InformWindow::describe(engine::TypeBuilder<InformWindow>& t) {
    t.inherit<Window>()
        .field("TitleText", &InformWindow::TitleText)
        .field("InformText", &InformWindow::InformText)
        .field("BtnText", &InformWindow::BtnText)
        .field("ConfirmBtn", &InformWindow::ConfirmBtn)
        .field("CloseBtn", &InformWindow::CloseBtn)
        .method("onConfirm", &InformWindow::onConfirm)
        .method("onClose", &InformWindow::onClose);
}

}  // namespace game
