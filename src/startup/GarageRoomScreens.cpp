/*
 * Answers screen queries and opens or closes windows for other services by passing each call on to
 * UIManager or the garage panel, keeping no state of its own.
 */
#include "startup/GarageRoomScreens.h"

#include "engine/Debug.h"
#include "screens/garage/GaragePanel.h"
#include "ui/UIManager.h"

namespace game {

std::string GarageRoomScreens::currentPanelName() {
    auto* m = UIManager::instance();
    // Gives empty text both when there is no manager and when it names no current panel.
    return m && m->currentPanel ? *m->currentPanel : std::string();
}

std::string GarageRoomScreens::topWindowName() {
    return UIManager::UIMGetLastOpenWindowName();
}

bool GarageRoomScreens::garageWindowReady() {
    return GaragePanel::windowReady;
}

void GarageRoomScreens::openFormTeamWindow(bool isHost) {
    engine::Debug::Log(std::string("open FormTeamWindow, host ") + (isHost ? "yes" : "no"));
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    const WindowParams params{{"isHost", isHost}};
    UIManager::UIMShowWindow("FormTeamWindow", &params, request);
}

void GarageRoomScreens::closeWindow(const std::string& name, bool animated) {
    // An empty name stands for whichever window is on top, so a caller can close it without
    // knowing its name.
    if (name.empty())
        UIManager::UIMCloseTopWindow(true, animated, false);
    else
        UIManager::UIMCloseWindow(name, animated, false);
}

void GarageRoomScreens::askQuestion(const std::string& text, const std::string& button,
                                    std::function<void()> onConfirm, std::function<void()> onClose) {
    // Both callbacks are moved into the parameters, so neither may be used after this statement.
    const WindowParams params{
        {"informtext", text},  {"btntext", button},  {"Method", std::move(onConfirm)},
        {"isUseAnimat", true}, {"IsCloseBtn", true}, {"closeMethod", std::move(onClose)}};
    UIManager::UIMShowInformWindow(params);
}

}  // namespace game
