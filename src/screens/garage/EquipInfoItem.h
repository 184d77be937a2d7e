#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
}

namespace game {

// One buff with its current and next value.
class EquipInfoItem : public ObjectCache, public IPanelItem {
public:
    using Entry = std::pair<std::string, std::vector<float>>;  // buff text key, [current, next]

    engine::Ref<engine::ui::Text> buffname, buffcur, buffnext;

    void objEnable() override;
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<EquipInfoItem>& t);
};

}  // namespace game
