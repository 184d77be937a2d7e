#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "data/DataShop.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "net/PlayerModules.h"
#include "screens/garage/EquipBuyGuard.h"

namespace engine {
class Component;
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class Equip;
}

namespace game {

class ItemPanel;
struct ActiveInfo;

// The content of the equipment information screen, shared by the window and the pane: the piece's
// name, stars and description, its property lines, and the bottom area (use, buy or renew, time left).
class EquipInfoView {
public:
    using GoRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::ui::Text>;
    using ImageRef = engine::Ref<engine::ui::Image>;

    static constexpr const char* kCell = "Prefab/UI/Panel/GarageTankProperty";

    std::string equipno_, shopno_;
    std::shared_ptr<protocol::Equip> curEquip_;
    Records<protocol::Equip> CurEquips_;
    int curlimittime_ = 0;
    int curlvuptime_ = -1;
    std::string curItemType;
    std::int64_t buyequipmilitary_ = 0;
    std::shared_ptr<const ActiveInfo> CurActiveInfo;
    bool istimerrunning = false;
    std::vector<std::string> propertyChassisConfig, propertyTurretConfig, propertyCoatingConfig,
        propertyAppliqueConfig, propertyMaps;

    TextRef equipName, equipDesc, equipsuffix, equipdesp;
    ImageRef signicon;
    std::vector<GoRef> newNeedHidObjs;
    GoRef usetimePart, starPart, EquipPart, AccessoryPart, FightCountPart;
    TextRef Fightcount;
    engine::Ref<ItemPanel> itempanel;
    GoRef UseButtonPart;
    engine::Ref<engine::ui::Button> UseButton;
    ImageRef UseButtonImg;
    TextRef UseButtonText;
    std::string ButtonOnSprite, ButtonOffSprite;
    GoRef BuyPart, OverTimePart, BuyLvLimitBtnobj;
    engine::Ref<engine::ui::Button> BuyLvLimitBtn;
    ImageRef BuyMoneyTypeImg;
    TextRef BuyMoneyCount;
    GoRef BuyLvLimitTextobj;
    TextRef BuyLvLimitText;
    ImageRef BuyLvLimitIcon;
    GoRef BuyLvLimitOnlyImageobj;
    ImageRef BuyLvLimitOnlyIcon;
    GoRef BuyActiveLimitTeamLv;
    ImageRef BuyActiveLimitTeamLvIcon;
    GoRef BuyActiveLimitTextobj;
    TextRef BuyActiveLimitDes;
    GoRef BuyActiveLimitBtnobj, ownLifttimeIcon;
    TextRef ownLifttimeLabel;

    virtual ~EquipInfoView() = default;

    void eiwUpdateInfo();
    void equipUpdate();
    virtual void refreshWindowButConsume(const std::string& itemType);
    void refreshAccessory();
    void UseDevice();
    void GotoActiveBtn();
    void GetMoreTiemBtn();
    static std::string getStarIcon(int starCount);

    // The bottom area: "LvUppart", "Buylimitpart" or "OverTimepart".
    void showLvUpLimitObject(const std::string& showname);
    void updatalimittime();
    engine::Routine limitTimeTick();
    void loadPropertyKeys();
    virtual void refreshEquipProperty() = 0;

    // The first price's icon name and amount as the buy area shows them; `discountFrag` takes a card
    // price down by the shop discount.
    struct Offer {
        std::string icon;
        std::int64_t price = 0;
    };
    static Offer firstOffer(const std::string& shopno, bool discountFrag);
    // The discounted prices of a shop entry; none for a number the shop does not sell.
    static ShopPriceList pricesOf(const std::string& shopno);

    // The fields every form of the screen binds on its template.
    template <class T>
    static void describeView(engine::TypeBuilder<T>& t);

protected:
    virtual engine::Component& host() = 0;
    virtual bool pane() const = 0;
    // The record, the time left and the worn set of the viewed piece, from the player's equipment.
    void loadEquip(bool worn);
    void fillTimeLabel(int seconds);
    void showPriceArea(const Offer& offer);
    void showBlocked(const std::string& key, const std::any& value);
    bool activityCase() const;
    void showActivity();
    // A refused purchase or renewal ends the wait for its answer at once: the buy button works again.
    void listenForRefusal(bool on);

    engine::RoutineHandle tick_;
    Callback<> refused_{[] { EquipBuyGuard::end(); }};
};

}  // namespace game
