#include "screens/battle_hud/BuffInforWindow.h"

#include "data/DataAccessor.h"
#include "data/DataItem.h"
#include "engine/ui/Text.h"
#include "helpers/HelperItems.h"
#include "ui/WindowParams.h"

namespace game {

void BuffInforWindow::describe(engine::TypeBuilder<BuffInforWindow>& t) {
    t.inherit<Window>().field("BuffDesText", &BuffInforWindow::BuffDesText);
}

void BuffInforWindow::open(const WindowParams* params) {
    Window::open(params);
    itemNo = paramOr<std::string>(params, "ItemNo", "");
    if (itemNo.empty()) return;
    const auto items = DataAccessor::instance().itmGetData();
    if (!items || !items->datGetItem(itemNo)) return;
    // The description's "{0}" is the item's buff value (the seconds a stealth lasts), as in every item text.
    if (auto* text = BuffDesText.get()) text->setText(HelperItems::hlpGetItemDesc(itemNo));
}

}  // namespace game
