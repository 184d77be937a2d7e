#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// A material cost list: the tab it belongs to ("Destory": what is given back) and item or currency
// counts in their order.
struct PartMaterialItemData {
    std::string tabString;
    std::vector<std::pair<std::string, std::int64_t>> itemdata;
};

// A material cost cell: name, icon and count, green when the player holds enough.
class PartMaterialItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> nameTx, countTx;
    engine::Ref<engine::ui::Image> iconImg;
    bool inUse = false;

    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    // The count text of one entry for a holding of `owned`.
    static std::string countText(const std::string& key, std::int64_t count, std::int64_t owned,
                                 bool destroy);
    static void describe(engine::TypeBuilder<PartMaterialItem>& t);
};

}  // namespace game
