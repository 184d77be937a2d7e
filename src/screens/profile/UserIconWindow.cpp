/*
 * Lists the configured photo ids as toggle rows and sends the selected one as a photo change.
 * Opening starts listening and fills the list; confirming looks for the row that is on, sends its
 * id and closes without waiting for an answer. A photo update arriving while the window is open
 * closes it too, but only when it is the top window.
 */
#include "screens/profile/UserIconWindow.h"

#include "core/GameEvents.h"
#include "core/MemberListener.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "helpers/HelperGeneral.h"
#include "screens/profile/UserIconItem.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

// open and close call this with opposite flags, so adding and removing name the same event and
// member.
void UserIconWindow::listen(bool on) {
    listenMember<std::string>(on, gameEventName(GameEvents::EVT_PLY_ORIGINAL_PICTURE_UPDATE), this,
                              &UserIconWindow::UserPhotoUpdate);
}

void UserIconWindow::open(const WindowParams* params) {
    listen(true);
    Window::open(params);
    refreshUI();
}

void UserIconWindow::close(bool playTween) {
    listen(false);
    Window::close(playTween);
}

void UserIconWindow::refreshUI() {
    auto* list = Items.get();
    const auto config = DataAccessor::instance().configGetData();
    if (!list || !config) return;
    auto rows = std::make_shared<PanelData>();
    for (const auto& photo : config->dtcGetUserIcon()) rows->emplace_back(photo);
    list->itpRefreshItem(rows, UserIconItem::kTemplate, nullptr, -1, false, false);
}

void UserIconWindow::closeIfOnTop() {
    const engine::GameObject* top = UIManager::UIMGetCurrentTopUI(true);
    // Compares objects, so an update that arrives while another window is on top leaves this one
    // open.
    if (top && top == gameObject()) UIManager::UIMCloseWindow(windowName(), true, false);
}

void UserIconWindow::UserPhotoUpdate(std::string) {
    closeIfOnTop();
}

void UserIconWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    closeIfOnTop();
}

void UserIconWindow::MakeSureChose() {
    HelperGeneral::hlpPlyButtonSound();
    auto* list = Items.get();
    if (!list) return;
    // The selection is read from the rows' toggles, not stored; with none on, nothing is sent and
    // the window stays open.
    for (auto* row : list->gameObject()->GetComponentsInChildren<UserIconItem>()) {
        auto* toggle = row->ItemToggle.get();
        if (!toggle || !toggle->isOn()) continue;
        if (auto* services = ModuleServices::current())
            services->socHandle.sevChangePhotoRequest(row->ItemIconName);
        UIManager::UIMCloseWindow(windowName(), true, false);
        return;
    }
}

void UserIconWindow::describe(engine::TypeBuilder<UserIconWindow>& t) {
    t.inherit<Window>()
        .field("Items", &UserIconWindow::Items)
        .method("CloseWindow", &UserIconWindow::CloseWindow)
        .method("MakeSureChose", &UserIconWindow::MakeSureChose);
}

}  // namespace game
