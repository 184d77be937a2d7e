/*
 * Shows the privileges of one VIP level at a time and steps between levels. `CurShowVipCount`
 * holds the level on show: ChangeShowVipCount() moves it and calls UIrefresh(), which sets the
 * step buttons and the title and passes the level to RefreshVipInfo() for the lines. The number of
 * levels is the length of the list from vip::levelTargets(), and the line values come from
 * per-level lists in the configuration table. Opening the window doesn't reset the level, so it
 * starts at the one last shown on this object.
 */
#include "screens/shop/VipDesWindow.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/shop/VipRows.h"
#include "ui/UIManager.h"

namespace game {
namespace {

// Entry `index` of a per-level configuration list, 0 when the list has none.
std::int64_t entryOf(const char* key, std::int32_t index) {
    const auto config = DataAccessor::instance().configGetData();
    if (!config || index < 0) return 0;
    const auto list = HelperConversions::hlpGetArrayFromJson(config->GetConfigInfo(key).configValue());
    // The list may be shorter than the number of levels; a missing entry gives 0, which the caller
    // treats as no privilege.
    if (!list || static_cast<std::size_t>(index) >= list->size()) return 0;
    return HelperConversions::hlpObjectToLong((*list)[static_cast<std::size_t>(index)]);
}

}  // namespace

void VipDesWindow::open(const WindowParams* params) {
    Window::open(params);
    UIrefresh();
}

void VipDesWindow::UIrefresh() {
    const auto levels = static_cast<std::int32_t>(vip::levelTargets().size());
    // At level 1 the back button is hidden and at the last level the forward one. Without a
    // configured list `levels` is 0, so at level 1 both are hidden.
    if (auto* o = LastBtn.get()) o->SetActive(CurShowVipCount > 1);
    if (auto* o = NextBtn.get()) o->SetActive(CurShowVipCount < levels);
    if (auto* t = TitleVipCount.get()) t->setText(std::to_string(CurShowVipCount));
    RefreshVipInfo(CurShowVipCount);
}

// Hides all six groups first and then shows those with a value, so a privilege that the previous
// level had doesn't stay visible.
void VipDesWindow::RefreshVipInfo(std::int32_t vipcount) {
    for (Object* group : {&data1, &data2, &data3, &data4, &data5, &data6})
        if (auto* o = group->get()) o->SetActive(false);
    // The pointers refer to this window's own fields, so a Line is good only within this call.
    struct Line {
        Object* group;
        engine::Ref<Text>* value;
        engine::Ref<Text>* label;
        const char* key;
        const char* labelKey;
        const char* format;
    };
    // Ties each group to its configuration key, label text and number format; `data2` has no line
    // here and so stays hidden.
    const Line lines[] = {
        {&data1, &data1Text, &data1Des, "vip.power.addlimit", "ui_vip_power_addlimit", "{0}"},
        {&data5, &data5Text, &data5Des, "vip.user.expadd", "ui_vip_user_expadd", "{0}%"},
        {&data4, &data4Text, &data4Des, "vip.part.lvup", "ui_vip_part_lvup", "-{0}%"},
        {&data3, &data3Text, &data3Des, "vip.user.dollaradd", "ui_vip_user_dollaradd", "+{0}%"},
        {&data6, &data6Text, &data6Des, "vip.power.reget", "ui_vip.power.reget", "-{0}%"}};
    for (const Line& line : lines) {
        // Levels count from 1 and list entries from 0, so level 3 reads entry 2.
        const std::int64_t value = entryOf(line.key, vipcount - 1);
        if (value <= 0) continue;
        if (auto* o = line.group->get()) o->SetActive(true);
        if (auto* t = line.label->get()) t->setText(Localization::Get(line.labelKey));
        // The format comes from the table at run time, so fmt needs the runtime wrapper; 10 with
        // "-{0}%" becomes "-10%".
        if (auto* t = line.value->get()) t->setText(fmt::format(fmt::runtime(line.format), value));
    }
}

// The click sounds even when the step is refused or 0.
void VipDesWindow::ChangeShowVipCount(std::int32_t step) {
    HelperGeneral::hlpPlyButtonSound();
    const auto levels = static_cast<std::int32_t>(vip::levelTargets().size());
    // The test looks at the present level and not at the sum, so it keeps the level within 1 and
    // `levels` for steps of one: with 5 levels, +1 at level 4 gives 5 and the next +1 is refused.
    if ((step < 0 && CurShowVipCount > 1) || (step >= 1 && CurShowVipCount < levels)) {
        CurShowVipCount += step;
        UIrefresh();
    }
}

void VipDesWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    // Closes only when the top window bears this window's name, so a press that arrives while
    // another window lies on top leaves both open.
    if (auto* top = UIManager::UIMGetCurrentTopUI(true))
        if (auto* w = top->GetComponent<Window>(); w && w->windowName() == windowName())
            UIManager::UIMCloseWindow(windowName(), true, false);
}

void VipDesWindow::describe(engine::TypeBuilder<VipDesWindow>& t) {
    t.inherit<Window>()
        .field("TitleVipCount", &VipDesWindow::TitleVipCount)
        .field("data1", &VipDesWindow::data1)
        .field("data2", &VipDesWindow::data2)
        .field("data3", &VipDesWindow::data3)
        .field("data4", &VipDesWindow::data4)
        .field("data5", &VipDesWindow::data5)
        .field("data6", &VipDesWindow::data6)
        .field("data1Text", &VipDesWindow::data1Text)
        .field("data2Text", &VipDesWindow::data2Text)
        .field("data3Text", &VipDesWindow::data3Text)
        .field("data4Text", &VipDesWindow::data4Text)
        .field("data5Text", &VipDesWindow::data5Text)
        .field("data6Text", &VipDesWindow::data6Text)
        .field("data1Des", &VipDesWindow::data1Des)
        .field("data2Des", &VipDesWindow::data2Des)
        .field("data3Des", &VipDesWindow::data3Des)
        .field("data4Des", &VipDesWindow::data4Des)
        .field("data5Des", &VipDesWindow::data5Des)
        .field("data6Des", &VipDesWindow::data6Des)
        .field("LastBtn", &VipDesWindow::LastBtn)
        .field("NextBtn", &VipDesWindow::NextBtn)
        .method("UIrefresh", &VipDesWindow::UIrefresh)
        .method("ChangeShowVipCount", &VipDesWindow::ChangeShowVipCount)
        .method("CloseWindow", &VipDesWindow::CloseWindow);
}

}  // namespace game
