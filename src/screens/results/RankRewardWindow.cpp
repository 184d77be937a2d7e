/*
 * Turns the season reward list into nested lists of cells and also holds the cells for plain
 * currency rewards and for place ranges. RankRewardWindow pairs reward ids with grades and hands
 * the rows to its panel; each RankRewardParentItem expands its ids into reward lines and fills a
 * panel of its own, whose RankRewardChildItem cells choose icon, text and width through lookOf.
 * Data reaches a cell as a std::any, and a cell ignores a value of another type. Cells are reused,
 * so each refresh has to overwrite or hide what the previous row left behind.
 */
#include "screens/results/RankRewardWindow.h"

#include <fmt/format.h>

#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataDriver.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataReward.h"
#include "data/DataScore.h"
#include "data/DataShop.h"
#include "data/DataSkin.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperNotices.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

void hide(const engine::Ref<engine::ui::Image>& image) {
    if (auto* i = image.get()) i->setEnabled(false);
}

// Copies the rows into a new PanelData, so the caller's container may be a temporary. The element
// type must be exactly the one the cell's any_cast names: RankRewardParentItemData for kRowCell,
// RewardBaseData for kItemCell. Otherwise the cells return without drawing.
template <class Rows>
void fill(const engine::Ref<ItemPanel>& panel, const Rows& rows, const char* cell) {
    if (auto* list = panel.get())
        list->itpRefreshItem(std::make_shared<PanelData>(rows.begin(), rows.end()), cell, nullptr);
}

std::string times(std::int32_t count) {
    return fmt::format("x{0}", count);
}

// The icons of the currency and counter keys in "icon_item".
const char* currencyIcon(const std::string& type) {
    // The entries are string literals, so the returned pointer stays valid for the whole run.
    static const std::pair<const char*, const char*> icons[] = {
        {"rankBag", "ui_chest"},      {"crystal", "ui_jewe"}, {"medal", "icon_4734"},
        {"chestkey", "ui_chest_key"}, {"exp", "icon_exp"},    {"power", "ui_oil"},
        {"dollar", "ui_coin_more"},   {"score", "ui_score"},  {"vip", "ui_viptime"},
        {"vipexp", "ui_vippt"}};
    for (const auto& [key, icon] : icons)
        if (type == key) return icon;
    // Null tells lookOf that the type is not a currency and that it should go on to the shop
    // categories.
    return nullptr;
}

// Falls back to 0 when no player is loaded, so grades from 1 up then count as not reached.
std::int32_t playerTermLv() {
    const auto* player = Player::current();
    return player && player->user ? player->user->termlv() : 0;
}

}  // namespace

// Pairs by position and skips index 0 of both lists. With 4 rewards and 3 grades, entries 1 and 2
// become rows, and entry 3 is logged and ends the loop. An empty list, or one with a single entry,
// gives no rows; grades beyond the last reward get none either.
std::vector<RankRewardParentItemData> RankRewardWindow::gradeRows(const std::vector<std::string>& rewards) {
    const auto grades = DataAccessor::instance().scoGetData()->ScoreALLStage();
    std::vector<RankRewardParentItemData> rows;
    for (std::size_t i = 1; i < rewards.size(); ++i) {
        if (i >= grades.size()) {
            Logger::LogWarning(
                fmt::format("RankRewardWindow: reward entry {} has no grade; {} grades", i, grades.size()),
                "");
            // Later entries would lack a grade as well, so stopping here keeps it to one warning.
            break;
        }
        rows.push_back({grades[i]->scoreId, {rewards[i]}});
    }
    return rows;
}

void RankRewardWindow::open(const WindowParams* params) {
    Window::open(params);
    UIrefresh();
}

// Rebuilds the whole list from the current reward list, so it can be called again at any time
// after the panel is bound.
void RankRewardWindow::UIrefresh() {
    fill(itemPanel, gradeRows(HelperNotices::AdGetScoreRankReward()), kRowCell);
}

void RankRewardWindow::ReturnBtn() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    // Closes by this window's own name, so it does not depend on being the top window.
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void RankRewardWindow::describe(engine::TypeBuilder<RankRewardWindow>& t) {
    t.inherit<Window>()
        .field("itemPanel", &RankRewardWindow::itemPanel)
        .method("UIrefresh", &RankRewardWindow::UIrefresh)
        .method("ReturnBtn", &RankRewardWindow::ReturnBtn);
}

