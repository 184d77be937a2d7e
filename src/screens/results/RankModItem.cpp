/*
 * Shows one score band from a shared row and colours it by where the player's current band stands.
 * A refresh keeps the row, writes texts and icon, and leaves the colouring to lightTier, which is
 * static and takes its widgets as arguments so that it needs no RankModItem.
 */
#include "screens/results/RankModItem.h"

#include "core/HelperConversions.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "screens/garage/GarageIcons.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// With the player in band 12, band 13 gets grey lights while 12 and 10 get white ones; the name is
// white and the effect active for 12 alone.
void RankModItem::lightTier(const ScoreInfo& tier, const engine::Ref<engine::ui::Text>& name,
                            const std::vector<engine::Ref<engine::ui::Image>>& lights,
                            const engine::Ref<engine::GameObject>& effect) {
    const std::string own = HelperStanding::scoreIdGet();
    const bool mine = tier.scoreId == own;
    if (auto* label = name.get()) label->setColor(mine ? kWhite : kGrey);
    if (auto* glow = effect.get()) glow->SetActive(mine);
    // Order is judged on numbers, because as text "9" would come after "10". An id that does not
    // parse counts as 0.
    const auto band = HelperConversions::parseInt(tier.scoreId).value_or(0);
    const auto ownBand = HelperConversions::parseInt(own).value_or(0);
    for (const auto& light : lights)
        if (auto* img = light.get()) img->setColor(band > ownBand ? kGrey : kWhite);
}

void RankModItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void RankModItem::objDisable(engine::Transform* poolroot) {
    curdata = nullptr;
    ObjectCache::objDisable(poolroot);
}

void RankModItem::itemRefresh(const std::any& value) {
    // The value must hold exactly a shared_ptr<ScoreInfo>. Another type is treated like a null
    // row: curdata is cleared and the widgets keep what they showed.
    const auto* row = std::any_cast<std::shared_ptr<ScoreInfo>>(&value);
    curdata = row ? *row : nullptr;
    if (!curdata) return;
    if (auto* here = IsHereObj.get()) here->SetActive(false);
    if (auto* label = rankname.get()) label->setText(Localization::Get(curdata->scoreName));
    lightTier(*curdata, rankname, showlighticons, particle);
    if (auto* count = rankcount.get()) count->setText(std::to_string(curdata->scoreMin));
    loadIcon(Rankicon, "icon_score", curdata->scoreIcon);
}

// Opens the reward window with a zoom and without parameters, so the window gets nothing about the
// band that was pressed.
void RankModItem::BoxEvent() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::ShowRequest request;
    request.tweenType = TweenType::ZOOM;
    UIManager::UIMShowWindow("RankRewardWindow", nullptr, request);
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
