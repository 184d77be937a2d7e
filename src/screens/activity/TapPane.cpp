/*
 * Plays the button sound, finds the activity's row and opens the shared text popup with its
 * localized description.
 */
#include "screens/activity/TapPane.h"

#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "data/Localization.h"
#include "helpers/HelperGeneral.h"
#include "ui/UIManager.h"

namespace game {

void showActivityRules(const std::string& activeId, const char* titleKey) {
    HelperGeneral::hlpPlyButtonSound();
    const auto row = DataAccessor::instance().activeGetData()->actGetActiveInfo(activeId);
    // The sound has already played by now, so an empty id or an unknown activity still clicks but
    // opens no window.
    if (activeId.empty() || !row) return;
    const WindowParams params{{"content", Localization::Get(row->desp)},
                              {"title", Localization::Get(std::string_view(titleKey))}};
    UIManager::ShowRequest request;
    request.winType = WindowType::WT_WINDOW;
    request.tweenType = TweenType::ZOOM;
    request.pointwhere = true;
    UIManager::UIMShowWindow("ContentTitleWindow", &params, request);
}

}  // namespace game
