// The result window's opposing-team list and its whole-area pane, which the layout may use.
#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataScene.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "protocol/room/room_user.h"
#include "screens/results/CommonRankResultWindow.h"
#include "screens/results/FightingResultItem.h"
#include "screens/results/FightingResultItemData.h"
#include "screens/results/FightingResultWindow.h"
#include "screens/results/ResultRoom.h"
#include "services/room_team/RoomCaster.h"
#include "ui/ItemPanel.h"

namespace game {

// Places the loaded pane inside rankResultRoot. When loadWindow gives no pane, nothing is changed.
void FightingResultWindow::RefreshAllRank() {
    CommonRankResultWindow* pane = CommonRankResultWindow::loadWindow(rankResultRoot.get(), "result");
    if (!pane) return;
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(pane->transform())) {
        // Offsets count from the pane's anchors: 60 units in at the left and right, 25 down from
        // the top, flush with the bottom.
        rect->setOffsetMax({-60, -25});
        rect->setOffsetMin({60, 0});
    }
    if (pane->spliteLineImg) pane->spliteLineImg->gameObject()->SetActive(false);
}

// Makes the rows in list order. With 5 places and 3 members, rows 4 and 5 are empty ones that
// still carry their rank, while a duel gets just the 3 member rows. Members beyond the places are
// dropped. The ACE and MVP flags stay false here, because RefreshRankOtherTeam lights those marks
// itself once the rows exist.
std::vector<FightingResultItemData> FightingResultWindow::otherTeamRows(
    const std::vector<std::shared_ptr<protocol::RoomUser>>& members, std::int32_t places, bool duel) {
    std::vector<FightingResultItemData> rows;
    for (std::int32_t i = 0; i < places; ++i) {
        if (i < static_cast<std::int32_t>(members.size()))
            rows.emplace_back(i, members[i], false, false, false, false);
        else if (!duel)
            rows.emplace_back(i, nullptr, true, false, false, false);
    }
    return rows;
}

void FightingResultWindow::startRefreshRankOtherTeam() {
    StartCoroutine(RefreshRankOtherTeam());
}

engine::Routine FightingResultWindow::RefreshRankOtherTeam() {
    co_await engine::NextFrame{};
    const RoomCaster* room = results::room();
    if (!room || !content2) co_return;
    float rowHeight = 0;
    if (auto* rect = content1Obj ? content1Obj->GetComponent<engine::ui::RectTransform>() : nullptr) {
        const auto* layout =
            content1 ? content1->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>() : nullptr;
        // Four rows and the three gaps between them fill content1Obj: a height of 430 with a
        // spacing of 10 gives (430 - 30) * 0.25 = 100.
        rowHeight = (rect->rect().height - 3 * (layout ? layout->spacing : 0.0f)) * 0.25f;
    }
    if (other_datas.empty()) other_datas = room->RumGetPopUser(room->RumGetOtherTeamId(), true);
    if (other_datas.empty()) co_return;
    // Sorting a copy leaves the kept other_datas in the order the room gave.
    auto list = other_datas;
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->contribute() > b->contribute(); });
    // The top contributor must beat mvpIdContribute to become MVP; a tie leaves mvpUserID as it
    // is.
    if (list.front()->contribute() > mvpIdContribute) mvpUserID = list.front()->id();
    // This second order is the one shown: kills first, then contribution, with full ties left as
    // they stood. Its front member is the ACE candidate.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->kill() != b->kill() ? a->kill() > b->kill() : a->contribute() > b->contribute();
    });
    if (list.front()->kill() > aceIdKill) aceUserID = list.front()->id();
    // An odd head count rounds down: 7 people give 3 places.
    const std::int32_t people = results::scenePeople();
    const auto rows = otherTeamRows(list, people / 2, curPlayMode == "PK_FREE_BATLE");
    engine::Ref<FightingResultWindow> self(this);
    content2->itpRefreshItem(
        std::make_shared<PanelData>(rows.begin(), rows.end()), "Prefab/UI/Panel/FightingResultItem2",
        Callback<>([self, rowHeight] {
            if (!self || !self->content2) return;
            for (engine::Transform* child : self->content2->transform()->children()) {
                if (auto* element = child->gameObject()->GetComponent<engine::ui::LayoutElement>())
                    element->preferredHeight = rowHeight;
                auto* item = child->gameObject()->GetComponent<FightingResultItem>();
                if (!item || !item->rudata) continue;
                // Rows are matched by user id. Without a match here, tmpMvp and tmpAce keep what
                // they held before, and those marks are lit below.
                if (item->rudata->id() == self->mvpUserID) self->tmpMvp = item->mvpImage;
                if (item->rudata->id() == self->aceUserID) self->tmpAce = item->aceImage;
            }
            for (const auto& mark : {self->tmpMvp, self->tmpAce})
                if (mark) mark->gameObject()->SetActive(true);
        }));
}

}  // namespace game
