#pragma once
#include <any>
#include <memory>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

struct ChatRuleInfo;

// One report reason and the window's handler of a choice.
struct ChatExampleItemData {
    std::shared_ptr<ChatRuleInfo> cri;
    Callback<std::int32_t> selectmethod;
};

// One reason of the report window: its text and a toggle of the window's group.
class ChatExampleItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> contentTx;
    engine::Ref<engine::ui::Toggle> tog;
    std::shared_ptr<ChatRuleInfo> cri;
    Callback<std::int32_t> selectmethod;

    void objEnable() override;
    // A ChatExampleItemData.
    void itemRefresh(const std::any& value) override;
    void SelectItem();
    void Select() { SelectItem(); }

    static void describe(engine::TypeBuilder<ChatExampleItem>& t);
};

}  // namespace game
