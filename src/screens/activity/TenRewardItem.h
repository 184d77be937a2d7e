#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "screens/shop/ShopIcons.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

// One drawn reward of a list, from the text "id_star_count": its icon, a background tinted by its
// star, and its count.
class TenRewardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> countTx;
    engine::Ref<engine::ui::Image> headIcon, bg;

    void objInit(const std::string& key) override;
    void objEnable() override;
    void itemRefresh(const std::any& value) override;
    void LoadIcon(const std::string& path, const std::string& iconName, const std::string& star,
                  const std::string& count);
    // The colour index of a star: one below it, never below the first colour.
    static int colourIndex(int star) { return star > 0 ? star - 1 : 0; }

    static void describe(engine::TypeBuilder<TenRewardItem>& t);

private:
    IconSlot icon_;
    std::uint64_t shown_ = 0;  // the reward the row shows, counted up at each refresh
};

}  // namespace game
