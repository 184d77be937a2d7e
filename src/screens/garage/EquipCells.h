#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class Equip;
class EquipPart;
}  // namespace game::protocol

namespace game {

class ItemPanel;
struct ShopItemInfo;

// One buff with its name and value.
class EquipPropInfoItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> buffname, buffcur;

    void objEnable() override;
    // A buff id (string).
    void itemRefresh(const std::any& value) override;
    static void describe(engine::TypeBuilder<EquipPropInfoItem>& t);
};

// One trend bar of the tank on show.
class EquipShowSliderPartItem : public ObjectCache, public IPanelItem {
public:
    struct equipshowinfo {
        std::string Icon_res, icon_key;
        float count = 0, maxcount = 100;
        std::string name;  // language key of what the bar measures; empty leaves the bar unnamed
    };

    engine::Ref<engine::ui::Image> icon, sliderfg;
    engine::Ref<engine::ui::Text> label;
    equipshowinfo curdata;

    void objEnable() override;
    void itemRefresh(const std::any& value) override;
    static void describe(engine::TypeBuilder<EquipShowSliderPartItem>& t);
};

// One part of an owned equipment with its upgrade state: upgrading, finished, at its cap, ready for a
// level-up, or its level.
class EquipPartItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> EquipPartIcon;
    engine::Ref<engine::ui::Text> EquipPartName, EquipPartState;
    std::shared_ptr<protocol::Equip> CurEquip;
    std::shared_ptr<protocol::EquipPart> Curequipart;

    EquipPartItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void OnDestroy() override;
    // A pair of strings: the part number and the equipment number.
    void itemRefresh(const std::any& value) override;
    void StateUpdate();
    // The state text of `part` of `equip` at the server time `nowMs` for a player of level `playerLv`.
    static std::string stateText(const protocol::Equip& equip, const protocol::EquipPart& part,
                                 std::int64_t nowMs, int playerLv);
    static void describe(engine::TypeBuilder<EquipPartItem>& t);

private:
    Callback<> update_;
};

// The trend bars of the tank on show, read from its equipment row; follows the tried-on tank.
class EquipShowSliderPart : public engine::Component {
public:
    static constexpr const char* kCell = "Prefab/UI/Panel/EquipShowSliderPartItem";

    engine::Ref<ItemPanel> itempanel;
    std::vector<EquipShowSliderPartItem::equipshowinfo> data;

    EquipShowSliderPart();
    void Awake() override;
    void OnDestroy() override;
    void RefreshUpdate();
    // The bars of a trend text: a JSON array of {"icon": [bundle, name], "value": 0..100}; none for
    // text that is not such an array (logged).
    static std::vector<EquipShowSliderPartItem::equipshowinfo> trendOf(const std::string& equipno,
                                                                       const std::string& trend);
    static void describe(engine::TypeBuilder<EquipShowSliderPart>& t);

private:
    Callback<> tried_;
};

// One owned tank in the tank strips (or the entry that adds a tank): selecting it tries the tank on
// and tells the other screens.
class EquipOwnerItem : public ObjectCache, public IPanelItem {
public:
    struct equipiteminfo {
        std::shared_ptr<ShopItemInfo> shopinfodata;
        std::string refreshtype;
    };

    engine::Ref<engine::ui::Image> EquipIcon, signicon;
    engine::Ref<engine::ui::Text> equipname, equipdesp, curtanklv;
    engine::Ref<engine::GameObject> hasEquipSign, hasSelectSign, curtanklvObj, addtankpart, tankpart, neqlvUp,
        neqlving, neqlvOver;
    std::string currefreshtype;
    std::shared_ptr<ShopItemInfo> shopinfo;
    std::shared_ptr<protocol::Equip> curequip;
    std::string lastselectequipno;

    EquipOwnerItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void equipupdate();
    void RefreshNotice();
    void RefreshSelect(std::string curSelectEquipNo, std::string refreshtype);
    void OnSelectItem();
    void OnSelect();
    void TryEquip();
    void OnClickItem();
    void OnClickSound();
    static void describe(engine::TypeBuilder<EquipOwnerItem>& t);

private:
    void listen(bool on);
    std::string itemNo() const;

    Callback<std::string, std::string> select_;
    Callback<> update_, notice_;
    Callback<std::string> lvUpOver_;
};

}  // namespace game
