#pragma once
#include <any>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
}

namespace game {

// One icon of the legion icon picker: its place, name and what choosing it does.
struct LegionIconItemData {
    int idx = 0;
    std::string iconName;
    Callback<std::string> setMethod;
};

class LegionIconItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> iconImg;
    Callback<std::string> setMethod;
    std::string iconIndex;

    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void SelectIconBtn();

    static void describe(engine::TypeBuilder<LegionIconItem>& t);
};

}  // namespace game
