/*
 * Copies the current legion from the legion service into the window's labels, icon and sign field
 * whenever the component is enabled, then fills the member panel. The data is read once per
 * enabling and nothing here listens for changes, so an update that arrives while the window is
 * open appears at the next enabling.
 */
#include "screens/legion/LegionChildWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "protocol/legion/legion_records.h"
#include "screens/legion/LegionMaxWindow.h"
#include "screens/legion/LegionMemberItem.h"
#include "screens/legion/LegionScreen.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/LegionCaster.h"
#include "ui/ItemPanel.h"
#include "ui/PanelFill.h"

namespace game {

void LegionChildWindow::OnEnable() {
    LegionCaster* service = legion_screen::legions();
    // Without a service or a current legion, the texts of the previous showing stay in place.
    if (!service || !service->curLegin) return;
    const auto& l = *service->curLegin;
    using team_match::setText;
    // Escaped once and shared by the three labels that show the name, so markup in it is not
    // interpreted.
    const std::string name = team_match::escapeMarkup(l.name());
    setText(legionNameTx, name);
    setText(legionRecordTx, name);
    setText(legionRankTx, name);
    legion_screen::loadLegionIcon(legionIconImg, l.photo());
    setText(legionLvTx, std::to_string(l.lv()));
    setText(legionScoreTx, std::to_string(l.score()));
    setText(legionCoinTx, std::to_string(l.money()));
    if (auto* sign = ipf.get()) sign->setText(l.sign());
    std::vector<LegionMemberItemData> rows;
    // Null members are dropped here so that rows holds just usable records.
    for (const auto& m : service->GetLegionMemberList())
        if (m) rows.push_back({"", m, {}, {}});
    // With no members the panel is not refilled and keeps whatever it held.
    if (auto* list = itemPanel.get(); list && !rows.empty())
        fillPanel(list, rows, LegionMaxWindow::kMemberRow);
}

void LegionChildWindow::describe(engine::TypeBuilder<LegionChildWindow>& t) {
    t.field("legionNameTx", &LegionChildWindow::legionNameTx)
        .field("legionRecordTx", &LegionChildWindow::legionRecordTx)
        .field("legionLvTx", &LegionChildWindow::legionLvTx)
        .field("legionRankTx", &LegionChildWindow::legionRankTx)
        .field("legionScoreTx", &LegionChildWindow::legionScoreTx)
        .field("legionCoinTx", &LegionChildWindow::legionCoinTx)
        .field("legionNoticeTx", &LegionChildWindow::legionNoticeTx)
        .field("legionIconImg", &LegionChildWindow::legionIconImg)
        .field("ipf", &LegionChildWindow::ipf)
        .field("itemPanel", &LegionChildWindow::itemPanel);
}

}  // namespace game
