/*
 * Shows received goods and merges later grants into them. open replaces the goods and update adds
 * to them; both then take title and action from the parameters and rebuild the rows through
 * GetItem::fillRows. Confirming closes the window and then runs the action kept from the last of
 * these calls. UIMShowGetItemWindow packs a list of items into the parameters that open and update
 * read.
 */
#include "ui/GetItemsWindow.h"

#include <algorithm>
#include <optional>

#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GetItem.h"
#include "ui/UIManager.h"

namespace game {

void GetItemsWindow::open(const WindowParams* params) {
    Window::open(params);
    // Taken as given: an id listed twice gets two rows, as only update merges.
    itemDic = paramOr<ItemDic>(params, "itemDic", {});
    takeTitleAndAction(params);
    refresh();
}

void GetItemsWindow::update(const WindowParams* params) {
    // A good already shown adds up; a new one joins at the end.
    for (const auto& [id, value] : paramOr<ItemDic>(params, "itemDic", {})) {
        const std::string& good = id;  // a lambda names a plain reference, not the binding
        auto it =
            std::find_if(itemDic.begin(), itemDic.end(), [&](const auto& e) { return e.first == good; });
        if (it == itemDic.end()) {
            itemDic.emplace_back(id, value);
        } else {
            // A good shown with count 3 and granted again with 2 becomes 5, and the times add up
            // the same way. An id repeated within one grant merges too, since the search covers
            // entries just added.
            it->second.count += value.count;
            it->second.lefttime += value.lefttime;
        }
    }
    takeTitleAndAction(params);
    refresh();
}

void GetItemsWindow::takeTitleAndAction(const WindowParams* params) {
    // Replaced even when no callback is passed, so an earlier grant's action does not outlast a
    // later grant without one.
    cb = paramOr<std::function<void()>>(params, "callback", {});
    std::optional<std::string> given = paramOr<std::optional<std::string>>(params, "title", std::nullopt);
    // The title may be stored as an optional or as a plain string, so the plain form is tried when
    // the key exists but the first read gave nothing.
    if (!given && params && params->count("title")) given = paramOr<std::string>(params, "title", "");
    title = given ? *given : Localization::Get("ui_getitem_title");
}

void GetItemsWindow::refresh() {
    if (TitleTxt) TitleTxt->setText(title);
    GetItem::fillRows(itempanel.get(), kItemTemplate, itemDic);
}

void GetItemsWindow::setMask(bool on) {
    if (WindowMask) WindowMask->gameObject()->SetActive(on);
}

void GetItemsWindow::showAgain() {
    setMask(true);
    playAnimation(AnimatNameIn);
}

void GetItemsWindow::MakeSure() {
    CloseWindow();
}

void GetItemsWindow::CloseWindow() {
    // Taken off the stack before the action runs, so the action may open the next window.
    auto action = cb;
    UIManager::UIMCloseWindow(windowName(), true, false);
    if (action) action();
}

void UIManager::UIMShowGetItemWindow(const std::vector<GotItem>& items, const std::string& title) {
    GetItemsWindow::ItemDic goods;
    for (const GotItem& item : items)
        goods.emplace_back(item.key, GetItemsWindow::CountLeftTime{item.count, item.lefttime});
    // The title travels in a filled optional, so even an empty one counts as given and does not
    // bring up the default.
    const WindowParams params{{"itemDic", goods},
                              {"callback", std::function<void()>()},
                              {"title", std::optional<std::string>(title)}};
    ShowRequest r;
    r.winType = WindowType::WT_TIP;
    r.tweenType = TweenType::ZOOM;
    UIMShowWindow(GetItemsWindow::kWindowName, &params, r);
}

void GetItemsWindow::describe(engine::TypeBuilder<GetItemsWindow>& t) {
    t.inherit<Window>()
        .field("AnimatorObj", &GetItemsWindow::AnimatorObj)
        .field("itempanel", &GetItemsWindow::itempanel)
        .field("TitleTxt", &GetItemsWindow::TitleTxt)
        .field("confirmBtnTrans", &GetItemsWindow::confirmBtnTrans)
        .method("MakeSure", &GetItemsWindow::MakeSure)
        .method("CloseWindow", &GetItemsWindow::CloseWindow);
}

}  // namespace game
