#pragma once
#include "core/ObjectCache.h"
#include "engine/TypeRegistry.h"
#include "ui/GetItemsWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One row of the got-items window: the good's icon and its count or remaining time.
class GetItem : public ObjectCache {
public:
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Text> itemNameCount;

    void itemRefresh(const std::string& id, const GetItemsWindow::CountLeftTime& value);
    // Makes the rows of `goods` anew under `content` from the row template at `templatePath`.
    static void fillRows(engine::Transform* content, const std::string& templatePath,
                         const GetItemsWindow::ItemDic& goods);
    void objEnable() override;

    static void describe(engine::TypeBuilder<GetItem>& t);
};

}  // namespace game
