#pragma once
#include <any>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
}

namespace game {

// One step of a level strip: lit (true) or not.
class LvItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::GameObject> ShowIcon;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<LvItem>& t) { t.field("ShowIcon", &LvItem::ShowIcon); }
};

}  // namespace game
