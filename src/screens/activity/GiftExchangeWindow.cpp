/*
 * Collects a typed code, sends it as a request, and closes or animates the window. The input field
 * feeds codeString through textChange, and SendCode reads both; the hooks in the header end in
 * covered and revealed, which undo each other's mask and animation.
 */
#include "screens/activity/GiftExchangeWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "helpers/HelperGeneral.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {

void GiftExchangeWindow::textChange(std::string text) {
    codeString = std::move(text);
}

void GiftExchangeWindow::SendCode() {
    auto* services = ModuleServices::current();
    // codeString must be non-empty even when the field holds text, so textChange has to run first.
    // The text sent is the field's current one; codeString is only the fallback without a field.
    if (codeString.empty() || !services) return;
    const std::string code = ipf.get() ? ipf.get()->text() : codeString;
    if (code.empty()) return;
    services->activeHandle.actGetPlatformCodeRewardRequest(code);
}

void GiftExchangeWindow::CloseWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(kName, true, false);
}

void GiftExchangeWindow::pointerAnyWhere() {
    UIManager::UIMCloseWindow(kName, true, false);
}

void GiftExchangeWindow::covered() {
    toggleWindowMaskSpriteAlpha(false);
    playAnimation(AnimatNameHid);
}

void GiftExchangeWindow::revealed() {
    toggleWindowMaskSpriteAlpha(true);
    playAnimation(AnimatNameIn);
}

void GiftExchangeWindow::describe(engine::TypeBuilder<GiftExchangeWindow>& t) {
    t.inherit<Window>()
        .field("ipf", &GiftExchangeWindow::ipf)
        .method("textChange", &GiftExchangeWindow::textChange)
        .method("SendCode", &GiftExchangeWindow::SendCode)
        .method("CloseWindow", &GiftExchangeWindow::CloseWindow)
        .method("pointerAnyWhere", &GiftExchangeWindow::pointerAnyWhere);
}

}  // namespace game
