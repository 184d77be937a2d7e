#pragma once
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// One accessory slot of the shown tank: the accessory worn there; tapping it shows that accessory and
// lists the bag's accessories of the slot's type.
class AccessoryAtPartItem : public engine::Component {
public:
    int placesign = 0;
    engine::Ref<ItemPanel> UIstars;
    engine::Ref<engine::ui::Image> UIicon, Suiticon;
    engine::Ref<engine::ui::Text> UIlv;
    engine::Ref<engine::GameObject> LvPart, UseBgObj, UnUseBgObj, IconObj, StartObj, selectobj;
    std::string curtype;
    bool iscanrefresh = true;
    std::string curequipno, curaccssoryid;

    AccessoryAtPartItem();
    void Awake() override;
    void OnDestroy() override;
    void _refreshSelsetUpdate(std::string equipno, std::string shopno);
    void RefreshItem();
    void _refresh(int placetype);
    void showEmpty(bool isshowempty);
    void SelectSign();
    void ShowUseInfor();
    void _deviceWindowClose();
    static void describe(engine::TypeBuilder<AccessoryAtPartItem>& t);

private:
    void listen(bool on);
    Callback<> select_, refresh_, close_;
    Callback<std::string, std::string> change_;
};

// Up to two icons of the special ammunition that the accessories worn on the tried tank grant.
class AccessoryArmPart : public engine::Component {
public:
    engine::Ref<engine::ui::Image> Arm1Icon, Arm1IconBg, Arm2Icon, Arm2IconBg;
    bool iscanrefresh = true;

    AccessoryArmPart();
    void Awake() override;
    void OnDestroy() override;
    void _refreshSelsetUpdate(std::string equipno, std::string shopno);
    void UIRefresh();
    void _deviceWindowClose() { iscanrefresh = false; }
    // The ammunition shown for the accessories worn on a tank: the first two distinct ids, in order.
    static std::vector<std::string> shownBullets(const std::string& equipno);
    static void describe(engine::TypeBuilder<AccessoryArmPart>& t);

private:
    void listen(bool on);
    Callback<> refresh_, close_;
    Callback<std::string, std::string> change_;
};

}  // namespace game
