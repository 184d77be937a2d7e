/*
 * Gives the engine's type registry the names of the driver screens' classes, fields and methods.
 * Each describe pairs a string with a member pointer on a TypeBuilder, and registerDriverTypes
 * adds the classes under their own names. The compiler checks the pointer but not the string, so
 * renaming a member means changing both by hand. The includes supply full widget types such as
 * Image, Text and ItemPanel, which the screen headers merely forward-declare.
 */
#include "screens/upgrade_driver/DriverTypes.h"

#include "engine/Animator.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/upgrade_driver/DriverCardItem.h"
#include "screens/upgrade_driver/DriverChangeMaxWindow.h"
#include "screens/upgrade_driver/DriverInfoWindow.h"
#include "screens/upgrade_driver/DriverListCells.h"
#include "screens/upgrade_driver/DriverLvUpMaxWindow.h"
#include "screens/upgrade_driver/DriverMaxWindow.h"
#include "screens/upgrade_driver/DriverNeedItem.h"
#include "screens/upgrade_driver/DriverStarUpMaxWindow.h"
#include "ui/CardsPanel.h"
#include "ui/ItemPanel.h"

namespace game {

// Many names here differ by a few letters, such as DriverUpPart and ButtonDriverUpPart, or
// DriverLvUpBtn, DriverLvUpIngBtn and DriverLvUpOverBtn. A copied row must have its string and its
// pointer changed together, because a string paired with a neighbour of the same type still
// compiles. Spellings such as GetDrvier and HightLightMaterial are the registered names:
// correcting the C++ member alone leaves the old string in place.
void DriverMaxWindow::describe(engine::TypeBuilder<DriverMaxWindow>& t) {
    // Names Window as the base, so the rows below list this class's own members and do not repeat
    // those of Window.
    t.inherit<Window>()
        .field("TurnUpBtn", &DriverMaxWindow::TurnUpBtn)
        .field("TurnDownBtn", &DriverMaxWindow::TurnDownBtn)
        .field("ChangeBtn", &DriverMaxWindow::ChangeBtn)
        .field("LeftBtn", &DriverMaxWindow::LeftBtn)
        .field("RightBtn", &DriverMaxWindow::RightBtn)
        .field("GetPartBtn", &DriverMaxWindow::GetPartBtn)
        .field("LvUpPartBtn", &DriverMaxWindow::LvUpPartBtn)
        .field("cardpanel", &DriverMaxWindow::cardpanel)
        .field("DriverIcon", &DriverMaxWindow::DriverIcon)
        .field("Bg", &DriverMaxWindow::Bg)
        .field("GetCurSkillIcon", &DriverMaxWindow::GetCurSkillIcon)
        .field("lockobj", &DriverMaxWindow::lockobj)
        .field("OwnPart", &DriverMaxWindow::OwnPart)
        .field("UnOwnPart", &DriverMaxWindow::UnOwnPart)
        .field("GetBtn", &DriverMaxWindow::GetBtn)
        .field("GetLimitDesObj", &DriverMaxWindow::GetLimitDesObj)
        .field("DisCountPart", &DriverMaxWindow::DisCountPart)
        .field("lockDes", &DriverMaxWindow::lockDes)
        .field("DriverName", &DriverMaxWindow::DriverName)
        .field("_DriverLv", &DriverMaxWindow::_DriverLv)
        .field("_DriverStepText", &DriverMaxWindow::_DriverStepText)
        .field("GetDriverName", &DriverMaxWindow::GetDriverName)
        .field("GetDriverData1", &DriverMaxWindow::GetDriverData1)
        .field("GetDriverData2", &DriverMaxWindow::GetDriverData2)
        .field("GetCurSkillName", &DriverMaxWindow::GetCurSkillName)
        .field("GetCurSkillDes", &DriverMaxWindow::GetCurSkillDes)
        .field("GetLimitDes", &DriverMaxWindow::GetLimitDes)
        .field("DisCountTx", &DriverMaxWindow::DisCountTx)
        .field("UnOwnGetNeedItems", &DriverMaxWindow::UnOwnGetNeedItems)
        .field("LvUpCurSkillName", &DriverMaxWindow::LvUpCurSkillName)
        .field("LvUpSkillDesTitle", &DriverMaxWindow::LvUpSkillDesTitle)
        .field("LvUpSkillCurCount", &DriverMaxWindow::LvUpSkillCurCount)
        .field("LvUpSkillDes", &DriverMaxWindow::LvUpSkillDes)
        .field("LvUpMoneyCount", &DriverMaxWindow::LvUpMoneyCount)
        .field("DriverCanLvupTimeText", &DriverMaxWindow::DriverCanLvupTimeText)
        .field("DriverLvupTimeText", &DriverMaxWindow::DriverLvupTimeText)
        .field("DriverLvupTimeCostText", &DriverMaxWindow::DriverLvupTimeCostText)
        .field("freeText", &DriverMaxWindow::freeText)
        .field("LvUpCurSkillIcon", &DriverMaxWindow::LvUpCurSkillIcon)
        .field("LvUpMoneyImage", &DriverMaxWindow::LvUpMoneyImage)
        .field("LvUpSkillCurSlider", &DriverMaxWindow::LvUpSkillCurSlider)
        .field("DriverLvUpBtn", &DriverMaxWindow::DriverLvUpBtn)
        .field("DriverLvUpIngBtn", &DriverMaxWindow::DriverLvUpIngBtn)
        .field("DriverLvUpOverBtn", &DriverMaxWindow::DriverLvUpOverBtn)
        .field("uilvupeffectObj", &DriverMaxWindow::uilvupeffectObj)
        .field("BottomDriverList", &DriverMaxWindow::BottomDriverList)
        .field("BottomDriverLockList", &DriverMaxWindow::BottomDriverLockList)
        .field("BottomDriverBgList", &DriverMaxWindow::BottomDriverBgList)
        .field("BottomDriverBgDefault", &DriverMaxWindow::BottomDriverBgDefault)
        .field("BottomDriverBgNew", &DriverMaxWindow::BottomDriverBgNew)
        .field("HightLightMaterial", &DriverMaxWindow::HightLightMaterial)
        .field("DriverNoticesByOrder", &DriverMaxWindow::DriverNoticesByOrder)
        .field("DriverLvupNoticesByOrder", &DriverMaxWindow::DriverLvupNoticesByOrder)
        .field("DriverLvupingNoticesByOrder", &DriverMaxWindow::DriverLvupingNoticesByOrder)
        .field("DriverLvupedNoticesByOrder", &DriverMaxWindow::DriverLvupedNoticesByOrder)
        .field("DriverLvUpPart", &DriverMaxWindow::DriverLvUpPart)
        .field("DriverUpPart", &DriverMaxWindow::DriverUpPart)
        .field("ButtonDriverUpPart", &DriverMaxWindow::ButtonDriverUpPart)
        .field("ButtonDriverLvUpBtns", &DriverMaxWindow::ButtonDriverLvUpBtns)
        .field("ButtonDriverStarUpBtns", &DriverMaxWindow::ButtonDriverStarUpBtns)
        .method("ChangeDriverToggle", &DriverMaxWindow::ChangeDriverToggle)
        .method("ChooseNext", &DriverMaxWindow::ChooseNext)
        .method("UpDriver", &DriverMaxWindow::UpDriver)
        .method("DownDriver", &DriverMaxWindow::DownDriver)
        .method("ChangeDriver", &DriverMaxWindow::ChangeDriver)
        .method("CloseBtn", &DriverMaxWindow::CloseBtn)
        .method("GetDrvier", &DriverMaxWindow::GetDrvier)
        .method("LvUpButton", &DriverMaxWindow::LvUpButton)
        .method("LvUpOver", &DriverMaxWindow::LvUpOver);
}

// Has the same shape as DriverStarupMaxWindowCard: an icon, its background, a count, a delete part
// and DelCardCount. The prefixes differ, though: the first three are ExpCard names here and
// DriverCard names there, while ExpCardDel is spelled the same in both.
void DriverLvupMaxWindowCard::describe(engine::TypeBuilder<DriverLvupMaxWindowCard>& t) {
    // There is no inherit call, so the chain starts directly with the card's own fields.
    t.field("ExpCardIcon", &DriverLvupMaxWindowCard::ExpCardIcon)
        .field("ExpCardIconBg", &DriverLvupMaxWindowCard::ExpCardIconBg)
        .field("ExpCardCount", &DriverLvupMaxWindowCard::ExpCardCount)
        .field("ExpCardDel", &DriverLvupMaxWindowCard::ExpCardDel)
        .method("DelCardCount", &DriverLvupMaxWindowCard::DelCardCount);
}

// DriverIcon, DriverCardS, DownIconPart, AddCardButton, StarUpButton and CloseBtn also occur on
// DriverStarUpMaxWindow. They are separate members bound to separate pointers, so a change to one
// window's row does not reach the other. The class name is written LvUp, while its slot class is
// written Lvup.
void DriverLvUpMaxWindow::describe(engine::TypeBuilder<DriverLvUpMaxWindow>& t) {
    t.inherit<Window>()
        .field("DriverIcon", &DriverLvUpMaxWindow::DriverIcon)
        .field("DriverName", &DriverLvUpMaxWindow::DriverName)
        .field("DriverLv", &DriverLvUpMaxWindow::DriverLv)
        .field("DriverSkillsItemPanel", &DriverLvUpMaxWindow::DriverSkillsItemPanel)
        .field("DriverCardS", &DriverLvUpMaxWindow::DriverCardS)
        .field("DriverLvUpButtonPart", &DriverLvUpMaxWindow::DriverLvUpButtonPart)
        .field("TextMessageAnimat", &DriverLvUpMaxWindow::TextMessageAnimat)
        .field("DownIconPart", &DriverLvUpMaxWindow::DownIconPart)
        .method("AddCardButton", &DriverLvUpMaxWindow::AddCardButton)
        .method("LvUpButton", &DriverLvUpMaxWindow::LvUpButton)
        .method("StarUpButton", &DriverLvUpMaxWindow::StarUpButton)
        .method("ChooseAuto", &DriverLvUpMaxWindow::ChooseAuto)
        .method("CloseBtn", &DriverLvUpMaxWindow::CloseBtn);
}

// Registers the same two actions as DriverStarUpChoseMaxWindow, MakesureChoose and CloseWindowBtn,
// but its list field is ExpCardItems where the other has StarUpCardItems. The three fields before
// it have no counterpart there.
void DriverChoseExpMaxWindow::describe(engine::TypeBuilder<DriverChoseExpMaxWindow>& t) {
    t.inherit<Window>()
        .field("ChooseCount", &DriverChoseExpMaxWindow::ChooseCount)
        .field("NeedCoinCount", &DriverChoseExpMaxWindow::NeedCoinCount)
        .field("CurExpTotle", &DriverChoseExpMaxWindow::CurExpTotle)
        .field("ExpCardItems", &DriverChoseExpMaxWindow::ExpCardItems)
        .method("MakesureChoose", &DriverChoseExpMaxWindow::MakesureChoose)
        .method("CloseWindowBtn", &DriverChoseExpMaxWindow::CloseWindowBtn);
}

// Shares ChooseSign, DelBtn, CardCount and ChooseCard with DriverStarUpCardItem. The icon and the
// name label are ExpIcon and CardName here, DriverIcon and CurDriverName there, so rows cannot be
// copied between the two unchanged.
void DriverExpCardItem::describe(engine::TypeBuilder<DriverExpCardItem>& t) {
    t.field("ExpIcon", &DriverExpCardItem::ExpIcon)
        .field("ChooseSign", &DriverExpCardItem::ChooseSign)
        .field("DelBtn", &DriverExpCardItem::DelBtn)
        .field("CardCount", &DriverExpCardItem::CardCount)
        .field("CardName", &DriverExpCardItem::CardName)
        .method("ChooseCard", &DriverExpCardItem::ChooseCard);
}

// Names the four display parts and the delete action. The slot's state, curCardId, CurCardNo and
// CurCount, has no row: RefreshCard writes it at run time, together with what the parts show.
// RefreshCard has no row either, since the window calls it directly in C++.
void DriverStarupMaxWindowCard::describe(engine::TypeBuilder<DriverStarupMaxWindowCard>& t) {
    t.field("DriverCardIcon", &DriverStarupMaxWindowCard::DriverCardIcon)
        .field("DriverCardIconBg", &DriverStarupMaxWindowCard::DriverCardIconBg)
        .field("DriverCardCount", &DriverStarupMaxWindowCard::DriverCardCount)
        .field("ExpCardDel", &DriverStarupMaxWindowCard::ExpCardDel)
        .method("DelCardCount", &DriverStarupMaxWindowCard::DelCardCount);
}

// Lists the display references and the three button actions. Run-time state such as DirverId,
// curDriver, curData and _NeedDriverCount is not named here, and neither are the three callbacks,
// which the constructor builds. Event handlers such as UpdateBottomCards are reached through those
// callbacks and need no name.
void DriverStarUpMaxWindow::describe(engine::TypeBuilder<DriverStarUpMaxWindow>& t) {
    t.inherit<Window>()
        .field("DriverIcon", &DriverStarUpMaxWindow::DriverIcon)
        .field("DriverCardS", &DriverStarUpMaxWindow::DriverCardS)
        .field("StarUpShowParts", &DriverStarUpMaxWindow::StarUpShowParts)
        .field("DownIconPart", &DriverStarUpMaxWindow::DownIconPart)
        .method("AddCardButton", &DriverStarUpMaxWindow::AddCardButton)
        .method("StarUpButton", &DriverStarUpMaxWindow::StarUpButton)
        .method("CloseBtn", &DriverStarUpMaxWindow::CloseBtn);
}

// The one field is the panel that UIRefresh fills. The chosen map, the total and isresetData stay
// unnamed, as open and the CHOOSE event set them. The two methods are the ways out: MakesureChoose
// sends the choice, while CloseWindowBtn sends an empty map or nothing.
void DriverStarUpChoseMaxWindow::describe(engine::TypeBuilder<DriverStarUpChoseMaxWindow>& t) {
    t.inherit<Window>()
        .field("StarUpCardItems", &DriverStarUpChoseMaxWindow::StarUpCardItems)
        .method("MakesureChoose", &DriverStarUpChoseMaxWindow::MakesureChoose)
        .method("CloseWindowBtn", &DriverStarUpChoseMaxWindow::CloseWindowBtn);
}

// DelBtn and ChooseSign are both switched by the card's use count, so they appear and vanish
// together. The driver id, the counts and the flags have no row, because itemRefresh, the CHOOSE
// event and clicks write them.
void DriverStarUpCardItem::describe(engine::TypeBuilder<DriverStarUpCardItem>& t) {
    // As on the other cards, no base is named, although the class derives from ObjectCache and
    // IPanelItem.
    t.field("DriverIcon", &DriverStarUpCardItem::DriverIcon)
        .field("ChooseSign", &DriverStarUpCardItem::ChooseSign)
        .field("DelBtn", &DriverStarUpCardItem::DelBtn)
        .field("CardCount", &DriverStarUpCardItem::CardCount)
        .field("CurDriverName", &DriverStarUpCardItem::CurDriverName)
        .field("CurLv", &DriverStarUpCardItem::CurLv)
        .method("ChooseCard", &DriverStarUpCardItem::ChooseCard);
}

// Adds windows, slot components and list cells alike, one row per class. The template argument and
// the string are independent, so a new row needs both, and a class left out is not known to the
// registry through this function.
void registerDriverTypes(engine::TypeRegistry& types) {
    types.add<DriverMaxWindow>("DriverMaxWindow");
    types.add<DriverCardItem>("DriverCardItem");
    types.add<DriverNeedItem>("DriverNeedItem");
    types.add<DriverChangeMaxWindow>("DriverChangeMaxWindow");
    types.add<DriverChangeItem>("DriverChangeItem");
    types.add<DriverInfoWindow>("DriverInfoWindow");
    types.add<DriverLvUpMaxWindow>("DriverLvUpMaxWindow");
    // Lvup with a small u, unlike the window in the row above it; the string must follow the class
    // spelling.
    types.add<DriverLvupMaxWindowCard>("DriverLvupMaxWindowCard");
    types.add<DriverChoseExpMaxWindow>("DriverChoseExpMaxWindow");
    types.add<DriverExpCardItem>("DriverExpCardItem");
    types.add<DriverSkillItem>("DriverSkillItem");
    types.add<DriverSkillIconItem>("DriverSkillIconItem");
    types.add<DriverNameItem>("DriverNameItem");
    types.add<DriverDataItem>("DriverDataItem");
    types.add<DriverStarUpMaxWindow>("DriverStarUpMaxWindow");
    // Starup with a small u, again unlike its window.
    types.add<DriverStarupMaxWindowCard>("DriverStarupMaxWindowCard");
    types.add<DriverStarUpChoseMaxWindow>("DriverStarUpChoseMaxWindow");
    types.add<DriverStarUpCardItem>("DriverStarUpCardItem");
}

}  // namespace game
