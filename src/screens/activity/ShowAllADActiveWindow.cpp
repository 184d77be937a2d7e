/*
 * Fills a card list and a row of page dots from the same ordered ids, so the dot at an index
 * belongs to the card at that index. UIRefresh builds both; a callback given to the dot list
 * gathers the dot components into signmaps, which RefreshSign uses to mark the current page.
 */
#include "screens/activity/ShowAllADActiveWindow.h"

#include <algorithm>

#include "core/ObjectCachePool.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/activity/ShowADActiveIconItemNew.h"
#include "screens/activity/ShowADActiveSignItem.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/UiTemplates.h"

namespace game {

void ShowAllADActiveWindow::UIRefresh() {
    Icondatas = cardOrder(curAdActiveMaps, curactiveid, refreshcount);
    // With no cards the card panel is left as it is, while the dot list below still receives its
    // empty data.
    if (!Icondatas.empty())
        if (auto* panel = curcardpanel.get())
            panel->itpRefreshItem(std::make_shared<PanelData>(Icondatas.begin(), Icondatas.end()), kCard, {},
                                  -1, false, false);
    // One dot for each card shown, the first marked.
    auto dots = std::make_shared<PanelData>();
    for (std::size_t i = 0; i < Icondatas.size(); ++i) dots->push_back(i == 0);
    auto* signs = cardsignpanel.get();
    if (!signs) return;
    signs->itpRefreshItem(
        dots, kDot, Callback<>([self = engine::Ref<ShowAllADActiveWindow>(this)] {
            auto* w = self.get();
            auto* panel = w ? w->cardsignpanel.get() : nullptr;
            // Dots are gathered only while signmaps is empty, so a repeated callback can't add the
            // same dot twice.
            if (!panel || !w->signmaps.empty()) return;
            for (int i = 0; i < panel->transform()->childCount(); ++i)
                if (auto* dot =
                        panel->transform()->GetChild(i)->gameObject()->GetComponent<ShowADActiveSignItem>())
                    w->signmaps.emplace_back(dot);
        }),
        -1, false, false);
}

// The index counts from 0; one outside the row leaves no dot marked.
void ShowAllADActiveWindow::RefreshSign(int curselectidx) {
    for (std::size_t i = 0; i < signmaps.size(); ++i)
        if (auto* dot = signmaps[i].get()) dot->itemRefresh(static_cast<int>(i) == curselectidx);
}

void ShowAllADActiveWindow::ReturnBtn() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    auto* top = UIManager::UIMGetCurrentTopUI(true);
    // Compares object names, so a press while another window is on top plays the sound but closes
    // nothing.
    if (top && top->name() == gameObject()->name()) UIManager::UIMCloseWindow(kName, true, false);
}

void ShowAllADActiveWindow::describe(engine::TypeBuilder<ShowAllADActiveWindow>& t) {
    t.inherit<AdActiveWindowBase>()
        .field("curcardpanel", &ShowAllADActiveWindow::curcardpanel)
        .field("cardsignpanel", &ShowAllADActiveWindow::cardsignpanel)
        .method("RefreshSign", &ShowAllADActiveWindow::RefreshSign)
        .method("ReturnBtn", &ShowAllADActiveWindow::ReturnBtn);
}

}  // namespace game
