#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
}

namespace game {

// One source of the battle's bonus: its title and its experience and money bonus in percent.
struct AddResultRewardData {
    AddResultRewardData(std::string Name, float ExpAdd, float DDAdd)
        : Name(std::move(Name)), ExpAdd(ExpAdd), DDAdd(DDAdd) {}
    std::string Name;
    float ExpAdd;
    float DDAdd;
};

// A row of the bonus breakdown: "+{0}%" for experience and money.
class AddResultRewardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> Name, Exp, DD;

    // An AddResultRewardData.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;

    static void describe(engine::TypeBuilder<AddResultRewardItem>& t);
};

}  // namespace game
