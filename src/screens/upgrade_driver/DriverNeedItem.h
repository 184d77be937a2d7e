#pragma once
#include <any>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One need of a hire: the price, or a fragment item with its held and needed counts.
struct DriverNeedStruct {
    std::string Name;
    bool isDriverpart = false;
    std::string Icon;
    std::string CountDes;
    bool isfree = false;
};

class DriverNeedItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Count;

    void objEnable() override;
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<DriverNeedItem>& t);
};

}  // namespace game
