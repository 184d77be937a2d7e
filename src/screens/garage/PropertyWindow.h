/*
 * Declares the property sheet and the state its handlers share. Several message callbacks and
 * template methods change that state, and refreshEquip redraws from it, so a handler has to finish
 * its changes before calling refreshEquip. The key lists are constant members, and switching
 * between short and full moves a pointer rather than copying texts.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "net/PlayerModules.h"
#include "ui/Window.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::protocol {
class Equip;
}

namespace game {

class ItemPanel;

// The garage's tank property sheet: the worn tank against the tank with the viewed equipment, three
// properties at first and all on demand; follows try-ons, slot pages and equipment changes.
class PropertyWindow : public Window {
public:
    static constexpr const char* kName = "PropertyWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/GarageTankProperty";

    engine::Ref<ItemPanel> itempanel;
    engine::Ref<engine::ui::RectTransform> scrollcontenttans, WindowSize, WindowObj;
    engine::Ref<engine::ui::Image> DownIcon;
    std::string curEquipNo;
    // The owned record for curEquipNo, or null when BaseEquips_ has none; refresh it whenever
    // either of those changes.
    std::shared_ptr<protocol::Equip> curEquip_;
    // BaseEquips_ is searched by number, while CurEquips_ is read by position: chassis, turret,
    // then the remaining slot.
    Records<protocol::Equip> BaseEquips_, CurEquips_;
    int itemscount = 0;
    // The order of the keys is the order of the lines on the sheet.
    const std::vector<std::string> propertyMaps{"ui_property_firerate", "ui_property_hp",
                                                "ui_property_maxspeed"};
    const std::vector<std::string> propertyAllMaps{"ui_accessory_property_farm",
                                                   "ui_accessory_property_barm",
                                                   "ui_accessory_property_sarm",
                                                   "ui_accessory_property_accelspeed",
                                                   "ui_property_firerate",
                                                   "ui_property_maxspeed",
                                                   "ui_property_hp",
                                                   "ui_property_range",
                                                   "ui_property_chassisrotation",
                                                   "ui_property_turretrotation",
                                                   "ui_property_reloadclip"};
    // Points at one of this object's own lists and is never null; the empty one serves until open
    // runs.
    const std::vector<std::string>* propertyCurMaps = &emptyMaps_;
    // The slot type last opened. It has no value until uiEquipPart runs, and closing the slot page
    // does not clear it.
    std::optional<std::string> curtype;
    // The number of lines at the last fitting, which lets layoutList skip the body when it is
    // unchanged.
    int LastCount = 0;

    PropertyWindow();
    void Awake() override;
    // "EquipNo" (text), "BaseEquips" and "UseEquips" (equipment records); a script's dictionary of texts
    // leaves the two lists to the player's current equipment.
    void open(const WindowParams* params) override;
    // The flag is ignored, and the base close gets false.
    void close(bool playTween) override;
    void justShow() override {}
    void ChangeShowHigh() override { playAnimation("WindowOut"); }
    void justHidden(engine::GameObject*) override {}
    void ChangeOpenOtherHigh(engine::GameObject*) override { playAnimation("WindowHid"); }

    void TryEquipUpdate(std::string equipno);
    void TryEquipOver();
    // Ignores the slot types as such: it returns to the worn piece of the slot last opened, as the
    // end of a try-on does.
    void uiEquipAll() { TryEquipOver(); }
    void uiEquipPart(std::string equipType);
    void equipUpdate();
    void refreshEquip();
    void Moreproperty();
    // The close button.
    void CloseWindow();
    void ScrollRectOnValueChange(glm::vec2) {}

    static void describe(engine::TypeBuilder<PropertyWindow>& t);

private:
    // True adds the listeners and false removes them; open and close call it as a pair.
    void listen(bool on);
    void findCurEquip();
    void layoutList(std::size_t count);

    const std::vector<std::string> emptyMaps_;
    // Kept as members so that listen can hand over the same callback objects for removal as for
    // adding. They capture this, so they have to be removed before the window is destroyed.
    Callback<std::string> equipOpen_, tryEquip_, otherOpen_, otherClose_;
    Callback<> equipClose_, equipChanged_, tryOver_;
};

}  // namespace game
