#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace engine {
class GameObject;
class Material;
namespace ui {
class Image;
class Slider;
class Text;
struct Sprite;
}  // namespace ui
}  // namespace engine

namespace game {

class CardsPanel;
class DriverCaster;
class ItemPanel;
struct ShopItemInfo;
struct BuffInfo;

// The crew window of the garage: a carousel of the drivers the shop sells, the selected driver's details
// (owned: seat buttons and training; not owned: hiring), and the four driver seats.
class DriverMaxWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "DriverMaxWindow";
    static constexpr const char* kCard = "Prefab/UI/Panel/DriverCardItem";
    static constexpr const char* kNeedCell = "Prefab/UI/Panel/DirverNeedItem";
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Images = std::vector<engine::Ref<engine::ui::Image>>;

    // Selection and seats.
    std::string DirverNo;
    std::optional<std::string> Dirverid;
    int CurChoseDriverPlace = 1;
    int CurDriverIdx = 0;
    int limitUpdriverCount = 0;
    std::vector<std::shared_ptr<ShopItemInfo>> shopdrivers;
    std::vector<int> curUsedriverLvLimit, curUsedriverVipLimit;
    std::uint32_t TimerId = 0;
    int driverspeedupfreelua = 0;
    std::string Msg;

    Images BottomDriverList, BottomDriverLockList, BottomDriverBgList;
    std::string BottomDriverBgDefault, BottomDriverBgNew;
    // The material (by name in the materials folder) of a taken seat's background.
    std::string HightLightMaterial;
    Objects DriverNoticesByOrder, DriverLvupNoticesByOrder, DriverLvupingNoticesByOrder,
        DriverLvupedNoticesByOrder;
    engine::Ref<engine::GameObject> TurnUpBtn, TurnDownBtn, ChangeBtn, LeftBtn, RightBtn, GetPartBtn,
        LvUpPartBtn;
    engine::Ref<CardsPanel> cardpanel;
    Objects DriverLvUpPart, DriverUpPart, ButtonDriverUpPart, ButtonDriverLvUpBtns, ButtonDriverStarUpBtns;

    // Details and hiring.
    std::string CurIconName;
    std::string getneedmoneytype = "coin";
    int getneedmoneycount = 0;
    bool isgetneeditemlimit = false;
    std::string getneeditemname;
    engine::Ref<engine::ui::Image> DriverIcon, Bg, GetCurSkillIcon;
    engine::Ref<engine::GameObject> lockobj, OwnPart, UnOwnPart, GetBtn, GetLimitDesObj, DisCountPart;
    engine::Ref<engine::ui::Text> lockDes, DriverName, _DriverLv, _DriverStepText, GetDriverName,
        GetDriverData1, GetDriverData2, GetCurSkillName, GetCurSkillDes, GetLimitDes, DisCountTx;
    engine::Ref<ItemPanel> UnOwnGetNeedItems;

    // Training.
    std::string _curSkillNo;
    std::optional<std::string> skillneedmoneytype;
    int skillneedmoneycount = 0;
    int needcost = 0;
    engine::Ref<engine::ui::Text> LvUpCurSkillName, LvUpSkillDesTitle, LvUpSkillCurCount, LvUpSkillDes,
        LvUpMoneyCount, DriverCanLvupTimeText, DriverLvupTimeText, DriverLvupTimeCostText, freeText;
    engine::Ref<engine::ui::Image> LvUpCurSkillIcon, LvUpMoneyImage;
    engine::Ref<engine::ui::Slider> LvUpSkillCurSlider;
    engine::Ref<engine::GameObject> DriverLvUpBtn, DriverLvUpIngBtn, DriverLvUpOverBtn, uilvupeffectObj;

    DriverMaxWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void justShow() override {}
    void ChangeShowHigh() override { revealed(); }
    void ChangeShowEqual() override { revealed(); }
    // A window opened above without a change of layer leaves this one as it is.
    void NochangeOpenOther(engine::GameObject*) override {}
    void OpenAnimationFinished() override {}

    // Seats and selection.
    void selectNewDriver(const std::string& driverno);
    void UIRefresh();
    void refreshPlace();
    void refreshDriverList(int start);
    void refreshcards();
    void driverLvUpUpdate(const std::string&);
    std::optional<std::string> DriverNoToId(const std::string& driverno) const;
    void ChangeDriverToggle(int place);
    void ChooseNext(bool isadd);
    void UpDriver();
    void DownDriver();
    void ChangeDriver();
    void CloseBtn();
    // The cards' data: the shop's drivers from the selected one on, then those before it.
    std::vector<std::string> cardOrder() const;

    // Details and hiring.
    void refreshDriverInfoPart();
    void GetDrvier();

    // Training.
    void UpdateFreeSpeedUpLua();
    void selectSkill(const std::string& skillKey);
    static std::string getDriverSkillCountDes(const BuffInfo& skill, int level);
    static std::string skillDescription(const BuffInfo& skill, int level);
    void LvUpButton();
    void LvUpOver();
    void OtherLvUpingMethod();
    void stopCountdown();

    static void describe(engine::TypeBuilder<DriverMaxWindow>& t);

private:
    void listen(bool on);
    void revealed();
    std::shared_ptr<engine::Material> highlight();
    std::shared_ptr<engine::Material> highlight_;
    bool highlightLoaded_ = false;
    void hideGroups();
    void drawUnowned();
    void drawSeatButton();
    // The running or finished level-up of the driver `d` seconds before its end; true once it ended.
    bool drawCountdown(int secondsLeft, int level, bool firstDraw);
    int speedCost(int secondsLeft, int level) const;
    // Sends one request at a time; the next driver update lets the next one go.
    void sendOnce(const std::function<void(DriverCaster&)>& send);

    Callback<std::int64_t> money_;
    Callback<> refresh_, drivers_;
    Callback<std::string> select_, lvupOver_;
};

}  // namespace game
