/*
 * Ranks the legion's members by one of two scores and fills the list panel with them. Opening the
 * window and switching the toggle both end in ItemsRefresh, which builds the rows from the legion
 * service's member list each time. togglePlace is the shared state: it selects the label, the sort
 * key and the score the rows show.
 */
#include "screens/legion/LegionScWindow.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "helpers/HelperGeneral.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionScItem.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {

void LegionScWindow::open(const WindowParams* params) {
    Window::open(params);
    // Without an opening animation there is no end to wait for, so the list is filled at once.
    if (!opensAnimated()) OpenAnimationFinished();
}

void LegionScWindow::close(bool playTween) {
    Window::close(playTween);
}

void LegionScWindow::OpenAnimationFinished() {
    ItemsRefresh();
}

// The value is copied into the type of the rows, where -1 means hidden, so a toggle must not pass
// -1.
void LegionScWindow::ToggleBtn(int value) {
    togglePlace = value;
    ItemsRefresh();
}

void LegionScWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseTopWindow(false, false, false);
}

void LegionScWindow::ItemsRefresh() {
    team_match::setActive(label1Obj, togglePlace == 0);
    team_match::setActive(label2Obj, togglePlace != 0);
    LegionCaster* service = legion_screen::legions();
    auto* list = rankPanelMy.get();
    if (!service || !list) return;
    std::vector<LegionScItemData> rows;
    // Null members are dropped here because the comparison below dereferences both sides.
    for (const auto& m : service->GetLegionMemberList())
        if (m) rows.push_back({togglePlace, m});
    const bool weekly = togglePlace == 0;
    // Highest first, and stable: scores 30, 50, 30 become 50, 30, 30 with the two equal members in
    // the service's order. Only the local rows are sorted, not the service's list.
    std::stable_sort(rows.begin(), rows.end(), [weekly](const auto& a, const auto& b) {
        return weekly ? a.legmdata->wactive() > b.legmdata->wactive()
                      : a.legmdata->weeklegionscore() > b.legmdata->weeklegionscore();
    });
    if (rows.empty())
        list->itmClean();
    else
        fillPanel(list, rows, kRow);
}

void LegionScWindow::describe(engine::TypeBuilder<LegionScWindow>& t) {
    t.inherit<Window>()
        .field("label1Obj", &LegionScWindow::label1Obj)
        .field("label2Obj", &LegionScWindow::label2Obj)
        .field("rankPanelMy", &LegionScWindow::rankPanelMy)
        .method("ToggleBtn", &LegionScWindow::ToggleBtn)
        .method("CloseWindow", &LegionScWindow::CloseWindow);
}

}  // namespace game