// The scale is set back to 1 whenever the cell is enabled, so one left over from an earlier use is
// not carried on.
void RankRewardParentItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankRewardParentItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, and the cell
    // then keeps its old content.
    const auto* row = std::any_cast<RankRewardParentItemData>(&value);
    if (!row) return;
    itemdata = *row;
    rewardStrList = row->rewardStrList;
    const auto& data = DataAccessor::instance();
    // The id carries the grade above 10000: "10005" gives 5. With termlv 5 the difference is 0 and
    // the grade is reached; with termlv 4 it is 1 and it is not.
    const std::int32_t grade = HelperConversions::hlpObjectToInt(row->rankId) - 10000;
    const bool reached = grade - playerTermLv() < 1;
    if (auto* note = itemDesTx.get()) {
        note->gameObject()->SetActive(!reached);
        note->setText(Localization::Get(reached ? "ui_rank_reward_has_goal" : "ui_rank_reward_goal"));
    }
    // Hidden first, so an id without a score row does not leave the emblem of the row this cell
    // showed before.
    hide(itemIconImg);
    if (const auto score = data.scoGetData()->ScoreGet(row->rankId))
        loadIcon(itemIconImg, "icon_score", score->scoreIcon);
    else
        Logger::LogWarning("RankRewardParentItem: no grade " + row->rankId, "");
    // One id may stand for several reward lines, so the lines of all ids are joined in order into
    // one flat list: two ids with 3 and 2 lines give 5 cells.
    std::vector<RewardBaseData> items;
    for (const auto& id : rewardStrList) {
        const auto lines = data.rwdGetData()->drbGetReward(id);
        items.insert(items.end(), lines.begin(), lines.end());
    }
    fill(itemPanel, items, kItemCell);
}

void RankRewardParentItem::describe(engine::TypeBuilder<RankRewardParentItem>& t) {
    t.field("itemIconImg", &RankRewardParentItem::itemIconImg)
        .field("itemDesTx", &RankRewardParentItem::itemDesTx)
        .field("itemPanel", &RankRewardParentItem::itemPanel);
}

// The order of the branches matters: currency keys first, then the shop category, then the
// equipment table. Whatever none of them claims is treated as a driver, so a new reward type needs
// its branch before the last one.
RankRewardChildItem::Look RankRewardChildItem::lookOf(const RewardBaseData& line) {
    const auto& data = DataAccessor::instance();
    // A lifetime of -1 is permanent where the text is the lifetime; an amount stays an amount.
    const auto lifetime = [&](std::string text) {
        // The text is built by the caller even when the lifetime is permanent, and is then dropped
        // for the localized one.
        return line.lift == -1 ? Localization::Get("ui_item_right_forever") : std::move(text);
    };
    Look look;
    if (const char* icon = currencyIcon(line.type)) {
        look.icon = icon;
        // For vip, a lift of 86400, one full day in seconds, takes the day form, while 86399 or
        // 3600 takes the hour and minute form. A lift of -1 also goes through the second form, but
        // lifetime replaces the result. Among the other keys, a count of 50 reads "+50" for vipexp
        // and "x50" for the rest.
        if (line.type == "vip")
            look.text =
                lifetime(line.lift > 86399 ? HelperTimeTexts::hlpGetCountDownTimeStringD(line.lift, false)
                                           : HelperTimeTexts::hlpGetCountDownTimeStringHM(line.lift, false));
        else
            look.text = line.type == "vipexp" ? fmt::format("+{0}", line.count) : times(line.count);
    } else if (const std::string category = DataShop::itemTypeOf(line.type);
               category == "itm_type_in_consume" || category == "itm_type_user_consume" ||
               category == "itm_type_out_consume") {
        // An item without an icon gives an empty name, which itemRefresh takes as nothing to load.
        look.icon = data.itmGetData()->datGetItemIcon(line.type).value_or("");
        look.text = times(line.count);
    } else if (category == "itm_type_uiskin") {
        // Set before the lookup, so a skin missing from the table still gets the wide cell, with
        // no icon and no text.
        look.wide = true;
        if (const auto skin = data.skinGetData()->skinGet(line.type)) {
            look.bundle = "icon_skin";
            look.icon = skin->iconName;
            // The format string comes from the localization table at run time, so fmt cannot check
            // it while compiling; the translated text has to be a valid format for one argument.
            look.text = lifetime(fmt::format(fmt::runtime(Localization::Get("ui_skin_honor_cards")),
                                             HelperTimeTexts::hlpGetCountDownTimeStringD(line.lift, false)));
        }
    } else if (const auto equip = data.eqpGetData()->eqpGetEquip(line.type)) {
        look.icon = equip->icon;
        look.text = lifetime(HelperTimeTexts::hlpGetCountDownTimeStringDHMS(line.lift, false));
    } else {
        // Driver heads come from their own bundle. A type the driver table does not know either
        // ends here with an empty icon.
        look.bundle = "icon_driver";
        look.icon = data.driverGetData()->driverHeadIconGet(line.type).value_or("");
        look.text = lifetime(times(line.lift));
    }
    return look;
}

void RankRewardChildItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankRewardChildItem::itemRefresh(const std::any& value) {
    const auto* line = std::any_cast<RewardBaseData>(&value);
    if (!line) return;
    rewardBD = *line;
    const Look look = lookOf(*line);
    // The width is written for normal cells too, because a reused cell may still have the wide
    // size of a skin.
    if (auto* layout = gameObject()->GetComponent<engine::ui::LayoutElement>()) {
        layout->preferredHeight = kHeight;
        layout->preferredWidth = look.wide ? kWideWidth : kWidth;
    }
    // Both images are cleared since at most one is loaded below, and the other could still show an
    // earlier reward.
    hide(iconImg);
    hide(iconImg2);
    // A skin without a row keeps the normal image.
    const bool wideImage = look.wide && !look.icon.empty();
    if (auto* frame = iconBg.get()) frame->gameObject()->SetActive(!wideImage);
    // With no icon name both images stay hidden and the cell shows its text alone.
    if (!look.icon.empty()) loadIcon(wideImage ? iconImg2 : iconImg, look.bundle, look.icon);
    setText(itemNameTx, look.text);
}

void RankRewardChildItem::describe(engine::TypeBuilder<RankRewardChildItem>& t) {
    t.field("iconImg", &RankRewardChildItem::iconImg)
        .field("iconImg2", &RankRewardChildItem::iconImg2)
        .field("iconBg", &RankRewardChildItem::iconBg)
        .field("itemNameTx", &RankRewardChildItem::itemNameTx);
}

void RankRuleRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankRuleRewardItem::itemRefresh(const std::any& value) {
    const auto* line = std::any_cast<RewardBaseData>(&value);
    if (!line) return;
    static const std::pair<const char*, const char*> icons[] = {{"crystal", "ui_jewe"},
                                                                {"medal", "icon_4734"},
                                                                {"chestkey", "ui_chest_key"},
                                                                {"dollar", "ui_coin_more"}};
    // The keys are distinct, so at most one icon is loaded although the loop does not stop at a
    // match.
    for (const auto& [key, icon] : icons)
        if (line->type == key) loadIcon(MoneyIcon, "icon_item", icon);
    // The plain number, without the "x" that the grade reward cells put in front.
    setText(MoneyCount, std::to_string(line->count));
    // Any other type keeps the icon it held.
    if (auto* icon = MoneyIcon.get()) icon->setEnabled(true);
}

void RankRuleRewardItem::describe(engine::TypeBuilder<RankRuleRewardItem>& t) {
    t.field("MoneyIcon", &RankRuleRewardItem::MoneyIcon).field("MoneyCount", &RankRuleRewardItem::MoneyCount);
}

// For example, 4 and 10 give "4-10", 3 and 3 give "3", and 5 and 2 give "2".
std::string RankRewardItem::rangeText(std::int32_t start, std::int32_t end) {
    return start < end ? fmt::format("{0}-{1}", start, end) : fmt::format("{0}", end);
}

void RankRewardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankRewardItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<RankRewardItemData>(&value);
    if (!data) return;
    setText(startendTx, rangeText(data->start, data->end));
    static const std::pair<const char*, const char*> icons[] = {
        {"dollar", "ui_coin_more"},     {"dd", "ui_jewe"},
        {"crystal", "ui_jewe"},         {"medal", "icon_4734"},
        {"chestkey", "ui_chest_key"},   {"goldcup", "ui_goldcup"},
        {"lgoldcup", "ui_team_goldcup"}};
    // Stays empty for a type outside the table; both images then remain hidden while the amount is
    // still written.
    std::string icon;
    for (const auto& [key, name] : icons)
        if (data->type == key) icon = name;
    hide(moneyImg);
    hide(goldcupImg);
    // Cups use an image of their own and show no amount. The text is cleared explicitly, as a
    // reused cell may hold the amount of a currency row.
    const bool cup = data->type == "goldcup" || data->type == "lgoldcup";
    if (cup)
        setText(countTx, "");
    else
        setText(countTx, HelperItems::hlpGetMoneyStr(data->count));
    // "goldcup" puts ui_goldcup into goldcupImg, while "dd" and "crystal" both put ui_jewe into
    // moneyImg.
    if (!icon.empty()) loadIcon(cup ? goldcupImg : moneyImg, "icon_item", icon);
}

void RankRewardItem::describe(engine::TypeBuilder<RankRewardItem>& t) {
    t.field("startendTx", &RankRewardItem::startendTx)
        .field("countTx", &RankRewardItem::countTx)
        .field("moneyImg", &RankRewardItem::moneyImg)
        .field("goldcupImg", &RankRewardItem::goldcupImg);
}

}  // namespace game
