/*
 * Draws one driver slot from Curdriver and opens the driver's info window on request. The owner
 * sets Curdriver first and then calls refresh, since the slot does not redraw itself.
 */
#include "screens/profile/VisitDriverItem.h"

#include "data/DataAccessor.h"
#include "data/DataDriver.h"
#include "engine/ui/Image.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/driver.h"
#include "screens/garage/GarageIcons.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

// The slot is first reset to its empty look, so nothing of a former driver stays; a null Curdriver
// simply stops there.
void VisitDriverItem::refresh() {
    if (auto* icon = DiverIcon.get()) icon->setEnabled(false);
    if (auto* bg = DiverBg.get()) bg->setEnabled(false);
    auto* back = BgColor.get();
    if (back) back->setSprite(BgDefault);
    if (!Curdriver) return;
    if (auto* bg = DiverBg.get()) bg->setEnabled(true);
    if (back) back->setSprite(BgLightOn);
    // Without driver data or a head icon the slot stays lit with its icon disabled.
    const auto drivers = DataAccessor::instance().driverGetData();
    const auto head = drivers ? drivers->driverHeadIconGet(Curdriver->driverno().value_or("")) : std::nullopt;
    if (head) loadIcon(DiverIcon, "icon_driver", *head);
}

void VisitDriverItem::OpenDriverInfoWindow() {
    HelperGeneral::hlpPlyButtonSound();
    // An empty slot still plays the sound, but the window needs a driver with a non-empty number.
    if (!Curdriver || !Curdriver->driverno() || Curdriver->driverno()->empty()) return;
    const WindowParams params{{"Driver", Curdriver}};
    team_match::openWindow("DriverInfoWindow", &params);
}

void VisitDriverItem::describe(engine::TypeBuilder<VisitDriverItem>& t) {
    t.field("BgColor", &VisitDriverItem::BgColor)
        .field("DiverBg", &VisitDriverItem::DiverBg)
        .field("DiverIcon", &VisitDriverItem::DiverIcon)
        .field("BgDefault", &VisitDriverItem::BgDefault)
        .field("BgLightOn", &VisitDriverItem::BgLightOn)
        .method("OpenDriverInfoWindow", &VisitDriverItem::OpenDriverInfoWindow);
}

}  // namespace game
