/*
 * Registers the shared view's fields and button methods with the type builder of a concrete
 * screen. It holds the template's definition and includes the engine and ItemPanel types that
 * EquipInfoView.h only forward declares, so a source file that instantiates describeView needs
 * this header. EquipInfoWindow::describe calls it after inheriting Window and before adding its
 * own entries.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/EquipInfoView.h"
#include "ui/ItemPanel.h"

namespace game {

template <class T>
void EquipInfoView::describeView(engine::TypeBuilder<T>& t) {
    // The string is the registered name and is independent of the C++ identifier: renaming the
    // member alone leaves the registered name as it was. The pointers are to members of
    // EquipInfoView although t builds T, so T has to derive from EquipInfoView.
    t.field("equipName", &EquipInfoView::equipName);
    t.field("equipDesc", &EquipInfoView::equipDesc);
    t.field("equipsuffix", &EquipInfoView::equipsuffix);
    t.field("equipdesp", &EquipInfoView::equipdesp);
    t.field("signicon", &EquipInfoView::signicon);
    t.field("newNeedHidObjs", &EquipInfoView::newNeedHidObjs);
    t.field("usetimePart", &EquipInfoView::usetimePart);
    t.field("starPart", &EquipInfoView::starPart);
    t.field("EquipPart", &EquipInfoView::EquipPart);
    t.field("AccessoryPart", &EquipInfoView::AccessoryPart);
    t.field("FightCountPart", &EquipInfoView::FightCountPart);
    t.field("Fightcount", &EquipInfoView::Fightcount);
    t.field("itempanel", &EquipInfoView::itempanel);
    t.field("UseButtonPart", &EquipInfoView::UseButtonPart);
    t.field("UseButton", &EquipInfoView::UseButton);
    t.field("UseButtonImg", &EquipInfoView::UseButtonImg);
    t.field("UseButtonText", &EquipInfoView::UseButtonText);
    t.field("ButtonOnSprite", &EquipInfoView::ButtonOnSprite);
    t.field("ButtonOffSprite", &EquipInfoView::ButtonOffSprite);
    t.field("BuyPart", &EquipInfoView::BuyPart);
    t.field("OverTimePart", &EquipInfoView::OverTimePart);
    t.field("BuyLvLimitBtnobj", &EquipInfoView::BuyLvLimitBtnobj);
    t.field("BuyLvLimitBtn", &EquipInfoView::BuyLvLimitBtn);
    t.field("BuyMoneyTypeImg", &EquipInfoView::BuyMoneyTypeImg);
    t.field("BuyMoneyCount", &EquipInfoView::BuyMoneyCount);
    t.field("BuyLvLimitTextobj", &EquipInfoView::BuyLvLimitTextobj);
    t.field("BuyLvLimitText", &EquipInfoView::BuyLvLimitText);
    t.field("BuyLvLimitIcon", &EquipInfoView::BuyLvLimitIcon);
    t.field("BuyLvLimitOnlyImageobj", &EquipInfoView::BuyLvLimitOnlyImageobj);
    t.field("BuyLvLimitOnlyIcon", &EquipInfoView::BuyLvLimitOnlyIcon);
    t.field("BuyActiveLimitTeamLv", &EquipInfoView::BuyActiveLimitTeamLv);
    t.field("BuyActiveLimitTeamLvIcon", &EquipInfoView::BuyActiveLimitTeamLvIcon);
    t.field("BuyActiveLimitTextobj", &EquipInfoView::BuyActiveLimitTextobj);
    t.field("BuyActiveLimitDes", &EquipInfoView::BuyActiveLimitDes);
    t.field("BuyActiveLimitBtnobj", &EquipInfoView::BuyActiveLimitBtnobj);
    t.field("ownLifttimeIcon", &EquipInfoView::ownLifttimeIcon);
    t.field("ownLifttimeLabel", &EquipInfoView::ownLifttimeLabel);
    // These handlers work from the view's own state, with pane() as the one difference between
    // screens. EquipInfoWindow registers its purchase and return handlers itself.
    t.method("UseDevice", &EquipInfoView::UseDevice);
    t.method("GotoActiveBtn", &EquipInfoView::GotoActiveBtn);
    t.method("GetMoreTiemBtn", &EquipInfoView::GetMoreTiemBtn);
}

}  // namespace game
