/*
 * Lists the rank of each player level and draws its rows, along with the lit steps of a level
 * strip. Opening the window turns the configured top level into a list of ints, and each row
 * builds a single key from its int for both name and picture.
 */
#include "screens/legion/LvHelpWindow.h"

#include <limits>

#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/legion/LegionScreen.h"
#include "screens/legion/LvHelpItem.h"
#include "screens/legion/LvItem.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"
#include "ui/UIManager.h"

namespace game {

// The cap of 10000 bounds the list whatever number the config holds. A top of 3 gives 1, 2, 3; a
// top of 0 or less never enters the loop.
std::vector<int> LvHelpWindow::levels(long long top) {
    std::vector<int> out;
    const long long n = std::min<long long>(top, 10000);
    for (int lv = 1; lv <= n; ++lv) out.push_back(lv);
    return out;
}

void LvHelpWindow::open(const WindowParams* params) {
    Window::open(params);
    refreshUI();
}

void LvHelpWindow::refreshUI() {
    const auto rows = levels(legion_screen::configNumber("user.maxlv"));
    if (auto* list = LvHelpItems.get()) {
        // With no levels the panel is emptied instead, so rows of an earlier refresh do not stay.
        if (rows.empty())
            list->itmClean();
        else
            fillPanel(list, rows, kRow);
    }
}

void LvHelpWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    // A press that comes while another window is on top plays the sound but closes nothing.
    const engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
    if (top && top->name() == windowName()) UIManager::UIMCloseWindow(windowName(), true, false);
}

void LvHelpWindow::describe(engine::TypeBuilder<LvHelpWindow>& t) {
    t.inherit<Window>()
        .field("LvHelpItems", &LvHelpWindow::LvHelpItems)
        .method("CloseWindow", &LvHelpWindow::CloseWindow);
}

void LvHelpItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
}

// Level 7 gives "ui_rank_7", used as text key and as sprite name alike. A value that is not an int
// leaves the row as it was.
void LvHelpItem::itemRefresh(const std::any& value) {
    const int* lv = std::any_cast<int>(&value);
    if (!lv) return;
    const std::string key = "ui_rank_" + std::to_string(*lv);
    if (auto* t = LVDes.get()) t->setText(Localization::Get(key));
    legion_screen::loadSprite(LVIcon, "rank", key);
}

void LvItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
}

// Only an exact bool switches the icon; any other type leaves it unchanged.
void LvItem::itemRefresh(const std::any& value) {
    const bool* lit = std::any_cast<bool>(&value);
    if (lit && ShowIcon) ShowIcon->SetActive(*lit);
}

}  // namespace game
