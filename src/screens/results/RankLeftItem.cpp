/*
 * Shows one ranking type as a toggle and broadcasts that type when the toggle goes on. The row
 * must be refreshed before a switch counts, since an empty type is ignored; joining the list's
 * group lets the rows switch one another off.
 */
#include "screens/results/RankLeftItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

void RankLeftItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankLeftItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // Switching off broadcasts nothing, as OnClickItem acts on true alone, so a release to the
    // pool cannot change the chosen ranking.
    if (auto* toggle = itemTog.get()) toggle->setIsOn(false);
}

void RankLeftItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<RankType>(&value);
    if (!row) return;
    rankType = row->type.value_or("");
    if (auto* label = itemTx.get()) label->setText(Localization::Get(row->uiKey.value_or("")));
}

void RankLeftItem::OnClickItem(bool on) {
    // Choosing a row in a group also switches the previous one off; testing `on` leaves one
    // broadcast for the change.
    if (on && !rankType.empty())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_RANK_LEFT), rankType, true, false);
}

void RankLeftItem::joinGroup(engine::GameObject* list) {
    auto* toggle = itemTog.get();
    if (!toggle || !list) return;
    if (auto* group = list->GetComponent<engine::ui::ToggleGroup>()) toggle->setGroup(group);
}

void RankLeftItem::switchOn() {
    if (auto* toggle = itemTog.get()) toggle->setIsOn(true);
}

void RankLeftItem::describe(engine::TypeBuilder<RankLeftItem>& t) {
    t.field("itemTx", &RankLeftItem::itemTx)
        .field("itemTog", &RankLeftItem::itemTog)
        .method("OnClickItem", &RankLeftItem::OnClickItem);
}

}  // namespace game
