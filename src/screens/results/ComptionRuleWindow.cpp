/*
 * Fills a window with the rules of one ranking and, where that ranking has a reward table, with a
 * line of text per row. The content key given at opening picks the title and text; for "term" and
 * "week" the configured rows first pass through addgoldcuplist, which may put a cup summary on
 * top, and then go to the list panel. Each cell turns its own row into a localised line, and the
 * two cell classes differ only in how they parse the reward. A summary reward must therefore be
 * written in a form that its table's parser recognises.
 */
#include "screens/results/ComptionRuleWindow.h"

#include <fmt/format.h>

#include <boost/json.hpp>
#include <optional>

#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataReward.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/WindowParams.h"

namespace game {
namespace comption {
namespace {

// Parses through the error-code overload, so malformed text gives nullopt instead of an exception.
// Valid JSON that is not an object, such as [1], gives the same result.
std::optional<boost::json::object> jsonObject(const std::string& text) {
    boost::system::error_code ec;
    auto value = boost::json::parse(text, ec);
    if (ec || !value.is_object()) return std::nullopt;
    return std::move(value.as_object());
}

// An absent key counts as 0, which rewardText reads as nothing of that currency.
std::int32_t intMember(const boost::json::object& o, std::string_view key) {
    const auto* v = o.if_contains(key);
    return v ? HelperConversions::hlpObjectToInt(*v) : 0;
}

// The pattern is known only at run time, so fmt cannot check it while compiling; a localised text
// with more placeholders than there are arguments makes fmt throw.
template <class... Args>
std::string localised(const char* key, Args... args) {
    return fmt::format(fmt::runtime(Localization::Get(key)), args...);
}

}  // namespace

std::string member(const NamedTexts& row, const std::string& key) {
    for (const auto& [k, v] : row)
        if (k == key) return v;
    return {};
}

RowReward legionReward(const std::string& reward) {
    RowReward out;
    const auto o = jsonObject(reward);
    if (!o) return out;
    out.crystal = intMember(*o, "crystal");
    out.dollar = intMember(*o, "dollar");
    // The flag needs the cup to be the sole member. {"goldcup":1} sets it, while
    // {"goldcup":1,"dollar":50} leaves it false and is shown as 50 dollars.
    out.goldOnly = o->size() == 1 && o->contains("goldcup");
    out.lgoldOnly = o->size() == 1 && o->contains("lgoldcup");
    return out;
}

RowReward termReward(const std::string& reward) {
    RowReward out;
    // The two cup words are tested before the reward table is asked, since the summary row carries
    // them in place of a reward id.
    out.goldOnly = reward == "goldcup";
    out.lgoldOnly = reward == "lgoldcup";
    if (out.goldOnly || out.lgoldOnly) return out;
    // Counts are assigned, not added up: if a reward holds two lines of one currency, the later
    // one stands. Lines of other types are passed over.
    for (const auto& line : DataAccessor::instance().rwdGetData()->drbGetReward(reward)) {
        if (line.type == "crystal") out.crystal = line.count;
        if (line.type == "dollar") out.dollar = line.count;
    }
    return out;
}

std::string rewardText(std::int32_t s, std::int32_t e, const RowReward& r) {
    // A range needs start below end; otherwise the single-position text is used and the end is
    // dropped. Places 4 to 10 with 100 crystals and no dollars give ui_comption_item_1_1 with 4,
    // 10 and 100, while place 4 alone gives ui_comption_item_2_1 with 4 and 100.
    const bool range = s < e;
    if (r.goldOnly)
        return range ? localised("ui_comption_goldcup1", s, e) : localised("ui_comption_goldcup2", s);
    if (r.lgoldOnly)
        return range ? localised("ui_comption_lgoldcup1", s, e) : localised("ui_comption_lgoldcup2", s);
    // Crystals are tested first, so a row with neither currency also ends here and shows a dollar
    // amount of 0.
    if (r.crystal < 1)
        return range ? localised("ui_comption_item_1_2", s, e, r.dollar)
                     : localised("ui_comption_item_2_2", s, r.dollar);
    if (r.dollar < 1)
        return range ? localised("ui_comption_item_1_1", s, e, r.crystal)
                     : localised("ui_comption_item_2_1", s, r.crystal);
    return range ? localised("ui_comption_item_1", s, e, r.crystal, r.dollar)
                 : localised("ui_comption_item_2", s, r.crystal, r.dollar);
}

}  // namespace comption

namespace {

struct RuleTexts {
    const char* key;
    const char* title;
    const char* content;
};

// Matched against the window's content key; a key that is not listed leaves the labels and the
// list untouched.
constexpr RuleTexts kRuleTexts[] = {
    {"my", "ui_title_dayrankreward_rule", "ui_title_dayrankreward_content"},
    {"term", "ui_title_weekrankreward_rule", "ui_title_weekrankreward_content"},
    {"global", "ui_title_monthrankreward_rule", "ui_title_monthrankreward_content"},
    {"active", "ui_title_legionweekrankreward_rule", "ui_title_legionweekrankreward_content"},
    {"week", "ui_title_rankreward_rule", "ui_title_rankreward_content"},
    {"score", "ui_mod_comption_rule", "ui_mod_rank_rule_label"},
};

// A cup range: the start of its first awarding row (0 is unset), the largest end, the summary reward.
struct CupRange {
    std::int32_t start = 0, end = 0;
    std::string reward;

