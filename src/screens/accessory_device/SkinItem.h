#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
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
class Skin;
}

namespace game {

struct ShopItemInfo;
struct SkinInfo;

// One skin of the skin window: its picture and name, the time left on a held timed skin, an in-use
// and a try mark, and one condition line with the action button (buy, exchange, put on) or what
// unlocks the skin.
class SkinItem : public ObjectCache, public IPanelItem {
public:
    struct SkinItemData {
        std::shared_ptr<SkinInfo> skinData;
        int usefulTime = -1;
    };

    engine::Ref<engine::ui::Text> itemNameTx, usefulTimeTx, conditionObj1Txt, buyBtnTx;
    engine::Ref<engine::ui::Image> itemIconImg, equipImg, tryImg, conditionObj1Img, buyBtnImg;
    engine::Ref<engine::GameObject> usefulObj, conditionObj1;
    bool isTur = false;

    std::shared_ptr<SkinInfo> skinInfoData;
    std::string skinID, iconName;
    std::shared_ptr<ShopItemInfo> shopInfoData;
    std::shared_ptr<protocol::Skin> sk;
    int secondstmp = 0;
    std::string eventString = "Buy";
    std::optional<std::string> showTxStr, priceIconNameStr = std::string("ui_jewe");
    std::function<void()> beCb;
    static constexpr glm::vec4 defalutBuyTxColor{44 / 255.0f, 44 / 255.0f, 44 / 255.0f, 1};
    SkinItemData itemdata;

    SkinItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;

    void StateChange();
    void CheckCondition();
    void ConditionOper();
    void showPriceIconTx(const std::optional<std::string>& bundle);
    void UsefulTimeChange();
    void tryStateChange(const std::string& skinid);
    void ButtonEvent();
    void ButtonEvent2();
    void defautItem();

    // The count shown for an exchange cost at a discount percentage: the ceiling of count x percent / 100.
    static int exchangeCount(int count, int percent);

    static void describe(engine::TypeBuilder<SkinItem>& t);

private:
    void exchange(const std::string& itemid, int count);
    engine::Routine CountDown();

    engine::RoutineHandle countdown_;
    // The shop row's exchange cost, read once per fill: an unreadable one is logged once and left empty.
    std::vector<std::pair<std::string, std::int32_t>> frag_;
    Callback<> skinsChanged_;
    Callback<std::string> tried_;
};

}  // namespace game
