/*
 * Shows one selectable reason and passes its id to the handler that came with it. itemRefresh
 * stores the reason and the handler and puts the toggle into a group; SelectItem then needs both
 * stored values and does nothing without them.
 */
#include "screens/chat/ChatExampleItem.h"

#include "data/DataChatRule.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/chat/ChatRows.h"

namespace game {

void ChatExampleItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void ChatExampleItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<ChatExampleItemData>(&value);
    if (!data || !data->cri) return;
    cri = data->cri;
    selectmethod = data->selectmethod;
    if (auto* t = contentTx.get()) t->setText(Localization::Get(cri->chatRuleLangKey));
    auto* toggle = tog.get();
    if (!toggle) return;
    toggle->setIsOn(false);
    // Walks up the parents and takes the nearest ToggleGroup, so the row needs no reference to its
    // window. Without such an ancestor the toggle's group is left as it was.
    for (auto* up = transform()->parent(); up; up = up->parent())
        if (auto* group = up->gameObject()->GetComponent<engine::ui::ToggleGroup>()) {
            toggle->setGroup(group);
            break;
        }
}

void ChatExampleItem::SelectItem() {
    if (!cri || !selectmethod) return;
    // The rule id is read as a long and narrowed to 32 bits, the width the handler takes.
    selectmethod(static_cast<std::int32_t>(readLong(cri->chatRuleId)));
}

void ChatExampleItem::describe(engine::TypeBuilder<ChatExampleItem>& t) {
    t.field("contentTx", &ChatExampleItem::contentTx)
        .field("tog", &ChatExampleItem::tog)
        .method("SelectItem", &ChatExampleItem::SelectItem)
        .method("Select", &ChatExampleItem::Select);
}

}  // namespace game
