/*
 * Fills a two-tab window about the season ladder from the data tables and the player's current
 * grade. open stores its parameters and ends in ChangeTip, which repaints both tabs, shows one
 * part, hides the other and then runs the fill method of the visible part. Both fill methods find
 * the player's grade through HelperStanding::scoreIdGet and rewrite their labels on each switch,
 * so nothing shown is cached between tabs. curtype holds the chosen tab, and the references to
 * labels and images are checked before use because a template may leave them unset.
 */
#include "screens/results/RuleRankWindow.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataReward.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/garage/GarageIcons.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr glm::vec4 kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

// The look image is only a source to copy from. If it or the tab is missing, the tab keeps its
// sprite and colour, but the caption is still recoloured.
void tabLook(const engine::Ref<engine::ui::Image>& tab, const engine::Ref<engine::ui::Image>& look,
             const engine::Ref<engine::ui::Text>& caption, glm::vec4 captionColor) {
    if (auto* t = tab.get(); t && look) {
        t->setSprite(look->sprite());
        t->setColor(look->color());
    }
    if (auto* c = caption.get()) c->setColor(captionColor);
}

// The text less its last character (a whole UTF-8 sequence).
std::string withoutLastChar(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so the loop steps back over them to
    // the lead byte, which the substr then drops too. "AB1" gives "AB"; a text of one two-byte
    // letter goes from end 2 to 1 and gives an empty string, as does an empty text.
    std::size_t end = text.size();
    while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
    return text.substr(0, end > 0 ? end - 1 : 0);
}

}  // namespace

void RankInItem::describe(engine::TypeBuilder<RankInItem>& t) {
    t.field("scoreMin", &RankInItem::scoreMin)
        .field("scoreMax", &RankInItem::scoreMax)
        .field("coinCount", &RankInItem::coinCount)
        .field("ddCount", &RankInItem::ddCount)
        .field("RankName", &RankInItem::RankName)
        .field("RankIn", &RankInItem::RankIn)
        .field("RankInLv", &RankInItem::RankInLv)
        .field("lightBg", &RankInItem::lightBg)
        .field("bottomBg", &RankInItem::bottomBg);
}

void RuleRankWindow::open(const WindowParams* params) {
    Window::open(params);
    selfrankdata = paramOr<std::shared_ptr<protocol::Rank>>(params, "selfData", nullptr);
    // Without a "tip" parameter the current value stays: "rank" at first, later the tab last
    // chosen on this window object.
    curtype = paramOr<std::string>(params, "tip", curtype);
    ChangeTip(curtype);
}

// The counterpart of ChangeOpenOtherHigh: it brings the mask back and plays the entry animation in
// place of the hiding one.
void RuleRankWindow::showAgain() {
    toggleWindowMaskSpriteAlpha(true);
    playAnimation(AnimatNameIn);
}

void RuleRankWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    toggleWindowMaskSpriteAlpha(false);
    playAnimation(AnimatNameHid);
}

void RuleRankWindow::ChangeTip(std::string tip) {
    HelperGeneral::playUISound("ui_table", std::nullopt);
    if (tip != "rule" && tip != "rank") return;
    const bool rule = tip == "rule";
    curtype = tip;
    // The active tab takes the Fg look with a black caption, the other one Bg with a white
    // caption. Both are set each time, so the previous choice needs no undoing.
    tabLook(Tip1, rule ? Fg : Bg, Tip1Text, rule ? kBlack : kWhite);
    tabLook(Tip2, rule ? Bg : Fg, Tip2Text, rule ? kWhite : kBlack);
    setActive(RankPart, !rule);
    setActive(RulePart, rule);
    if (rule)
        fillRuleTab();
    else
        fillGradeTab();
}

