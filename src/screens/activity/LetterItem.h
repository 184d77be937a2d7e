#pragma once
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"

namespace engine::ui {
class Image;
}

namespace game {

// One occurrence of a letter on the collect-letters page.
struct LettersItemInfo {
    std::string parameter;  // the activity id
    std::string id;         // the letter id
    std::string iconName;   // the letter's picture in "icon_collect"
    float x = 0, y = 0;     // local position
};

// A letter slot of the page: the letter's picture, shown when the occurrence is gathered.
class LetterItem : public ObjectCache {
public:
    engine::Ref<engine::ui::Image> img;

    void objEnable() override;
    void itemRefresh(const LettersItemInfo& info, bool isShow);

    static void describe(engine::TypeBuilder<LetterItem>& t) { t.field("img", &LetterItem::img); }

private:
    std::uint64_t serial_ = 0;
};

}  // namespace game
