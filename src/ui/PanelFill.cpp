/*
 * Loads the row template before touching the panel, then hands rows and completion over to it.
 */
#include "ui/PanelFill.h"

#include "engine/Debug.h"
#include "ui/UiTemplates.h"

namespace game {

bool fillPanelWith(ItemPanel* panel, std::shared_ptr<PanelData> rows, const std::string& key,
                   Callback<> completion) {
    if (!panel) return false;
    if (!UiTemplates::current().load(key)) {
        engine::Debug::LogWarning("row template " + key + " is missing: the list stays empty");
        panel->itmClean();
        // The completion is dropped uncalled here, as with a null panel.
        return false;
    }
    panel->itpRefreshItem(std::move(rows), key, std::move(completion));
    return true;
}

}  // namespace game
