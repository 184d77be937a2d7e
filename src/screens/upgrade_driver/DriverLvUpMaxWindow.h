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
class Animator;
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

// The experience cards chosen for a driver: item number to count, in the order of the card slots.
using ChosenCards = SlotOrderedMap<std::string, std::int32_t>;
using ChosenCardsPtr = std::shared_ptr<ChosenCards>;

// One card slot of the driver level-up window: the chosen card, its count and a delete button.
class DriverLvupMaxWindowCard : public engine::Component {
public:
    engine::Ref<engine::ui::Image> ExpCardIcon, ExpCardIconBg;
    engine::Ref<engine::ui::Text> ExpCardCount;
    engine::Ref<engine::GameObject> ExpCardDel;
    std::optional<std::string> CurCardNo;
    std::int32_t CurCount = 0;

    void RefreshCard(const std::optional<std::string>& cardNo, std::int32_t count);
    void DelCardCount();

    static void describe(engine::TypeBuilder<DriverLvupMaxWindowCard>& t);
};

// A driver with the experience cards chosen for it; the cards are chosen in "DriverChoseExpMaxWindow".
// Spending them needs a request the server does not offer yet, so the level-up button says so.
class DriverLvUpMaxWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "DriverLvUpMaxWindow";
    static constexpr const char* kSkillCell = "Prefab/UI/Panel/DriverSkillItem";

    engine::Ref<engine::ui::Image> DriverIcon;
    engine::Ref<engine::ui::Text> DriverName, DriverLv;
    engine::Ref<ItemPanel> DriverSkillsItemPanel;
    std::vector<engine::Ref<DriverLvupMaxWindowCard>> DriverCardS;
    std::vector<engine::Ref<engine::GameObject>> DriverLvUpButtonPart;
    engine::Ref<engine::Animator> TextMessageAnimat;
    engine::Ref<engine::GameObject> DownIconPart;
    std::string DirverId, DirverNo;
    std::shared_ptr<protocol::Driver> curDriver;
    ChosenCardsPtr curData = std::make_shared<ChosenCards>();
    int playAnimatId = 0;

    DriverLvUpMaxWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void ChangeShowHigh() override { revealed(); }
    void ChangeShowEqual() override { revealed(); }
    void UIRefresh();
    void UpdateBottomCards(ChosenCardsPtr cards);
    void _DelCardCount(std::string cardNo, std::int32_t count);
    void updataDriverData();
    void AddCardButton();
    void LvUpButton();
    void StarUpButton();
    void ChooseAuto();
    void CloseBtn();
    void ScrollRectOnValueChange(glm::vec2 position);

    static void describe(engine::TypeBuilder<DriverLvUpMaxWindow>& t);

private:
    void revealed();

    Callback<ChosenCardsPtr> makesure_;
    Callback<std::string, std::int32_t> delete_;
    Callback<> drivers_;
};

// The experience cards the player owns, one cell a kind; at most six kinds are chosen at once.
class DriverChoseExpMaxWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "DriverChoseExpMaxWindow";
    static constexpr const char* kCell = "Prefab/UI/Panel/DriverExpCardItem";
    static constexpr int kMaxKinds = 6;

    engine::Ref<engine::ui::Text> ChooseCount, NeedCoinCount, CurExpTotle;
    engine::Ref<ItemPanel> ExpCardItems;
    ChosenCardsPtr ChoosedDatas = std::make_shared<ChosenCards>();
    ChosenCardsPtr OldData = std::make_shared<ChosenCards>();
    std::int32_t ChoosedCardCount = 0;
    std::shared_ptr<protocol::Driver> _CurDriver;

    DriverChoseExpMaxWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void UIRefresh();
    void UpdateChooseDate(std::string cardNo, std::int32_t count, std::int32_t kinds);
    void bottomUIRefresh();
    void MakesureChoose();
    void CloseWindowBtn();
    // The summed cost and experience of the chosen cards.
    static std::pair<std::int64_t, std::int64_t> totals(const ChosenCards& cards);

    static void describe(engine::TypeBuilder<DriverChoseExpMaxWindow>& t);

private:
    void cellsReady(const std::vector<std::pair<std::string, std::int32_t>>& list);

    Callback<std::string, std::int32_t, std::int32_t> choose_;
};

// One kind of experience card in the choice list, with the add and remove buttons.
class DriverExpCardItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Image> ExpIcon;
    engine::Ref<engine::GameObject> ChooseSign, DelBtn;
    engine::Ref<engine::ui::Text> CardCount, CardName;
    std::string CurExpNo;
    std::int32_t _CurUseCount = 0, _CurExpUsedCount = 0;
    bool _isChoosed = false, _CanChoose = true;

    DriverExpCardItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    void itemRefresh(const std::any& value) override;
    void UpdateCartCount(std::int32_t count);
    void chooseCardBroadcase(std::string cardNo, std::int32_t count, std::int32_t kinds);
    void ChooseCard(bool add);

    static void describe(engine::TypeBuilder<DriverExpCardItem>& t);

private:
    Callback<std::string, std::int32_t, std::int32_t> others_;
};

}  // namespace game
