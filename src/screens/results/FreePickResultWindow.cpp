/*
 * Fills the plunder pane with one row per place in the scene, the members sorted by their plunder
 * and the remaining places padded with empty rows.
 */
#include "screens/results/FreePickResultWindow.h"

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataScene.h"
#include "engine/GameObject.h"
#include "protocol/room/room_user.h"
#include "screens/results/FightingResultItemData.h"
#include "screens/results/ResultRoom.h"
#include "services/room_team/RoomCaster.h"
#include "ui/ItemPanel.h"

namespace game {

// The template is fixed, so the type name is ignored. The result is null when the template did not
// load or carries no such component.
FreePickResultWindow* FreePickResultWindow::loadWindow(engine::Transform* parent, const std::string&) {
    engine::GameObject* pane = loadTemplate(parent, kTemplate);
    return pane ? pane->GetComponent<FreePickResultWindow>() : nullptr;
}

void FreePickResultWindow::refreshResult(std::int64_t, bool, std::int64_t) {
    RoomCaster* room = results::room();
    // Without a room, a panel or members, the rows already shown are left as they are.
    if (!room || !itemPanel) return;
    auto members = room->RumGetPopUser(0, false);
    if (members.empty()) return;
    // Members equal in both figures keep the order the room gave them, so their rows do not swap
    // between refreshes.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
        if (a->robdollar() != b->robdollar()) return a->robdollar() > b->robdollar();
        return a->robcrystal() > b->robcrystal();
    });
    std::int32_t people = results::scenePeople();
    // The tutorial battle may hold more members than the scene has places; the larger number wins
    // so that each gets a row.
    if (results::battleType() == "TUTORIAL_FB")
        people = std::max(people, static_cast<std::int32_t>(members.size()));
    auto datas = std::make_shared<PanelData>();
    for (std::int32_t i = 0; i < people; ++i) {
        // With 3 members and 5 people, indices 0 to 2 carry a member and 3 and 4 a null one marked
        // as empty.
        const bool member = i < static_cast<std::int32_t>(members.size());
        datas->push_back(
            FightingResultItemData(i, member ? members[i] : nullptr, !member, false, false, false));
    }
    itemPanel->itpRefreshItem(datas, kRow, {});
}

void FreePickResultWindow::describe(engine::TypeBuilder<FreePickResultWindow>& t) {
    t.field("itemPanel", &FreePickResultWindow::itemPanel);
}

}  // namespace game