void RuleRankWindow::fillRuleTab() {
    // Only the presence of selfrankdata matters here: null means the player has no place to show,
    // and the rest of the tab is left as it was. The place itself comes from the social service
    // below.
    if (!selfrankdata) {
        setText(RankCount, Localization::Get("ui_no_rankID"));
        return;
    }
    const auto& data = DataAccessor::instance();
    const auto grade = data.scoGetData()->ScoreGet(HelperStanding::scoreIdGet());
    if (!grade) {
        Logger::LogWarning("RuleRankWindow: no grade " + HelperStanding::scoreIdGet(), "");
        return;
    }
    setText(RankStepText, Localization::Get(grade->scoreName));
    const ModuleServices* services = ModuleServices::current();
    const std::int32_t place = services ? services->socHandle.socGetMyRankId("my") : 0;
    // The pattern is a localized text known only at run time, so fmt::runtime is needed to get
    // past the compile-time format check. A pattern that does not fit its single argument makes
    // fmt throw.
    setText(RankCount, fmt::format(fmt::runtime(Localization::Get("ui_rank_no_des")), place));
    std::vector<RewardBaseData> lines;
    for (const auto& line : data.rwdGetData()->drbGetReward(grade->scoredayreward))
        if (line.count > 0) lines.push_back(line);
    // Lines with a zero count were dropped above; if none is left, the panel is not refreshed and
    // keeps its earlier content.
    if (lines.empty()) return;
    if (auto* list = RankRewardDatas.get())
        list->itpRefreshItem(std::make_shared<PanelData>(lines.begin(), lines.end()), kRewardCell, nullptr);
}

void RuleRankWindow::fillGradeTab() {
    const auto& data = DataAccessor::instance();
    const auto scores = data.scoGetData();
    // Cleared first, so that a missing grade leaves a blank and not the name from an earlier fill.
    setText(RankStepTextrank, "");
    const auto own = scores->ScoreGet(HelperStanding::scoreIdGet());
    if (own) {
        setText(RankStepTextrank, Localization::Get(own->scoreName));
        loadIcon(curRankInIcon, "icon_score", own->scoreIcon);
    }
    const auto stages = scores->ScorePartStage();
    // Rows and stages are paired by index and the shorter list sets the end, so surplus rows keep
    // what the template gave them.
    for (std::size_t i = 0; i < rankInItems.size() && i < stages.size(); ++i) {
        auto* row = rankInItems[i].get();
        const auto& stage = stages[i];
        // The empty check also protects stage[0] and stage.back() below.
        if (!row || stage.empty()) continue;
        // The first stage opens at its second grade: its first one is the start of the ladder.
        const auto& entry = i == 0 && stage.size() > 1 ? stage[1] : stage[0];
        setText(row->scoreMin, std::to_string(entry->scoreMin));
        loadIcon(row->RankIn, "icon_score", stage.back()->scoreIcon);
        // Sums the first reward line of each grade in the stage; a grade without lines adds
        // nothing. First lines of 10, 20 and 30 show as 60.
        std::int32_t crystals = 0;
        for (const auto& grade : stage)
            if (const auto lines = data.rwdGetData()->drbGetReward(grade->scorescorereward); !lines.empty())
                crystals += lines.front().count;
        setText(row->ddCount, std::to_string(crystals));
        // The name is read from index 3, so a shorter stage must stop here. Its score, emblem and
        // reward sum are already written by then; only the name is skipped.
        if (stage.size() < 4) {
            Logger::LogWarning(fmt::format("RuleRankWindow: stage {} has {} grades; its name is the fourth's",
                                           i, stage.size()),
                               "");
            continue;
        }
        setText(row->RankName, withoutLastChar(Localization::Get(stage[3]->scoreName)));
        if (auto* name = row->RankName.get()) name->gameObject()->SetActive(true);
    }
}

void RuleRankWindow::CloseCurWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// The strings are the names by which members are bound, so renaming a member must leave its string
// alone unless the templates change too.
void RuleRankWindow::describe(engine::TypeBuilder<RuleRankWindow>& t) {
    t.inherit<Window>()
        .field("curRankInIcon", &RuleRankWindow::curRankInIcon)
        .field("rankInItems", &RuleRankWindow::rankInItems)
        .field("RankStepText", &RuleRankWindow::RankStepText)
        .field("RankStepTextrank", &RuleRankWindow::RankStepTextrank)
        .field("RankCount", &RuleRankWindow::RankCount)
        .field("RankRewardDatas", &RuleRankWindow::RankRewardDatas)
        .field("Tip1", &RuleRankWindow::Tip1)
        .field("Tip2", &RuleRankWindow::Tip2)
        .field("Tip1Text", &RuleRankWindow::Tip1Text)
        .field("Tip2Text", &RuleRankWindow::Tip2Text)
        .field("Bg", &RuleRankWindow::Bg)
        .field("Fg", &RuleRankWindow::Fg)
        .field("RulePart", &RuleRankWindow::RulePart)
        .field("RankPart", &RuleRankWindow::RankPart)
        .method("ChangeTip", &RuleRankWindow::ChangeTip)
        .method("CloseCurWindow", &RuleRankWindow::CloseCurWindow);
}

}  // namespace game
