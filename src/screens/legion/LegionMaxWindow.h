#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "ui/MaxWindow.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace game::protocol {
class Legion;
}

namespace game {

class ItemPanel;
class LegionMemberItem;
struct LegionMemberItemData;

// The legion screen: the shown legion's information with its members (or the creation intro without a
// legion), the legion list with search and join, the creation and the leader's options form with the
// icon picker and rename dialog, donation, level details and battle reports, and the read-only view of
// another legion. The legion is the legion service's; every change is a request of that service, and
// the window shows the outcome when the service's events arrive.
class LegionMaxWindow : public MaxWindow {
public:
    static constexpr const char* kWindowName = "LegionMaxWindow";
    static constexpr const char* kMemberRow = "Prefab/UI/Panel/legionMemberItem";
    static constexpr const char* kLegionRow = "Prefab/UI/Panel/legionItem";
    static constexpr const char* kIconRow = "Prefab/UI/Panel/legionIconItem";
    static constexpr const char* kDonateRow = "Prefab/UI/Panel/legiondonateItem";
    static constexpr const char* kReportRow = "Prefab/UI/Panel/legionbattleItem";
    static constexpr const char* kLevelRow = "Prefab/UI/Panel/legionNextLvItem";

    using GO = engine::Ref<engine::GameObject>;
    using Tx = engine::Ref<engine::ui::Text>;
    using Img = engine::Ref<engine::ui::Image>;
    using Ipf = engine::Ref<engine::ui::InputField>;

    bool IsHaveLegion = false;
    std::vector<GO> panelList;
    GO Obj_createPanel, Obj_createPanel1, Obj_createPanel2, Obj_mainPanel, Obj_searchPanel, Obj_donatePanel,
        Obj_detailPanel, Obj_reportPanel, Obj_ResLoading, selfObj, donatelistPanelObj;
    engine::Ref<LegionMemberItem> lmi;
    Tx selfRankIdTx;
    engine::Ref<ItemPanel> itemPanel, itemPanel2, legIconItemPanel, reportItempanel, donateitempanel,
        nextlvPanel;
    GO ScanIconListObj, ChangeLegionNameObj;
    Ipf ipf_create_name, ipf_create_sign, ipf_search, ipf_sign, changeName_ipf;
    Img createLegionCountryImg, createLegionIconImg, createNameImg;
    Tx createNoticeTx, createTipText;
    GO createCloseBtnObj;
    Img createTipMilitaryImage;
    engine::Ref<engine::ui::Button> createBtn, saveBtn;
    Tx legionNameTx, legionLvTx, legionCountTx, legionType, legionIdTxMain;
    Img legionIconImg, legionCountryImg;
    Tx daylegionActiveValueTx, selfAcitiveValueTx, weekselfAcitiveValueTx;
    GO selfActiveObj, weekselfActiveObj;
    engine::Ref<engine::ui::Slider> leAcSilder, progressSlider;
    Tx leAcSilderTx1;
    GO optionBtnObj, legRankBtnObj, donateBtnObj, addBtnObj, signBtnObj, searchtitle4Obj;
    engine::Ref<engine::ui::Button> addBtn;
    Tx addBtnTx;
    std::vector<Img> togfg, togbg;
    std::vector<Tx> togTx;
    engine::Ref<engine::ui::RectTransform> lmSrTrans;
    std::vector<engine::Ref<engine::ui::Toggle>> togs;
    Tx createCountryTx, createTitleTx, creatCostTx, changeNameCostTx;
    GO label1Obj, label2Obj, changeNameBtn;
    Img bgImg;
    std::string bg1, bg2;
    Tx donatelextTx, donaterextTx, totaldonateValueTx;
    Tx legionDetailNameTx, legionDetailLvTx, legionMemberCountTx, legionIdTx, donateCostTx, curdonateTx,
        maxdonateTx, curlvExpTx, curlvDollarTx, curlvMaxMemberTx, maxTx;
    Img donateIconImg, curlegionLvImg;
    std::vector<Img> togDonatefg, togDonatebg;
    std::vector<Tx> togDonateTx;

