#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

struct ShopItemInfo;

// One shop entry of the device lists: icon, name, worn mark, discount badge, lock while a purchase
// condition is unmet and, for an owned timed coating, its countdown. Selecting it tries it on.
class DeviceItem : public ObjectCache, public IPanelItem {
public:
    using Entry = std::pair<int, std::shared_ptr<ShopItemInfo>>;

    engine::Ref<engine::ui::Image> isEquipIconImg, equipIconImg, lockImage, Fg;
    engine::Ref<engine::ui::Text> equipNameLabel, equipNamesuffixLabel, DisCountTx, daydes;
    engine::Ref<engine::GameObject> DisCountPart;
    engine::Ref<engine::ui::Button> thisbutton;
    Entry shopItem;
    std::shared_ptr<ShopItemInfo> curinfo;
    std::optional<std::string> itemNo;
    std::string _selectitemno;
    int curleftime = 0;
    int runtime = 0;

    DeviceItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void OnDestroy() override;
    void itemRefresh(const std::any& value) override;

    void UpdateDisCount();
    void updateAll();
    void OnSelectItem();
    void OnClickItem();
    void OnReSelectItem();
    void OnUnSelectItem(const std::string& itemno);
    void TryEquip();
    void ClickPlaySound();

    // The badge text of a discount percentage ("20%" for 80), none at full price.
    static std::optional<std::string> discountBadge(int percent);
    // The countdown text of the seconds left: hours, minutes and seconds up to a day, else days too.
    static std::string leftText(int seconds);

    static void describe(engine::TypeBuilder<DeviceItem>& t);

private:
    void listen(bool on);
    bool ownedWithTime() const;
    engine::Routine lefttimerun();

    engine::RoutineHandle countdown_;
    Callback<std::string> unselect_;
    Callback<> discount_, all_, closing_;
};

}  // namespace game
