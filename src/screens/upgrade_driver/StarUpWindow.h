#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace game::protocol {
class Equip;
}

namespace game {

class ItemPanel;
struct EquipInfo;

// A consumed item of a star step: its icon, how many the player holds and how many the step takes.
struct StarUpItemInfo {
    StarUpItemInfo(std::string ItemImageName, int OwnItemCount, int UseItemCount)
        : ImageName(std::move(ItemImageName)), HasItemCount(OwnItemCount), NeedItemCount(UseItemCount) {}
    std::string ImageName;
    int HasItemCount = 0, NeedItemCount = 0;
};

// Raises an owned equipment by one star: the current, next and highest star rows, the items and money
// the step takes, and how the tank's properties change. Opened with param "Equip" (the record) or, by the
// scripts, "equipno" (an owned equipment number).
class StarUpWindow : public Window {
public:
    static constexpr const char* kName = "StarUpWindow";
    static constexpr const char* kItemCell = "Prefab/UI/Panel/StarUpItem";
    static constexpr const char* kPropertyCell = "Prefab/UI/Panel/LvUpTankProperty";

    std::vector<engine::Ref<engine::ui::Image>> equipStarIconsLst, equipStarIconsNxt, equipMaxStarIcons;
    engine::Ref<ItemPanel> NeedItems, PropertyItemPanel;
    engine::Ref<engine::ui::Image> MoneyIcon;
    engine::Ref<engine::ui::Text> MoneyCoutText;
    std::vector<StarUpItemInfo> itemDatas;
    std::shared_ptr<protocol::Equip> curEquip;
    int maxStar = 0;
    std::shared_ptr<EquipInfo> curEquipInfo;
    std::string LimitStatupMsg;
    const std::vector<std::string> propertyMaps{"ui_property_arm",
                                                "ui_property_dps",
                                                "ui_property_hp",
                                                "ui_property_maxspeed",
                                                "ui_property_range",
                                                "ui_property_firerate",
                                                "ui_property_chassisrotation",
                                                "ui_property_turretrotation"};

    // The picture names of a star row: `outCount` lit ones of the tier of `starCount`, then unlit ones.
    static std::vector<std::string> starPictures(int outCount, int starCount, std::size_t images);
    // The lit count of a star within its tier of five.
    static int lit(int star) { return star % 5 == 0 ? 5 : star % 5; }

    StarUpWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void StarUpButton();
    void CloseBtn();
    void equipUpdate();

    static void describe(engine::TypeBuilder<StarUpWindow>& t);

private:
    void listen(bool on);
    void starComeOut(int outCount, int starCount, std::vector<engine::Ref<engine::ui::Image>>& icons);
    void _refreshStarCountUI();
    void _refreshNeedItemUI();
    void _refreshButtonUI();
    void showNoEquip();
    void refreshPropertys();
    std::pair<std::string, std::int64_t> price() const;
    int star() const;

    Callback<> items_, equip_;
};

}  // namespace game
