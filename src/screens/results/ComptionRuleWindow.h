#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "core/ObjectCache.h"
#include "data/DataConfig.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
}

namespace game {

class ItemPanel;

// The reward rules of one ranking: a title, a text and, for the weekly term and the legion rankings,
// the table of position ranges with their rewards.
class ComptionRuleWindow : public AnimatedWindow {
public:
    static constexpr const char* kName = "ComptionRuleWindow";
    static constexpr const char* kTermCell = "Prefab/UI/Panel/comptionruleItemReward";
    static constexpr const char* kLegionCell = "Prefab/UI/Panel/comptionruleItem";

    engine::Ref<engine::ui::Text> titleTx, contentTx;
    engine::Ref<ItemPanel> itp;
    std::string contentKey;

    ComptionRuleWindow() { WindowLevel = 15; }
    void open(const WindowParams* params) override;
    void OpenAnimationFinished() override;

    // The rows with a summary row ahead for the gold cup range (or, when none, the legion gold cup
    // range) that they award.
    static std::vector<NamedTexts> addgoldcuplist(const std::vector<NamedTexts>& rows);

    void CloseRuleWindow();

    static void describe(engine::TypeBuilder<ComptionRuleWindow>& t);
};

namespace comption {

// What one rule row awards, read from its reward.
struct RowReward {
    bool goldOnly = false, lgoldOnly = false;
    std::int32_t crystal = 0, dollar = 0;
};
// The legion table's reward: the text of a JSON object.
RowReward legionReward(const std::string& reward);
// The term table's reward: a reward id, or "goldcup" / "lgoldcup".
RowReward termReward(const std::string& reward);
// The localised line of a position range (`start` < `end`) or of one position.
std::string rewardText(std::int32_t start, std::int32_t end, const RowReward& reward);
// The text of a row's key; empty when absent.
std::string member(const NamedTexts& row, const std::string& key);

}  // namespace comption

// One row of the legion reward table.
class ComptitionItem : public ObjectCache, public IPanelItem {
public:
    engine::Ref<engine::ui::Text> rewardTx;

    void objEnable() override;
    // A rule row (NamedTexts).
    void itemRefresh(const std::any& value) override;

    static void describe(engine::TypeBuilder<ComptitionItem>& t) {
        t.field("rewardTx", &ComptitionItem::rewardTx);
    }

protected:
    // What the row's reward text awards: a JSON object here.
    virtual comption::RowReward rewardOf(const std::string& reward) const;
};

// One row of the term reward table.
class ComptitionItemReward : public ComptitionItem {
public:
    static void describe(engine::TypeBuilder<ComptitionItemReward>& t) { t.inherit<ComptitionItem>(); }

protected:
    // A reward id, or "goldcup" / "lgoldcup".
    comption::RowReward rewardOf(const std::string& reward) const override;
};

}  // namespace game