    int toggleTypeID = -1;
    std::vector<std::string> legIconList;
    std::shared_ptr<protocol::Legion> leg;
    std::int64_t legId = 0;
    bool IsReally = true;
    std::string curSignContent;
    std::shared_ptr<LegionMemberItemData> selflmid;
    int selfrankiId = 0;
    bool isLook = false;
    std::string legmType = "active";
    std::int32_t limitMilitiy = 0, limitLv = 0, curMilitaryID = 0, limitCost = 0;
    std::optional<std::string> changeLegionNotice;
    std::string searchLegionName;
    int curpage = 1;
    std::string createLegionName, curCreatLegIconIndex = "1", curCreatLegCountry, curCreatLegSign,
                                  lastLegionName;
    int curCreatLegType = 1;
    int donateCount = 1;
    std::int64_t cl = 0;
    bool toggledonateSound = false;
    int toggleDonateTypeID = -1;
    int maxLv = 0;

    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void OpenAnimationFinished() override;

    // Shell, information pane and members.
    void PanelToFalse();
    void toggleLegion(int id);
    void returnBtn();
    void refreshLegionInfo();
    void refreshLegionInfoAll();
    void refreshList1_0();
    void buttonRefresh();
    void receiveMsg();
    void receiveMsg2();
    void openLookLegionWindow();
    void reqAddLegion();
    void StateChange();
    void GetChangeLegionNoticeIpfText(const std::string& text);
    void changeLegionSignBtn();
    void openlegionRule();
    void LegionRankBtn();
    void legionBattleBtn();
    void closeReportBtn();
    void setSelfObjEnable(bool isEnable, engine::Transform* parent);
    // The text cut to the sign's weighted limit, written back into `input` when there is one.
    static std::string textlimit(const std::string& text, engine::ui::InputField* input, std::int64_t limit);

    // List, search, creation, options and rename.
    void suggestBtn();
    void GetSearchLegionIpfText(const std::string& text);
    void searchLegionBtn();
    bool ToPanelBottom();
    void refreshList2_0();
    void CreateLegionBtn();
    void legionManagerBtn();
    void CreateLegion(bool fromShown);
    void GetCreateLegionName(const std::string& text);
    void GetChangeLegionSignIpfText(const std::string& text);
    void GetLegTypeToggle(int policy);
    void ScanLegionCountryBtn();
    void setCountry(std::string country);
    void ScanLegionIconBtn();
    void GetLegIconIndex(std::string icon);
    void CloseIconList();
    void SaveLegionBtn();
    void closeOptionBtn();
    void ChangeLegionName();
    void textChange(const std::string& text);
    void confirmChangeName();
    void CloseChangeName();

    // Donation, ranking and level details.
    void DonateAttributesRefresh();
    void DonateBtn();
    void donateCostleftBtn();
    void donateCostrightBtn();
    void donateBtn2();
    void donateListBtn();
    void toggleDonate(int id);
    void closeDonatePanel();
    void closeDonatePanel2();
    void closePanel();
    void DetailBtn();
    void detailRefreash();

    // Whether the loading overlay shows: clicks then do nothing.
    bool loading() const;

    static void describe(engine::TypeBuilder<LegionMaxWindow>& t);

private:
    void listen(bool on);
    void showLoading(bool on);
    void refreshSelf();
    void nextRefresh(int top);
    void donateShowTx();
    void donateRefreash();
    void showPane(const GO& pane, bool mask);
    // What a click on the window mask beside the shown pane does.
    void onMaskClick(void (LegionMaxWindow::*action)());
    void selectTabs(const std::vector<Img>& fg, const std::vector<Img>& bg, const std::vector<Tx>& labels,
                    int id);
    // A refused request lets its button send again.
    void onRefusal();
    // The member rows' own-row check at the fixed rate: pooled rows made under the hidden template root
    // get no frame callbacks of their own.
    engine::Routine followOwnRow();

    Callback<> comList_, curLegion_, memberList_, lookLegion_, donate_, nameUpdate_, myJob_, lookOver_,
        joinSent_, refusal_;
    Callback<std::string> country_;
    engine::RoutineHandle follow_;
};

}  // namespace game
