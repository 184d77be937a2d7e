/*
 * Fills a reward popup from named parameters and decides when its button's action runs.
 * UIMShowShowContentWindow packs the arguments and either refreshes the popup already on top or
 * asks the manager to open one. UIRefresh reads the parameters and stores the action in curMethod.
 * A closing press goes through closeBy, which records the button, and CloseAnimationFinished,
 * which runs the action if that was the main button. In keep-open mode the main button runs it
 * directly.
 */
#include "ui/ShowContentWindow.h"

#include "data/DataRewardBase.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaHelper.h"
#include "ui/GetItem.h"
#include "ui/UIManager.h"

namespace game {

void ShowContentWindow::UIRefresh(const WindowParams* params) {
    // Both open and the in-place refresh come through here; the flag keeps the base open and the
    // missing-reference report to the first call.
    if (!opened_) {
        opened_ = true;
        Window::open(params);
        reportMissing({{"titleTxt", bool(titleTxt)},
                       {"NoExtraButton", bool(NoExtraButton)},
                       {"NoExtraBtnTxt", bool(NoExtraBtnTxt)},
                       {"CanelButton", bool(CanelButton)}});
    }
    if (titleTxt) titleTxt->setText(paramOr<std::string>(params, "Title", ""));
    const auto rewards = paramOr<std::vector<RewardBaseData>>(params, "Rewards", {});
    // An empty list leaves the rows already shown as they are.
    if (!rewards.empty()) {
        // One entry is appended per reward, so two rewards of the same type stay two entries.
        GetItemsWindow::ItemDic rows;
        for (const RewardBaseData& r : rewards)
            rows.emplace_back(r.type, GetItemsWindow::CountLeftTime{r.count, r.lift});
        GetItem::fillRows(getThingItemPanel.get(), kItemTemplate, rows);
    }
    const std::string label = paramOr<std::string>(params, "ButtonName", "");
    const std::string countText = paramOr<std::string>(params, "ButtonCountStr", "");
    const auto sprite = paramOr<std::optional<std::string>>(params, "ImageSprite", std::nullopt);
    // The count text alone selects the layout: "50" shows the button with a count, no text shows
    // the plain one. A sprite name given without a count is not used.
    if (NoExtraButton) NoExtraButton->SetActive(countText.empty());
    if (HasExtraButton) HasExtraButton->SetActive(!countText.empty());
    if (countText.empty()) {
        if (NoExtraBtnTxt) NoExtraBtnTxt->setText(label);
    } else {
        if (HasExtraBtnTxt) HasExtraBtnTxt->setText(label);
        if (ButtonExtraTxt) ButtonExtraTxt->setText(countText);
        if (ButtonExtraImageObj) ButtonExtraImageObj->SetActive(sprite.has_value());
        if (ButtonExtraImage && sprite) ButtonExtraImage->setSprite(*sprite);
    }
    if (CanelButton) CanelButton->SetActive(paramOr(params, "IsUseCanel", false));
    IsKeepStateWhenButtonDown = paramOr(params, "IsKeepState", false);
    curMethod = paramOr<std::function<void()>>(params, "Method", {});
}

void ShowContentWindow::MainBtnDown() {
    LuaHelper::playUISound("ui_button_click");
    // The action runs here without a close, so each press runs it again.
    if (IsKeepStateWhenButtonDown) {
        if (curMethod) curMethod();
        return;
    }
    closeBy("MainBtn");
}

void ShowContentWindow::CloseWindow() {
    LuaHelper::playUISound("ui_button_click");
    // Recording CloseBtn makes CloseAnimationFinished skip the action.
    closeBy("CloseBtn");
}

void ShowContentWindow::closeBy(const char* button) {
    // Recorded before the close, because CloseAnimationFinished reads it and can run before this
    // method returns.
    DoCloseBtn = button;
    // While another window is on top, the press closes nothing and does not start the action.
    if (UIManager::UIMGetCurrentTopUI(true) != gameObject()) return;
    // Without a close state there is no end event to wait for: the close ends now.
    const bool animated = canAnimateClose();
    UIManager::UIMCloseWindow(windowName(), true, false);
    if (!animated) CloseAnimationFinished();
}

void ShowContentWindow::CloseAnimationFinished() {
    // In keep-open mode MainBtnDown runs the action itself, so closing must not run it a second
    // time.
    if (!IsKeepStateWhenButtonDown && DoCloseBtn == "MainBtn" && curMethod) curMethod();
}

void ShowContentWindow::describe(engine::TypeBuilder<ShowContentWindow>& t) {
    t.inherit<Window>()
        .field("titleTxt", &ShowContentWindow::titleTxt)
        .field("getThingItemPanel", &ShowContentWindow::getThingItemPanel)
        .field("CanelButton", &ShowContentWindow::CanelButton)
        .field("NoExtraButton", &ShowContentWindow::NoExtraButton)
        .field("HasExtraButton", &ShowContentWindow::HasExtraButton)
        .field("NoExtraBtnTxt", &ShowContentWindow::NoExtraBtnTxt)
        .field("HasExtraBtnTxt", &ShowContentWindow::HasExtraBtnTxt)
        .field("ButtonExtraTxt", &ShowContentWindow::ButtonExtraTxt)
        .field("ButtonExtraImageObj", &ShowContentWindow::ButtonExtraImageObj)
        .field("ButtonExtraImage", &ShowContentWindow::ButtonExtraImage)
        .method("MainBtnDown", &ShowContentWindow::MainBtnDown)
        .method("CloseWindow", &ShowContentWindow::CloseWindow);
}

// UIManager's content popup: shown in place when it is on top, else opened.
void UIManager::UIMShowShowContentWindow(const std::string& title,
                                         const std::vector<RewardBaseData>& GetThings,
                                         const std::string& ButtonText, const std::string& ButtonCountStr,
                                         const std::optional<std::string>& ButtonSprite,
                                         std::function<void()> method, bool IsUseCanel, bool IsKeepState) {
    // Without rewards nothing is shown and method is never called, so a caller must not rely on it
    // to continue.
    if (GetThings.empty()) return;
    const WindowParams params{{"Title", title},
                              {"Rewards", GetThings},
                              {"ButtonName", ButtonText},
                              {"ButtonCountStr", ButtonCountStr},
                              {"ImageSprite", ButtonSprite},
                              {"Method", std::move(method)},
                              {"IsUseCanel", IsUseCanel},
                              {"IsKeepState", IsKeepState}};
    engine::GameObject* top = UIMGetCurrentTopUI(true);
    // Only a popup on top is refreshed; one lying under another window goes through UIMShowWindow.
    if (top && top->name() == ShowContentWindow::kWindowName) {
        if (auto* w = top->GetComponent<ShowContentWindow>()) w->UIRefresh(&params);
        return;
    }
    ShowRequest request;
    request.winType = WindowType::WT_TIP;
    request.tweenType = TweenType::ZOOM;
    UIMShowWindow(ShowContentWindow::kWindowName, &params, request);
}

}  // namespace game
