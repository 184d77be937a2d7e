#include "screens/chat/PopMenuItem.h"

#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/chat/PopMenu.h"

namespace game {

void PopMenuItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void PopMenuItem::itemRefresh(const std::any& data) {
    const auto* entry = std::any_cast<PopItemData>(&data);
    if (!entry) return;
    if (auto* t = itemNameTx.get()) t->setText(entry->itemName);
    itemMethod = entry->itemMethod;
}

void PopMenuItem::BtnMethod() {
    HelperGeneral::hlpPlyButtonSound();
    // The action may hand the menu back to the pool and this entry with it.
    if (const Callback<> action = itemMethod) action();
}

void PopMenuItem::describe(engine::TypeBuilder<PopMenuItem>& t) {
    t.field("itemNameTx", &PopMenuItem::itemNameTx).method("BtnMethod", &PopMenuItem::BtnMethod);
}

}  // namespace game
