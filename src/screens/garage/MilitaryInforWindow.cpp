/*
 * Turns a number of rank points into the window's icons, labels, progress bar and list of ranks.
 * Opening picks the points and hands them to UIRefresh, which looks up the current and next rank
 * and fills the header before it requests the list. Marking the current rank waits for the list's
 * callback, because highlight works on the cells that the list has made.
 */
#include "screens/garage/MilitaryInforWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataMilitary.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/MilitaryItem.h"
#include "ui/ItemPanel.h"
#include "ui/ScrollSelectControl.h"
#include "ui/UIManager.h"

namespace game {
namespace {

void show(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

}  // namespace

void MilitaryInforWindow::open(const WindowParams* params) {
    Window::open(params);
    std::int64_t points = 0;
    // The current player's own points are the default, and 0 stands in when there is no player or
    // user record.
    if (Player* player = Player::current(); player && player->user) points = player->user->militaryrank();
    // A passed value replaces the player's own. any_cast matches the exact type and converts
    // nothing, so int64 and int are tried in turn; a value of another type leaves the default in
    // place.
    if (params && params->count("militaryrank")) {
        const auto& v = params->at("militaryrank");
        if (const auto* p = std::any_cast<std::int64_t>(&v))
            points = *p;
        else if (const auto* i = std::any_cast<int>(&v))
            points = *i;
    }
    UIRefresh(points);
}

void MilitaryInforWindow::UIRefresh(std::int64_t points) {
    auto military = DataAccessor::instance().mltGetData();
    if (!military) return;
    const std::string curId = military->MilitaryIdSelect(points);
    const auto cur = military->MilitaryGet(curId);
    // Without rank data or a row for these points the window keeps what it showed before.
    if (!cur) return;
    const std::int64_t min = cur->militaryMin, max = cur->militaryMax;
    const std::int64_t top = military->MilitaryMaxValue();
    loadIcon(curmilitaryicon, "icon_military", cur->militaryIcon);
    // The next rank is the row after this one's band; the top rank is its own next rank.
    auto next = curId == military->MilitaryIdSelect(top)
                    ? cur
                    : military->MilitaryGet(military->MilitaryIdSelect(max + 1));
    // The lookup for the following band may give no row; falling back to the current rank keeps
    // the reads of next below valid.
    if (!next) next = cur;
    loadIcon(nextmilitaryicon, "icon_military", next->militaryIcon);
    show(minmilitary, fmt::format("{}", static_cast<float>(std::max<std::int64_t>(0, min))));
    // The upper label is the first value of the next band, capped at the table's highest. With a
    // top of 500, a band of 100 to 199 gives 200, and a last band ending at 500 gives 500 rather
    // than 501.
    show(maxmilitary, fmt::format("{}", std::min(static_cast<float>(top), static_cast<float>(max + 1))));
    // The share of the band already covered, with max + 1 as its end to agree with the upper
    // label. In a band of 100 to 199, 150 points give 50 / 100 = 0.5 and 199 give 0.99. The casts
    // to double prevent an integer division, which would give 0 for both.
    if (auto* s = curmilitaryslider.get())
        s->setValue(
            static_cast<float>(static_cast<double>(points - min) / static_cast<double>(max + 1 - min)));
    show(militarycount, fmt::format("{0}", points));
    show(minName, Localization::Get(cur->militaryName));
    show(maxName, Localization::Get(next->militaryName));
    auto* list = Refreshitem.get();
    // The header is complete by now, so a template without a list loses only the rows.
    if (!list) return;
    auto rows = std::make_shared<PanelData>();
    // MilitaryItem::itemRefresh accepts only a shared_ptr to MilitaryInfo, so the element type
    // pushed here has to match it.
    for (const auto& row : military->GetALLMilitary()) rows->emplace_back(row);
    // The list decides when the callback runs, so it holds a Ref that is tested before use, and
    // its own copy of curId, since the local ends with this call.
    engine::Ref<MilitaryInforWindow> self(this);
    list->itpRefreshItem(rows, kCell, [self, curId] {
        if (self) self->highlight(curId);
    });
}

void MilitaryInforWindow::highlight(const std::string& rankId) {
    auto* list = Refreshitem.get();
    if (!list) return;
    auto* parent = list->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* item = parent->GetChild(i)->gameObject()->GetComponent<MilitaryItem>();
        // Children that are switched off are passed over, so an id left in a hidden cell can't be
        // taken for the current rank.
        if (!item || !item->gameObject()->activeSelf()) continue;
        const bool current = item->curmilitaryid == rankId;
        if (auto* bg = item->BgIcon.get()) bg->setEnabled(current);
        if (!current) continue;
        // The cell's horizontal anchored position is the scroll target, which is why the cells
        // must exist before this runs.
        if (auto* ctrl = scrollctrl.get())
            if (auto* rect = item->gameObject()->GetComponent<engine::ui::RectTransform>())
                ctrl->UpdateScrollRectPosition(rect->anchoredPosition().x);
        return;
    }
}

void MilitaryInforWindow::ReturnBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// These texts are the names under which the fields and the button method are bound; renaming a
// member in C++ doesn't require changing its text.
void MilitaryInforWindow::describe(engine::TypeBuilder<MilitaryInforWindow>& t) {
    t.inherit<Window>()
        .field("curmilitaryslider", &MilitaryInforWindow::curmilitaryslider)
        .field("curmilitaryicon", &MilitaryInforWindow::curmilitaryicon)
        .field("nextmilitaryicon", &MilitaryInforWindow::nextmilitaryicon)
        .field("minmilitary", &MilitaryInforWindow::minmilitary)
        .field("maxmilitary", &MilitaryInforWindow::maxmilitary)
        .field("minName", &MilitaryInforWindow::minName)
        .field("maxName", &MilitaryInforWindow::maxName)
        .field("militarycount", &MilitaryInforWindow::militarycount)
        .field("Refreshitem", &MilitaryInforWindow::Refreshitem)
        .field("curscroll", &MilitaryInforWindow::curscroll)
        .field("scrollctrl", &MilitaryInforWindow::scrollctrl)
        .method("ReturnBtn", &MilitaryInforWindow::ReturnBtn);
}

}  // namespace game
