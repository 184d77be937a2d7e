#pragma once
#include <any>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
}

namespace game {

// One entry of the pop-up menu: its label and its action.
class PopMenuItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> itemNameTx;
    Callback<> itemMethod;

    void objEnable() override;
    // A PopItemData.
    void itemRefresh(const std::any& data) override;
    void BtnMethod();

    static void describe(engine::TypeBuilder<PopMenuItem>& t);
};

}  // namespace game
