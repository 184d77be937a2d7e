/*
 * Shows one score tier in a pooled list row and marks how it stands to the player's own tier. A
 * refresh stores the tier, fills the texts and icon, and leaves the colouring to lightTier, which
 * is static and so can serve other views that show tiers.
 */
#include "screens/team_match/RankModItem.h"

#include "core/HelperConversions.h"
#include "data/DataScore.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperStanding.h"
#include "lua/LuaHelper.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {
namespace {

using namespace team_match;

constexpr glm::vec4 kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The own tier is found by comparing ids as strings, while above or below is decided by their
// integer values, so ids have to rise with rank. With an own id of 5, tier 6 gets a grey name and
// grey lights, tier 5 white for both plus the effect, and tier 4 a grey name with white lights.
// Both outcomes are written each time, so a reused row keeps no earlier colours.
void RankModItem::lightTier(const ScoreInfo& tier, const engine::Ref<engine::ui::Text>& name,
                            const std::vector<engine::Ref<engine::ui::Image>>& lights,
                            const engine::Ref<engine::GameObject>& effect) {
    const std::string own = HelperStanding::scoreIdGet();
    const bool here = tier.scoreId == own;
    if (auto* label = name.get()) label->setColor(here ? kWhite : kGrey);
    setActive(effect, here);
    const bool above =
        HelperConversions::hlpObjectToInt(tier.scoreId) > HelperConversions::hlpObjectToInt(own);
    for (const auto& light : lights)
        if (auto* image = light.get()) image->setColor(above ? kGrey : kWhite);
}

void RankModItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<std::shared_ptr<ScoreInfo>>(&value);
    // The pointer form of any_cast yields null for a value of another type instead of throwing, so
    // a wrong type and a null row end the same way.
    if (!row || !*row) {
        curdata.reset();
        return;
    }
    curdata = *row;
    setActive(IsHereObj, false);
    setText(rankname, text(curdata->scoreName));
    lightTier(*curdata, rankname, showlighticons, particle);
    setText(rankcount, std::to_string(curdata->scoreMin));
    loadSprite(Rankicon, "icon_score", curdata->scoreIcon);
}

void RankModItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1));
}

void RankModItem::objDisable(engine::Transform* poolroot) {
    // A pooled row must not keep the tier data alive.
    curdata.reset();
    ObjectCache::objDisable(poolroot);
}

void RankModItem::BoxEvent() {
    LuaHelper::playUISound("ui_button_click");
    openWindow("RankRewardWindow");
}

void RankModItem::describe(engine::TypeBuilder<RankModItem>& t) {
    t.field("rankcount", &RankModItem::rankcount)
        .field("rankname", &RankModItem::rankname)
        .field("Rankicon", &RankModItem::Rankicon)
        .field("IsHereObj", &RankModItem::IsHereObj)
        .field("particle", &RankModItem::particle)
        .field("showlighticons", &RankModItem::showlighticons)
        .method("BoxEvent", &RankModItem::BoxEvent);
}

}  // namespace game