    // The start comes from the first awarding row in table order, not from the smallest value, and
    // the last summary replaces earlier ones. Rows 1-1 and 2-3 give 1 to 3; a gap between awarding
    // rows is covered as well.
    void extend(std::int32_t rowStart, std::int32_t rowEnd, std::string summary) {
        if (start == 0) start = rowStart;
        end = std::max(end, rowEnd);
        reward = std::move(summary);
    }
    bool whole() const { return start != 0 && end != 0; }
};

// A configured rule table; a malformed one is logged with its key and shows no rows.
std::vector<NamedTexts> ruleTable(const char* key, std::vector<NamedTexts> (DataConfig::*read)() const) {
    // The getter is called inside the try, so a table that throws while being read becomes an
    // empty one and the window keeps its title and text.
    try {
        return (DataAccessor::instance().configGetData().get()->*read)();
    } catch (const std::exception& e) {
        Logger::LogWarning(fmt::format("ComptionRuleWindow: rule table '{}' unreadable: {}", key, e.what()),
                           "");
        return {};
    }
}

void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) t->setText(text);
}

}  // namespace

std::vector<NamedTexts> ComptionRuleWindow::addgoldcuplist(const std::vector<NamedTexts>& rows) {
    using comption::member;
    CupRange gold, legion;
    const auto& rewards = *DataAccessor::instance().rwdGetData();
    for (const auto& row : rows) {
        const std::int32_t s = HelperConversions::hlpObjectToInt(member(row, "start"));
        const std::int32_t e = HelperConversions::hlpObjectToInt(member(row, "end"));
        const std::string reward = member(row, "reward");
        // A reward that resolves to lines is a reward id. Only one without lines is tried as JSON
        // below, so both tables can share this method.
        if (const auto lines = rewards.drbGetReward(reward); !lines.empty()) {
            for (const auto& line : lines) {
                if (line.type == "goldcup") gold.extend(s, e, "goldcup");
                if (line.type == "lgoldcup") legion.extend(s, e, "lgoldcup");
            }
            continue;
        }
        boost::system::error_code ec;
        const auto value = boost::json::parse(reward, ec);
        if (ec || !value.is_object()) continue;
        const auto& o = value.as_object();
        // Keeps just the cup member, so that legionReward finds an object of size one and sets its
        // cup-only flag.
        const auto summary = [&](const char* cup) {
            return boost::json::serialize(
                boost::json::object{{cup, HelperConversions::hlpTextForm(o.at(cup))}});
        };
        if (o.contains("goldcup")) gold.extend(s, e, summary("goldcup"));
        if (o.contains("lgoldcup")) legion.extend(s, e, summary("lgoldcup"));
    }
    // The gold cup takes precedence, and the legion cup is used only when no complete gold range
    // was found. With neither, the rows are returned as they came.
    const CupRange* cup = gold.whole() ? &gold : legion.whole() ? &legion : nullptr;
    if (!cup) return rows;
    // The summary is added ahead of the full table: rows that award the cup keep their own line
    // and their order.
    std::vector<NamedTexts> out{
        {{"start", std::to_string(cup->start)}, {"end", std::to_string(cup->end)}, {"reward", cup->reward}}};
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

void ComptionRuleWindow::open(const WindowParams* params) {
    Window::open(params);
    // Must be read before OpenAnimationFinished, which chooses everything by this key. When the
    // parameter is absent, the previous value stays.
    contentKey = paramOr<std::string>(params, "content", contentKey);
    // Without an open state to end, the window would never be filled.
    if (!opensAnimated()) OpenAnimationFinished();
}

void ComptionRuleWindow::OpenAnimationFinished() {
    Window::OpenAnimationFinished();
    for (const auto& texts : kRuleTexts) {
        if (contentKey != texts.key) continue;
        setText(titleTx, Localization::Get(texts.title));
        setText(contentTx, Localization::Get(texts.content));
        std::vector<NamedTexts> rows;
        // Stays null for rankings without a table, and the list panel is then not refreshed at
        // all.
        const char* cell = nullptr;
        if (contentKey == "term") {
            rows = addgoldcuplist(ruleTable("term.weekscore.rewards", &DataConfig::dtcGetTermReward));
            cell = kTermCell;
        } else if (contentKey == "week") {
            rows = addgoldcuplist(ruleTable("legion.weekscore.rewards", &DataConfig::dtcGetLegionReward));
            cell = kLegionCell;
        }
        if (auto* list = itp.get(); list && cell)
            list->itpRefreshItem(std::make_shared<PanelData>(rows.begin(), rows.end()), cell, nullptr);
        return;
    }
}

void ComptionRuleWindow::CloseRuleWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void ComptionRuleWindow::describe(engine::TypeBuilder<ComptionRuleWindow>& t) {
    t.inherit<Window>()
        .field("titleTx", &ComptionRuleWindow::titleTx)
        .field("contentTx", &ComptionRuleWindow::contentTx)
        .field("itp", &ComptionRuleWindow::itp)
        .method("CloseRuleWindow", &ComptionRuleWindow::CloseRuleWindow);
}

void ComptitionItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void ComptitionItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<NamedTexts>(&value);
    // A value of another type is ignored and leaves the cell's text as it was.
    if (!row) return;
    setText(rewardTx, comption::rewardText(HelperConversions::hlpObjectToInt(comption::member(*row, "start")),
                                           HelperConversions::hlpObjectToInt(comption::member(*row, "end")),
                                           rewardOf(comption::member(*row, "reward"))));
}

// The only step that differs between the tables: itemRefresh calls it virtually, so a derived cell
// changes the parsing and inherits the rest.
comption::RowReward ComptitionItem::rewardOf(const std::string& reward) const {
    return comption::legionReward(reward);
}

comption::RowReward ComptitionItemReward::rewardOf(const std::string& reward) const {
    return comption::termReward(reward);
}

}  // namespace game
