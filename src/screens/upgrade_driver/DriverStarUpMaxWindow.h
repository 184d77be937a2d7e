/*
 * Declares the two star-up windows, the slot component of the first and the pooled list card of
 * the second. Both windows work on a StarUpMaterials map passed by shared pointer, and the pieces
 * reach each other through events instead of direct pointers, apart from the main window calling
 * its slots. The Callback members are what each class registers and later removes, so they must
 * live as long as the registration.
 */
#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "core/SlotOrderedMap.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;
namespace protocol {
class Driver;
}

// The drivers chosen as star-up material: driver id to count (1), in the order of the slots.
using StarUpMaterials = SlotOrderedMap<std::string, std::int32_t>;
using StarUpMaterialsPtr = std::shared_ptr<StarUpMaterials>;

// One material slot of the driver star-up window.
class DriverStarupMaxWindowCard : public engine::Component {
public:
    engine::Ref<engine::ui::Image> DriverCardIcon;
    engine::Ref<engine::GameObject> DriverCardIconBg, ExpCardDel;
    engine::Ref<engine::ui::Text> DriverCardCount;
    // curCardId is the id of one owned driver, CurCardNo its driverno. The first is stored even if
    // the driver is no longer owned; the second is then empty, and the slot stays blank.
    std::optional<std::string> curCardId, CurCardNo;
    // Count last drawn; DelCardCount does nothing while it is below 1.
    std::int32_t CurCount = 0;

    // An empty id or a count below 1 clears the slot.
    void RefreshCard(const std::optional<std::string>& driverId, std::int32_t count);
    void DelCardCount();

    static void describe(engine::TypeBuilder<DriverStarupMaxWindowCard>& t);
};

// The star-up of a driver by other drivers as material. No candidate rule and no request exist yet:
// the add button offers the shop, and the star-up button says it is not available.
class DriverStarUpMaxWindow : public Window {
public:
    // The key under which the window asks UIManager to close it.
    static constexpr const char* kName = "DriverStarUpMaxWindow";

    engine::Ref<engine::ui::Image> DriverIcon;
    // Filled in index order from the map's entries; unset references are skipped.
    std::vector<engine::Ref<DriverStarupMaxWindowCard>> DriverCardS;
    // Hidden on every redraw of the slots.
    std::vector<engine::Ref<engine::GameObject>> StarUpShowParts;
    engine::Ref<engine::GameObject> DownIconPart;
    // DirverId comes from the DriverId open parameter; DirverNo is read from the owned driver
    // found by it.
    std::string DirverId, DirverNo;
    std::shared_ptr<protocol::Driver> curDriver;
    // Starts as an empty map and is replaced only by a non-null one, so the methods use it without
    // a null check.
    StarUpMaterialsPtr curData = std::make_shared<StarUpMaterials>();
    // How many slots are shown, filled or not; at 0 all of them are hidden.
    std::int32_t _NeedDriverCount = 0;

    DriverStarUpMaxWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    // Left empty, so this transition plays no animation.
    void noChangeShow() override {}
    void ChangeShowHigh() override { playAnimation(AnimatNameIn); }
    void ChangeShowEqual() override { playAnimation(AnimatNameIn); }
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void NochangeOpenOther(engine::GameObject*) override {}
    void UIRefresh();
    void updataDriverData();
    void UpdateBottomCards(StarUpMaterialsPtr materials);
    // The count is what remains after the delete, not the amount taken off.
    void _DelCardCount(std::string driverId, std::int32_t count);
    void AddCardButton();
    void StarUpButton();
    void CloseBtn();
    void ScrollRectOnValueChange(glm::vec2 position);

    static void describe(engine::TypeBuilder<DriverStarUpMaxWindow>& t);

private:
    // Each callback captures this, so the window must not move in memory while they are
    // registered.
    Callback<StarUpMaterialsPtr> makesure_;
    Callback<std::string, std::int32_t> delete_;
    Callback<> drivers_;
};

// The candidate drivers for a star-up; with no candidate rule the list stays empty.
class DriverStarUpChoseMaxWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "DriverStarUpChoseMaxWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/DriverStarUpCardItem";

    engine::Ref<ItemPanel> StarUpCardItems;
    // May be the caller's own map once open has received OldData.
    StarUpMaterialsPtr ChoosedDatas = std::make_shared<StarUpMaterials>();
    std::string driverId;
    // Running total as reported by the cards; at open it is the number of map entries.
    std::int32_t ChoosedCardCount = 0;
    // True means that closing without a confirm empties the main window's selection.
    bool isresetData = true;

    DriverStarUpChoseMaxWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void ChangeOpenOtherEqual(engine::GameObject*) override { playAnimation(AnimatNameOut); }
    void UIRefresh();
    void UpdateChooseDate(std::string id, std::int32_t count, std::int32_t chosen);
    void MakesureChoose();
    void CloseWindowBtn();

    static void describe(engine::TypeBuilder<DriverStarUpChoseMaxWindow>& t);

private:
    // Receives the driver id, that card's count and the new total over all cards.
    Callback<std::string, std::int32_t, std::int32_t> choose_;
};

// One candidate driver of the star-up choice, taken at most once.
class DriverStarUpCardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> DriverIcon;
    engine::Ref<engine::GameObject> ChooseSign, DelBtn;
    engine::Ref<engine::ui::Text> CardCount, CurDriverName, CurLv;
    std::string CurDriverId, CurDriverNo;
    // _CurUseCount is this card's own 0 or 1 after a click. _CurExpUsedCount is the total last
    // reported by another card, and _allNeedCardCount the limit it is compared with.
    std::int32_t _CurUseCount = 0, _CurExpUsedCount = 0, _allNeedCardCount = 0;
    // _isChoosed tells whether _CurExpUsedCount already includes this card; it is not updated by
    // the card's own clicks.
    bool _isChoosed = false, _CanChoose = true;

    DriverStarUpCardItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void UpdateCartCount(std::int32_t count);
    void chooseCardBroadcase(std::string id, std::int32_t count, std::int32_t chosen);
    // True takes the driver, false gives it back; ignored while _CanChoose is false.
    void ChooseCard(bool add);

    static void describe(engine::TypeBuilder<DriverStarUpCardItem>& t);

private:
    Callback<std::string, std::int32_t, std::int32_t> others_;
};

}  // namespace game
