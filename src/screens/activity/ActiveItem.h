#pragma once
#include <any>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
}

namespace game {

// A row of an activity list: its title and what a tap on it does.
class ActiveItem : public ObjectCache, public IPanelItem {
public:
    struct activestruct {
        std::string title;
        Callback<> method;
    };

    engine::Ref<engine::ui::Text> QuestName;
    Callback<> method;

    void objEnable() override;
    // An activestruct.
    void itemRefresh(const std::any& value) override;
    void GotoBtn();

    static void describe(engine::TypeBuilder<ActiveItem>& t) {
        t.field("QuestName", &ActiveItem::QuestName).method("GotoBtn", &ActiveItem::GotoBtn);
    }
};

}  // namespace game
