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

// One area or country of the country choice; a tap announces it with EVT_CHANGE_COUNTRY.
class SelectCountryItem : public ObjectCache, public IPanelItem {
public:
    // Both lists use this one template.
    static constexpr const char* kTemplate = "Prefab/UI/Panel/SelectCountryItem";

    engine::Ref<engine::ui::Text> contentTx;
    std::string countryString, countryType;

    void objEnable() override;
    // A SelectCountryData.
    void itemRefresh(const std::any& value) override;
    void Select();

    static void describe(engine::TypeBuilder<SelectCountryItem>& t);
};

}  // namespace game
